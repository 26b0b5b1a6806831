/*
 * Checks the OpenGL window's 2-D drawing against what the fixture's recording device saw. The
 * cases cover blits of buffer parts through the unpack settings and the refusal of parts outside a
 * buffer. They also cover raster positions kept inside the window for pictures and text crossing
 * its edges, text advances through blank display lists, and fills and outlines on whole pixels or
 * pixel centres. The buffer's negative pitch, colour-key alpha and the cut length of logged
 * messages are checked too. Most tests act through m_window and clear m_gl's calls first when
 * earlier setup would skew the counts.
 */
#include <string>
#include <vector>

#include "drivers/opengl/QVLogMessage.h"
#include "platform/core/QVDriverState.h"
#include "tests/drivers/opengl/GLFixture.h"
#include "tests/support/FakeApplication.h"

namespace {

class GLWindow : public GLFixture
{
protected:
    // A 64 x 32 buffer whose pixel (x, y) holds red x and green y.
    void FillBuffer(cQVOpenGLBuffer& buffer, bool keyed)
    {
        buffer.SetDimensions(64, 32, keyed);
        unsigned char* row = static_cast<unsigned char*>(buffer.Lock());
        // Lock gives the top row and the pitch is negative, so each step moves one row back in
        // memory while y runs down the picture.
        for (int y = 0; y < 32; ++y, row += buffer.GetPitch())
            for (int x = 0; x < 64; ++x) {
                // Red holds x and green holds y, so a read-back pixel shows which column and row
                // it came from.
                const unsigned char pixel[4] = {static_cast<unsigned char>(x), static_cast<unsigned char>(y), 0, 255};
                std::memcpy(row + x * 4, pixel, 4);
            }
        buffer.Unlock();
    }

