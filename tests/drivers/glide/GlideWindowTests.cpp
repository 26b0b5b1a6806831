/*
 * Drives the machine-independent Glide window's two-dimensional calls (keyed surface blits, fills,
 * text and lines) against a cGlideTestBoard, and checks the results by reading pixels back or by
 * searching the board's recorded call strings. The fixture's constructor points gDriverFactory at
 * an in-memory factory. SetUp puts the bitmap font into that factory under "bmp\\hfont.bmp", then
 * creates the board, the window and the texture-memory layout, in that order. TearDown releases
 * the window before the board, and the destructor clears the global pointer so that no later test
 * sees the destroyed factory.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GlideTestBoard.h"
#include "Generators.h"
#include "drivers/glide/QVGlideBuffer.h"
#include "drivers/glide/QVGlideStartup.h"
#include "drivers/glide/QVGlideTextureMemory.h"
#include "drivers/glide/QVGlideWindow.h"
#include "drivers/glide2x/glide2x.h"
#include "platform/core/QVDisplayFormat.h"
#include "platform/core/QVDriverState.h"
#include "tests/support/MemoryFactory.h"

namespace {

// The machine-independent window with no operating-system window.
class cTestGlideWindow final : public cQVGlideWindow
{
public:
    // Every operating-system step is empty, so drawing calls reach only the board and no window is
    // ever created or shown.
    void Create(bool) override {}
    void Paint() override {}
    void PumpMessages() override {}
    void Destroy() override {}
};

// The data tool's own font, as the game's archive holds it.
tBytes BitmapFontBytes()
{
    // AddBitmapFont fills the asset list, and the first entry's bytes are copied out, so the list
    // must hold at least one asset afterwards.
    tAssets assets;
    AddBitmapFont(assets);
    return tBytes(assets[0].bytes.begin(), assets[0].bytes.end());
}

// Packs 8-bit channels into 5-6-5 by dropping the low bits: Rgb(0x10, 0x20, 0x30) is (2 << 11) |
// (8 << 5) | 6 = 0x1106.
std::uint16_t Rgb(int r, int g, int b)
{
    return static_cast<std::uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

class cGlideWindowTest : public ::testing::Test
{
protected:
    cGlideWindowTest() { gDriverFactory = &m_factory; }
    ~cGlideWindowTest() override { gDriverFactory = nullptr; }
    void SetUp() override
    {
        m_factory.m_files.files["bmp\\hfont.bmp"] = BitmapFontBytes();
        board.reset(new cGlideTestBoard);
        window.reset(new cTestGlideWindow);
        // The texture memory is laid out only after the board exists, because its bounds are read
        // from TMU0.
        LayOutTextureMemory(grTexMinAddress(GR_TMU0), grTexMaxAddress(GR_TMU0));
    }
    void TearDown() override
    {
        window.reset();
        board.reset();
    }
    static std::uint16_t Pixel(int x, int y, int buffer = GR_BUFFER_BACKBUFFER)
    {
        return cGlideTestBoard::Pixel(x, y, buffer);
    }
    static int CountLit(int x0, int y0, int x1, int y1)
    {
        int lit = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                lit += Pixel(x, y) != 0;
        return lit;
    }
    void Record() { board->Record(); }
    bool Called(const std::string& call) const { return board->Called(call); }
    const std::vector<std::string>& Calls() const { return board->calls; }
    void ForgetCalls() { board->calls.clear(); }

    cMemoryFactory m_factory;
    std::unique_ptr<cGlideTestBoard> board;
    std::unique_ptr<cTestGlideWindow> window;
};

TEST_F(cGlideWindowTest, AKeyedSurfacePartlyLeftOfTheDisplayShowsItsVisibleColumns)
{
    const std::uint16_t grey = 0x8410;
    std::vector<std::uint16_t> background(640 * 480, grey);
    grLfbWriteRegion(GR_BUFFER_BACKBUFFER, 0, 0, GR_LFB_SRC_FMT_565, 640, 480, 1280, background.data());
    cQVGlideBuffer surface;
    surface.SetDimensions(32, 32, false);
    surface.SetColorKey(0xF81F);
    std::uint16_t* pixels = static_cast<std::uint16_t*>(surface.Lock());
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            pixels[y * 32 + x] = (x + y) % 2 ? 0xF81F : static_cast<std::uint16_t>(x + 1);
    // Drawn at x = -8, surface column sx lands at screen x = sx - 8, so columns 8 to 31 show at x
    // 0 to 23. Key pixels sit where (sx + y) is odd. Elsewhere the value is sx + 1, which is x + 9
    // at screen x. For example, screen (0, 10) takes surface (8, 0), whose value is 9.
    window->DrawSurface(-8, 10, &surface, true);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 24; ++x) {
            const std::uint16_t expected = (x + 8 + y) % 2 ? grey : static_cast<std::uint16_t>(x + 9);
            ASSERT_EQ(expected, Pixel(x, 10 + y)) << x << "," << y;
        }
    EXPECT_EQ(grey, Pixel(24, 10));
    EXPECT_EQ(grey, Pixel(0, 9));
}

TEST_F(cGlideWindowTest, AKeyedSurfaceWiderThanTheScratchStrideStaysInside)
{
    // 1000 pixels wide: rows of its pitch would run past 960 000 bytes.
    cQVGlideBuffer surface;
    surface.SetDimensions(1000, 600, false);
    // Key 0 matches no pixel of the 0x07E0 fill, so every pixel is drawn and the far display
    // corner (639, 479) must be covered.
    surface.SetColorKey(0);
    std::uint16_t* pixels = static_cast<std::uint16_t*>(surface.Lock());
    std::fill(pixels, pixels + 1000 * 600, 0x07E0);
    window->DrawSurface(0, 0, &surface, true);
    EXPECT_EQ(0x07E0, Pixel(639, 479));
    // A source rectangle reaching past the surface reads only the surface.
    window->DrawSurfacePart(0, 0, 990, 590, 64, 64, &surface, true);
    EXPECT_EQ(0x07E0, Pixel(9, 9));
}

TEST_F(cGlideWindowTest, FillsUseTheZeroCombineForBlackAndTheConstantOtherwise)
{
    const int rect[4] = {10, 10, 20, 20};
    // The colour arrives as 0xAARRGGBB and reaches the board with red and blue swapped: 0xFF102030
    // becomes 0xFF302010. Pure black selects combine function 0 instead.
    const u32 black = 0xFF000000, colour = 0xFF102030;
    Record();
    window->FillRect(rect, &colour, true);
    EXPECT_TRUE(Called("guColorCombineFunction 1"));
    EXPECT_TRUE(Called("grConstantColorValue 0xFF302010"));
    EXPECT_EQ(Rgb(0x10, 0x20, 0x30), Pixel(15, 15));
    EXPECT_EQ(100, CountLit(0, 0, 40, 40));
    ForgetCalls();
    window->FillRect(rect, &black, true);
    EXPECT_TRUE(Called("guColorCombineFunction 0"));
    EXPECT_EQ(0, Pixel(15, 15));

    // Into the front buffer without a swap when not to the back.
    window->FillRect(rect, &colour, false);
    EXPECT_EQ(Rgb(0x10, 0x20, 0x30), Pixel(15, 15, GR_BUFFER_FRONTBUFFER));
    EXPECT_EQ(0, Pixel(15, 15));
}

TEST_F(cGlideWindowTest, TextIsDrawnKeyedInEightPixelStepsAndCutToItsRectangle)
{
    const u32 white = 0xFFFFFFFF;
    const int rect[4] = {0, 0, 40, 16};
    char text[] = "ABCDEFG";
    // In a 40-pixel-wide rectangle the 8-pixel cells A to E fill x 0 to 39, and F would start at
    // 40, so F and G are cut. The string is checked afterwards to show that drawing leaves the
    // caller's buffer as it was.
    window->DrawTextInRect(rect, text, &white, true);
    EXPECT_STREQ("ABCDEFG", text);
    EXPECT_GT(CountLit(32, 0, 40, 16), 0) << "E is drawn";
    EXPECT_EQ(0, CountLit(40, 0, 64, 16)) << "F and G are not";

    // A rectangle with its right edge left of its left draws nothing.
    const int backwards[4] = {100, 100, 60, 116};
    window->DrawTextInRect(backwards, text, &white, true);
    EXPECT_EQ(0, CountLit(50, 100, 120, 116));

    // Black text on white survives the black key: only the texture's black
    // is transparent, and the colour multiplies the glyph.
    std::vector<std::uint16_t> whiteBlock(64 * 16, 0xFFFF);
    grLfbWriteRegion(GR_BUFFER_BACKBUFFER, 0, 200, GR_LFB_SRC_FMT_565, 64, 16, 128, whiteBlock.data());
    const u32 red = 0x00FF0000;
    // Red 0x00FF0000 multiplied by the white glyph gives 0xF800 in 5-6-5. More than six such
    // pixels in the 8 x 16 cell show that the glyph was drawn in colour and not keyed away.
    window->DrawText(0, 200, "H", &red, true);
    int redPixels = 0;
    for (int x = 0; x < 8; ++x)
        for (int y = 200; y < 216; ++y)
            redPixels += Pixel(x, y) == 0xF800;
    EXPECT_GT(redPixels, 6);
    EXPECT_EQ(0xFFFF, Pixel(12, 200)) << "the cell's black leaves the white";
}

TEST_F(cGlideWindowTest, TwoDimensionalDrawingEndsWithTheRasterizersOwnState)
{
    cIQVRasterizer& rasterizer = *window->GetRasterizer();
    rasterizer.SetRenderState(kRenderDepthWrite, false);
    rasterizer.SetRenderState(kRenderBilinear, false);
    const u32 white = 0xFFFFFFFF;
    // Recording starts after the rasterizer state is set, so the checks see only what the two
    // draws emit. The last call must set the texture filter back to point sampling, and the last
    // depth-mask call must leave writes off, matching the states just set.
    Record();
    window->DrawLine(0, 0, 10, 10, &white, true);
    window->DrawText(0, 0, "A", &white, true);
    ASSERT_FALSE(Calls().empty());
    EXPECT_EQ("grTexFilterMode 0 0 0", Calls().back());
    std::string lastMask;
    for (const std::string& c : Calls())
        if (c.compare(0, 11, "grDepthMask") == 0)
            lastMask = c;
    EXPECT_EQ("grDepthMask 0", lastMask);
}

} // namespace