    // Returns the recorded calls from the first one starting with first through to the end, or
    // none if no call does; once one matches, every later call is taken whatever it starts with.
    std::vector<std::string> CallsFrom(const std::string& first) const
    {
        std::vector<std::string> calls;
        for (const std::string& call : m_gl.m_calls)
            if (!calls.empty() || call.compare(0, first.size(), first) == 0)
                calls.push_back(call);
        return calls;
    }
};

TEST_F(GLWindow, DrawSurfacePartUnpacksThePartFromTheBottomUpRows)
{
    cQVOpenGLBuffer buffer;
    FillBuffer(buffer, false);
    // The part starts at (16, 8), is 12 wide and 16 high, and goes to (100, 50); the raster
    // position goes to its bottom-left corner, y 50 + 16 = 66, since OpenGL draws rows upward.
    m_window.DrawSurfacePart(100, 50, 16, 8, 12, 16, &buffer, true);
    // Rows 8 to 23 of 32 from the top: 8 rows lie below them in memory.
    const std::vector<std::string> blit = {"RasterPos 100 66", "PixelStore ROW_LENGTH 64", "PixelStore SKIP_ROWS 8",
                                           "PixelStore SKIP_PIXELS 16", "DrawPixels 12x16"};
    EXPECT_EQ(blit, CallsFrom("RasterPos"));
    // OpenGL draws upward from the raster position: the first row it reads
    // is the part's bottom row, 23, starting at column 16.
    ASSERT_EQ(48u, m_gl.m_lastPixels.size());
    EXPECT_EQ(16, m_gl.m_lastPixels[0]);
    EXPECT_EQ(23, m_gl.m_lastPixels[1]);
    // Byte 44 is the red of that row's 12th pixel, column 16 + 11.
    EXPECT_EQ(27, m_gl.m_lastPixels[44]);
}

TEST_F(GLWindow, SourcePartsOutsideTheBufferDrawNothing)
{
    cQVOpenGLBuffer buffer;
    FillBuffer(buffer, false);
    struct sPart
    {
        int srcX, srcY, width, height;
    };
    // Each part breaks one bound: a negative origin, an end past 64 or 32 (57 + 8 = 65, 25 + 8 =
    // 33), a zero size, or a size larger than the buffer.
    const sPart refused[] = {{-1, 0, 8, 8}, {0, -1, 8, 8}, {57, 0, 8, 8}, {0, 25, 8, 8},
                             {0, 0, 0, 8},  {0, 0, 8, 0},  {0, 0, 65, 1}, {0, 0, 1, 33}};
    for (const sPart& part : refused) {
        m_gl.m_calls.clear();
        m_window.DrawSurfacePart(10, 10, part.srcX, part.srcY, part.width, part.height, &buffer, true);
        EXPECT_EQ(0, m_gl.CountCalls("DrawPixels")) << part.srcX << "," << part.srcY << " " << part.width << "x"
                                                    << part.height;
    }
    // 56 + 8 = 64 and 24 + 8 = 32 end exactly on the buffer's edges, so this part still draws.
    m_window.DrawSurfacePart(10, 10, 56, 24, 8, 8, &buffer, true);
    EXPECT_EQ(1, m_gl.CountCalls("DrawPixels"));
}

TEST_F(GLWindow, PicturesCrossingTheEdgesStartFromARasterPositionInside)
{
    cQVOpenGLBuffer buffer;
    FillBuffer(buffer, true);
    // Half beyond the left edge: start a pixel in, then move 33 left.
    m_window.DrawSurface(-32, 100, &buffer, true);
    const std::vector<std::string> calls = CallsFrom("RasterPos");
    ASSERT_LE(2u, calls.size());
    // 132 is 100 + 32, the picture's bottom row, and 1 - 33 brings the drawing back to x = -32.
    EXPECT_EQ("RasterPos 1 132", calls[0]);
    EXPECT_EQ("MoveRasterPos -33 0", calls[1]);
    // Half below the bottom: the bottom-left corner lies 16 rows below 480,
    // which is 17 rows down (y upward: -17) from the last row.
    m_gl.m_calls.clear();
    m_window.DrawSurface(300, 464, &buffer, true);
    EXPECT_EQ(1, m_gl.CountCalls("RasterPos 300 479"));
    EXPECT_EQ(1, m_gl.CountCalls("MoveRasterPos 0 -17"));
    // Keyed pixels are dropped by the alpha test, only while the buffer draws.
    EXPECT_EQ(1, m_gl.CountCalls("Enable ALPHA_TEST"));
    EXPECT_FALSE(m_gl.IsEnabled(kGLAlphaTest));
}

TEST_F(GLWindow, TextStandsOnItsBaselineInItsColourEvenBelowTheBottom)
{
    // Unpacks as alpha 0xFF, red 0x10, green 0x20 and blue 0x30, as the expected Color call shows.
    const u32 white = 0xFF102030u;
    m_window.DrawText(10, 20, "Ab", &white, true);
    // The colour first: OpenGL takes it when the raster position is set.
    const std::vector<std::string> text = {"Color 16 32 48 255", "ListBase 68", "RasterPos 10 28", "CallLists Ab"};
    EXPECT_EQ(text, CallsFrom("Color"));
    m_gl.m_calls.clear();
    m_window.DrawText(10, 476, "Ab", &white, true);
    EXPECT_EQ(1, m_gl.CountCalls("RasterPos 10 479"));
    // The baseline 476 + 8 = 484 lies past the last row, so the position starts at 479 and moves 5
    // rows down.
    EXPECT_EQ(1, m_gl.CountCalls("MoveRasterPos 0 -5"));
    const int rect[4] = {5, 6, 50, 60};
    m_gl.m_calls.clear();
    m_window.DrawTextInRect(rect, "x", &white, true);
    // Text in a rectangle starts at its left edge and its top plus 8: 5 and 6 + 8 = 14.
    EXPECT_EQ(1, m_gl.CountCalls("RasterPos 5 14"));
}

TEST_F(GLWindow, BlanksMoveTextOnByTheirWidthsThoughTheirListsWereEmpty)
{
    const u32 white = 0xFFFFFFFFu;
    // Blanks inside, leading, trailing and doubled, plus a text with no blank at all.
    const std::string texts[] = {"Cannot plot solution, path blocked", " lead", "trail ", "two  blanks", "\x7F~\x7F"};
    for (const std::string& text : texts) {
        // RasterPos resets the recorded x on each call, so each check measures one text alone.
        m_window.DrawText(10, 20, text.c_str(), &white, true);
        // Only lists whose advance the recorder saw compiled move x, so this holds only if the
        // blank lists carry their widths.
        EXPECT_FLOAT_EQ(static_cast<float>(10 + m_font.Width(text)), m_gl.m_rasterX) << '"' << text << '"';
    }
}

TEST_F(GLWindow, OnlyTheBlanksListsAreMadeAgain)
{
    // Creates a second window drawing through the same recording device, then keeps only the
    // list-making calls it records.
    cTestGLWindow window;
    window.GetGL().SetDevice(&m_gl);
    window.Create(true);
    // The others keep the glyphs' pixels.
    std::vector<std::string> made;
    for (const std::string& call : m_gl.m_calls)
        if (call.rfind("NewList", 0) == 0 || call.rfind("BlankBitmap", 0) == 0 || call == "EndList")
            made.push_back(call);
    // Exactly two lists, 100 and 195, are made again, with blank advances of 5 and 9 pixels.
    const std::vector<std::string> blanks = {"NewList 100", "BlankBitmap 5 0", "EndList",
                                             "NewList 195", "BlankBitmap 9 0", "EndList"};
    EXPECT_EQ(blanks, made);
}

TEST_F(GLWindow, FillsCoverWholePixelsAndOutlinesRunThroughPixelCentres)
{
    const int rect[4] = {40, 120, 140, 170};
    const u32 colour = 0xFF00FC00u;
    // 0xFF00FC00 unpacks to green 252, checked on the first vertex.
    m_window.FillRect(rect, &colour, true);
    // A fill sends four corners at whole coordinates, 40 and 170.
    ASSERT_EQ(4u, m_gl.m_lastPrimitive.size());
    EXPECT_FLOAT_EQ(40.0f, m_gl.m_lastPrimitive[0].x);
    EXPECT_FLOAT_EQ(170.0f, m_gl.m_lastPrimitive[2].y);
    EXPECT_EQ(252, m_gl.m_lastPrimitive[0].colour[1]);
    m_window.FrameRect(rect, &colour, true);
    EXPECT_EQ(1, m_gl.CountCalls("Begin LINE_LOOP"));
    // The outline sits on pixel centres, half a pixel in: 40.5 and 170.5.
    EXPECT_FLOAT_EQ(40.5f, m_gl.m_lastPrimitive[0].x);
    EXPECT_FLOAT_EQ(170.5f, m_gl.m_lastPrimitive[2].y);
    m_window.DrawLine(40, 190, 240, 190, &colour, true);
    ASSERT_EQ(2u, m_gl.m_lastPrimitive.size());
    EXPECT_FLOAT_EQ(240.5f, m_gl.m_lastPrimitive[1].x);
    EXPECT_FLOAT_EQ(190.5f, m_gl.m_lastPrimitive[1].y);
    // 2-D state is set once, not for every operation.
    EXPECT_EQ(1, m_gl.CountCalls("Disable DEPTH_TEST"));
}

TEST(GLBuffer, RowsAreStoredBottomUpBehindANegativePitch)
{
    cQVOpenGLBuffer buffer;
    buffer.SetDimensions(4, 3, false);
    // Each row is 4 pixels of 4 bytes, negative for bottom-up rows; 3 rows make 48 bytes.
    EXPECT_EQ(-16, buffer.GetPitch());
    EXPECT_EQ(48, buffer.GetSize());
    unsigned char* top = static_cast<unsigned char*>(buffer.Lock());
    // Lock returns the top row, which is last in memory, 2 rows of 16 bytes in.
    EXPECT_EQ(buffer.GetMemory() + 32, top);
    for (int y = 0; y < 3; ++y)
        top[y * buffer.GetPitch()] = static_cast<unsigned char>(10 + y);
    // Byte 0 holds the value written for y = 2.
    EXPECT_EQ(12, buffer.GetMemory()[0]); // the image's bottom row comes first
    EXPECT_EQ(10, buffer.GetMemory()[32]);
    EXPECT_FALSE(buffer.Draw(0, 0, 0, 0, 4, 3));
}

TEST(GLBuffer, ColourKeyAlphaMatchesRedGreenAndBlueExactly)
{
    cQVOpenGLBuffer buffer;
    buffer.SetDimensions(4, 1, true);
    // Four pixels: an exact match, blue off by one, a match with alpha 9, and red off by one.
    const unsigned char pixels[16] = {1, 2, 3, 255, 1, 2, 4, 0, 1, 2, 3, 9, 0, 2, 3, 255};
    std::memcpy(buffer.Lock(), pixels, sizeof pixels);
    // The low byte is red 1, then green 2 and blue 3; 0x77 sits in the alpha byte.
    buffer.SetColorKey(0x77030201u); // the key's alpha byte does not count
    buffer.Unlock();
    const unsigned char* memory = buffer.GetMemory();
    // Keyed pixels get alpha 0 whatever alpha they had, and the rest get 255, even pixel 1, whose
    // alpha was 0.
    EXPECT_EQ(0, memory[3]);
    EXPECT_EQ(255, memory[7]);
    EXPECT_EQ(0, memory[11]);
    EXPECT_EQ(255, memory[15]);
    EXPECT_EQ(4, memory[6]); // colours stay
}

class cLoggingApplication : public cFakeApplication
{
public:
    void Log(const char* text) override { m_texts.push_back(text); }
    std::vector<std::string> m_texts;
};

TEST(GLLogMessage, FormatsIntoTheApplicationsLogCutAt2048Characters)
{
    // With no application set this message goes nowhere, so only the two later ones reach the log.
    LogMessage("not logged: %d", 1); // no application yet
    cLoggingApplication application;
    gDriverApplication = &application;
    LogMessage("Unsupported video format specified, defaulting to %dx%d", 640, 480);
    const std::string longText(3000, 'x');
    LogMessage("%s", longText.c_str());
    // Unset here so no later code reaches the application after it is destroyed at the end of the
    // test.
    gDriverApplication = nullptr;
    ASSERT_EQ(2u, application.m_texts.size());
    EXPECT_EQ("Unsupported video format specified, defaulting to 640x480", application.m_texts[0]);
    // The 3000 characters come back cut to 2047.
    EXPECT_EQ(std::string(2047, 'x'), application.m_texts[1]);
}

} // namespace
