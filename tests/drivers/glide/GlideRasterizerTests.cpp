/*
 * Tests the Glide driver in two ways. Free helper functions are checked for texture LOD and aspect
 * choice, refusal of unsupported sizes and formats, mapping blend modes to colour combines, line
 * clipping, the mouse frame and resolution choice. The glide2x test hooks and call trace are used
 * to check the start-up call sequence and a rasterizer drawing on a test board. The fixture's
 * board opens a 640 x 480 display when constructed, and SetUp then builds a rasterizer and lays
 * out texture memory over TMU 0's address range. Record starts tracing into board.calls, so Count
 * sees only calls made after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GlideTestBoard.h"
#include "drivers/glide/QVGlideRasterizer.h"
#include "drivers/glide/QVGlideStartup.h"
#include "drivers/glide/QVGlideTexture.h"
#include "drivers/glide/QVGlideTextureMemory.h"
#include "drivers/glide/QVGlideWindow.h"
#include "drivers/glide2x/glide2x.h"
#include "platform/QVParamException.h"
#include "platform/core/QVDisplayFormat.h"

namespace {

// The longer side gives the LOD and the side ratio the aspect. The longer side maps to scale 256
// and the shorter to 256 divided by the ratio: 64 x 16 gives GR_LOD_64, 4x1, s 256 and t 64, and 4
// x 8 gives 1x2, s 128 and t 256.
TEST(GlideTextureLayout, LongerSideGivesTheLodAndTheRatioTheAspectAndScales)
{
    struct sCase
    {
        int width, height, lod, aspect;
        float s, t;
    } cases[] = {
        {64, 16, GR_LOD_64, GR_ASPECT_4x1, 256, 64},   {16, 64, GR_LOD_64, GR_ASPECT_1x4, 64, 256},
        {256, 256, GR_LOD_256, GR_ASPECT_1x1, 256, 256}, {256, 32, GR_LOD_256, GR_ASPECT_8x1, 256, 32},
        {4, 8, GR_LOD_8, GR_ASPECT_1x2, 128, 256},      {1, 1, GR_LOD_1, GR_ASPECT_1x1, 256, 256},
    };
    for (const sCase& c : cases) {
        const sGlideTextureLayout layout = ChooseGlideTextureLayout(c.width, c.height);
        EXPECT_EQ(c.lod, layout.lod) << c.width << "x" << c.height;
        EXPECT_EQ(c.aspect, layout.aspect) << c.width << "x" << c.height;
        EXPECT_EQ(c.s, layout.sScale) << c.width << "x" << c.height;
        EXPECT_EQ(c.t, layout.tScale) << c.width << "x" << c.height;
    }
}

// Sizes that are not powers of two or exceed 256 fail on LOD. Ratios beyond 8, or zero, fail on
// aspect, as does the unsupported format, each with its own message.
TEST(GlideTextureLayout, UnsupportedSizesAndFormatsAreRefusedByName)
{
    struct sCase
    {
        int width, height, format;
        const char* message;
    } cases[] = {
        {48, 48, kTextureColour, "Unsupported GLIDE texture LOD"},
        {512, 64, kTextureColour, "Unsupported GLIDE texture LOD"},
        {256, 16, kTextureColour, "Unsupported GLIDE texture aspect ratio"},
        // 256 / 100 is 2 in integer division, but 100 is not 128.
        {256, 100, kTextureColour, "Unsupported GLIDE texture aspect ratio"},
        {64, 0, kTextureColour, "Unsupported GLIDE texture aspect ratio"},
        {64, 64, 1, "Unsupported GLIDE texture format"},
    };
    for (const sCase& c : cases) {
        try {
            // The constructor does the checking, and reaching the next line means the case was
            // accepted.
            cQVGlideRasterizer::GlideTexture texture(c.width, c.height, c.format);
            ADD_FAILURE() << c.width << "x" << c.height << " accepted";
        } catch (const cQVParamException& e) {
            EXPECT_STREQ(c.message, e.GetMessage()) << c.width << "x" << c.height;
        }
    }
}

TEST(GlideBlend, ModesMapOntoColourCombinesOrAreRefused)
{
    struct sCase
    {
        int a, b, alpha, mode;
        bool supported;
        int combine;
    } cases[] = {
        {kSourceVertex, kSourceVertex, kSourceTexture, kBlendSourceA, true, GR_COLORCOMBINE_ITRGB},
        {kSourceTexture, kSourceVertex, 0, kBlendSourceA, true, GR_COLORCOMBINE_DECAL_TEXTURE},
        {kSourceTexture, kSourceConstant, 0, kBlendSourceB, true, GR_COLORCOMBINE_CCRGB},
        {kSourceConstant, kSourceVertex, 0, kBlendAdd, false, 0},
        {kSourceTexture, kSourceVertex, 0, kBlendAdd, true, GR_COLORCOMBINE_TEXTURE_ADD_ITRGB},
        {kSourceTexture, kSourceVertex, 0, kBlendSubtract, true, GR_COLORCOMBINE_TEXTURE_SUB_ITRGB},
        {kSourceTexture, kSourceConstant, 0, kBlendModulate, true, GR_COLORCOMBINE_TEXTURE_TIMES_CCRGB},
        {kSourceVertex, kSourceConstant, 0, kBlendModulate, false, 0},
        {kSourceConstant, kSourceTexture, 0, kBlendAlphaBlend, true, GR_COLORCOMBINE_CCRGB},
        {kSourceTexture, kSourceVertex, 0, kBlendAlphaBlend, true, GR_COLORCOMBINE_TEXTURE_TIMES_ITRGB},
        {kSourceTexture, kSourceTexture, 0, kBlendAlphaBlend, false, 0},
        {kSourceTexture, kSourceVertex, 0, 6, false, 0},
    };
    // Refused combinations are checked only for the supported flag, since their combine is not
    // used.
    for (const sCase& c : cases) {
        const sGlideBlend blend = ChooseGlideBlend(c.a, c.b, c.alpha, c.mode);
        EXPECT_EQ(c.supported, blend.supported) << c.a << c.b << c.mode;
        if (c.supported)
            EXPECT_EQ(c.combine, blend.colorCombine) << c.a << c.b << c.mode;
        // Every alpha-blend row, including a refused one, is expected to set the alpha source, and
        // no other mode is.
        EXPECT_EQ(c.mode == kBlendAlphaBlend, blend.setsAlphaSource);
    }
    // Only the third argument changes here, and it alone picks the alpha source.
    EXPECT_EQ(GR_ALPHASOURCE_TEXTURE_ALPHA, ChooseGlideBlend(0, 2, kSourceTexture, kBlendAlphaBlend).alphaSource);
    EXPECT_EQ(GR_ALPHASOURCE_CC_ALPHA, ChooseGlideBlend(0, 2, kSourceConstant, kBlendAlphaBlend).alphaSource);
    EXPECT_EQ(GR_ALPHASOURCE_ITERATED_ALPHA, ChooseGlideBlend(0, 2, kSourceVertex, kBlendAlphaBlend).alphaSource);
}

// ClipLine moves the ends in place to the 640 x 480 display and returns whether any part remains.
// From (-10, 0) to (10, 20) the slope is 1, so the end at x 0 gets y 10. From (600, 400) to (700,
// 500) the line ends at x 640, y 440, so 640 itself counts as inside.
TEST(GlideClipLine, EndsMoveAlongTheLineAndLinesWhollyOutsideAreRefused)
{
    struct sCase
    {
        float x1, y1, x2, y2;
        bool drawn;
        float cx1, cy1, cx2, cy2;
    } cases[] = {
        {10, 10, 100, 50, true, 10, 10, 100, 50},
        {-10, 0, 10, 20, true, 0, 10, 10, 20},
        {320, -100, 320, 100, true, 320, 0, 320, 100},      // vertical, crossing the top
        {0, 700, 640, 700, false, 0, 0, 0, 0},              // horizontal below: no division by zero
        {-5, -20, 100, -20, false, 0, 0, 0, 0},             // horizontal above
        {700, 0, 700, 480, false, 0, 0, 0, 0},              // vertical beside
        {-100, 240, 740, 240, true, 0, 240, 640, 240},
        {-100, -100, -10, 900, false, 0, 0, 0, 0},
        {600, 400, 700, 500, true, 600, 400, 640, 440},
    };
    for (const sCase& c : cases) {
        float x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
        ASSERT_EQ(c.drawn, ClipLine(x1, y1, x2, y2, 640, 480)) << c.x1 << "," << c.y1;
        if (!c.drawn)
            continue;
        EXPECT_FLOAT_EQ(c.cx1, x1);
        EXPECT_FLOAT_EQ(c.cy1, y1);
        EXPECT_FLOAT_EQ(c.cx2, x2);
        EXPECT_FLOAT_EQ(c.cy2, y2);
    }
}

TEST(GlideMouseFrame, SlidesWithThePointerAndReportsPositionsInsideTheDisplay)
{
    sGlideMouseFrame frame;
    int x, y;
    // The pointer at x 700 is 60 past the 640-wide display, so the frame's left moves to 60 and
    // the reported x is 640.
    frame.Follow(700, 100, 640, 480, x, y);
    EXPECT_EQ(60, frame.left);
    EXPECT_EQ(640, x);
    EXPECT_EQ(100, y);
    // Moving left of the frame pulls its left back to 30 and gives x 0; y 500 pushes the top to
    // 500 - 480 = 20 and gives y 480.
    frame.Follow(30, 500, 640, 480, x, y);
    EXPECT_EQ(30, frame.left);
    EXPECT_EQ(20, frame.top);
    EXPECT_EQ(0, x);
    EXPECT_EQ(480, y);
}

TEST(GlideStartup, TheScreenOptionChoosesOneOfTwoResolutions)
{
    EXPECT_EQ(GR_RESOLUTION_640x480, ChooseGlideResolution(1024));
    // The display record follows the chosen mode: a pitch of 640 pixels of 2 bytes is 1280, and
    // the centre is half of each side.
    EXPECT_EQ(1280, GetDriverDisplayRecord()->pitch);
    EXPECT_EQ(320, GetDriverDisplayRecord()->centreX);
    EXPECT_EQ(240, GetDriverDisplayRecord()->centreY);
    EXPECT_EQ(GR_RESOLUTION_800x600, ChooseGlideResolution(800));
    EXPECT_EQ(600, GetDriverDisplayRecord()->height);
    EXPECT_EQ(400, GetDriverDisplayRecord()->centreX);
}

// Installs the hooks, records each Glide call name through a non-capturing lambda, and runs the
// start-up steps. A thrown error's message is appended to the record and reported through failed.
// Tracing stops before shutdown so that shutdown's calls stay out of the list.
std::vector<std::string> StartUpCalls(const Glide2xTestHooks& hooks, bool& failed)
{
    std::vector<std::string> calls;
    glide2xSetTestHooks(&hooks);
    glide2xSetTrace([](const char* call, void* to) { static_cast<std::vector<std::string>*>(to)->push_back(call); },
                    &calls);
    failed = false;
    try {
        FindGlideBoard();
        OpenGlide(0, ChooseGlideResolution(800));
        SetGlideStartState();
    } catch (const cQVParamException& e) {
        failed = true;
        calls.push_back(e.GetMessage());
    }
    glide2xSetTrace(nullptr, nullptr);
    grGlideShutdown();
    return calls;
}

TEST(GlideStartup, QueriesSelectsAndOpensTheBoardThenSetsTheStartState)
{
    Glide2xTestHooks hooks = {};
    bool failed;
    EXPECT_EQ((std::vector<std::string>{
                  "grSstQueryBoards", "grGlideInit", "grSstQueryHardware", "grSstSelect 0",
                  "grSstWinOpen 2 60 1 1 2 1", "grRenderBuffer 1", "grCullMode 0", "grDepthBufferMode 1",
                  "grDepthBufferFunction 1", "grDepthMask 1", "guColorCombineFunction 5", "guTexCombineFunction 0 0",
                  "grTexFilterMode 0 1 1", "grTexClampMode 0 0 0"}),
              StartUpCalls(hooks, failed));
    EXPECT_FALSE(failed);

    // A failed hardware query is a start-up failure, not a silent success.
    hooks.failHardwareQuery = 1;
    EXPECT_EQ((std::vector<std::string>{"grSstQueryBoards", "grGlideInit", "grSstQueryHardware",
                                        "Glide Error - could not query Voodoo hardware"}),
              StartUpCalls(hooks, failed));
    EXPECT_TRUE(failed);
    hooks.noBoard = 1;
    EXPECT_EQ((std::vector<std::string>{"grSstQueryBoards", "Glide Error - could not find Voodoo card"}),
              StartUpCalls(hooks, failed));
}

class cGlideRasterizerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        rasterizer.reset(new cQVGlideRasterizer);
        LayOutTextureMemory(grTexMinAddress(GR_TMU0), grTexMaxAddress(GR_TMU0));
    }
    void TearDown() override { rasterizer.reset(); }
    // Reads the board's frame buffer, so a drawn pixel can be checked directly.
    static std::uint16_t Pixel(int x, int y) { return cGlideTestBoard::Pixel(x, y); }
    void Record() { board.Record(); }
    int Count(const std::string& prefix) const { return board.Count(prefix); }

    cGlideTestBoard board;
    std::unique_ptr<cQVGlideRasterizer> rasterizer;
    // board is declared before this reference, so calls binds to an already constructed vector.
    std::vector<std::string>& calls = board.calls;
};

TEST_F(cGlideRasterizerTest, VertexColoursArePackedRedFirstAndDrawnGouraud)
{
    ASSERT_TRUE(rasterizer->SetBlendMode(kSourceVertex, kSourceVertex, kSourceTexture, kBlendSourceA));
    // Every vertex is full red in the top byte, so the Gouraud fill reads back as 5-6-5 red,
    // 0xF800.
    const cQVVertex quad[4] = {cQVVertex(0, 0, 0.5f, 1, 0, 0, 0xFF0000FF), cQVVertex(8, 0, 0.5f, 1, 0, 0, 0xFF0000FF),
                               cQVVertex(0, 8, 0.5f, 1, 0, 0, 0xFF0000FF), cQVVertex(8, 8, 0.5f, 1, 0, 0, 0xFF0000FF)};
    rasterizer->DrawQuad(quad);
    EXPECT_EQ(0xF800, Pixel(3, 3));
    // Constant plus vertex under add is refused by the blend table, so SetBlendMode returns false.
    EXPECT_FALSE(rasterizer->SetBlendMode(kSourceConstant, kSourceVertex, kSourceTexture, kBlendAdd));
}

TEST_F(cGlideRasterizerTest, ATextureIsDownloadedOnceUntilItIsLocked)
{
    cIQVRasterizer::cIQVTexture* texture = rasterizer->CreateTexture(16, 16, kTextureColour);
    std::uint16_t* texels = static_cast<std::uint16_t*>(texture->Lock());
    std::fill(texels, texels + 256, 0x07E0);
    rasterizer->SetBlendMode(kSourceTexture, kSourceVertex, kSourceTexture, kBlendSourceA);
    rasterizer->SetTexture(texture);
    const cQVVertex quad[4] = {cQVVertex(0, 0, 0.5f, 1, 0, 0), cQVVertex(8, 0, 0.5f, 1, 15, 0),
                               cQVVertex(0, 8, 0.5f, 1, 0, 15), cQVVertex(8, 8, 0.5f, 1, 15, 15)};
    Record();
    rasterizer->DrawQuad(quad);
    rasterizer->DrawQuad(quad);
    // Two draws of the same unchanged texture download it once; four grTexSource calls are
    // recorded over the two quads.
    EXPECT_EQ(1, Count("grTexDownloadMipMap"));
    EXPECT_EQ(4, Count("grTexSource"));
    EXPECT_EQ(0x07E0, Pixel(4, 4));
    // Locking again and unlocking marks the texture for a fresh download, which the next quad's
    // blue pixel confirms.
    std::fill(static_cast<std::uint16_t*>(texture->Lock()), texels + 256, 0x001F);
    texture->Unlock();
    rasterizer->DrawQuad(quad);
    EXPECT_EQ(2, Count("grTexDownloadMipMap"));
    EXPECT_EQ(0x001F, Pixel(4, 4));

    // Destroyed while current and saved: no state keeps it.
    rasterizer->PushState();
    rasterizer->DestroyTexture(texture);
    rasterizer->PopState();
    // Neither the current texture nor the residency list may keep the destroyed texture after
    // PopState.
    EXPECT_EQ(nullptr, rasterizer->GetGlideTexture());
    EXPECT_TRUE(ResidentTextures().empty());
}

TEST_F(cGlideRasterizerTest, PolygonsOutsideTheVertexStorageAreRefused)
{
    std::vector<cQVVertex> fan(1001, cQVVertex(1, 1, 0.5f, 1, 0, 0, 0xFFFFFFFF));
    Record();
    // Of 1001, 2 and 1000 vertices, only the 1000-vertex fan reaches grDrawPolygonVertexList.
    rasterizer->DrawPolygon(fan.data(), 1001);
    rasterizer->DrawPolygon(fan.data(), 2);
    rasterizer->DrawPolygon(fan.data(), 1000);
    EXPECT_EQ(1, Count("grDrawPolygonVertexList"));
}

TEST_F(cGlideRasterizerTest, LinesOutsideTheDisplaySendNothingAndRestoreTheState)
{
    rasterizer->SetColor(0x80112233);
    const cQVVertex above[2] = {cQVVertex(0, -5, 0.5f, 1, 0, 0, 0xFFFFFFFF), cQVVertex(640, -5, 0.5f, 1, 0, 0, 0xFFFFFFFF)};
    Record();
    // The line at y -5 is clipped away, so no grDrawLine is sent.
    rasterizer->DrawLine(above);
    EXPECT_EQ(0, Count("grDrawLine"));
    ASSERT_FALSE(calls.empty());
    // SetColor ran before Record, so this recorded constant colour comes from DrawLine putting the
    // earlier colour back.
    EXPECT_EQ(1, Count("grConstantColorValue 0x80112233"));
}

} // namespace
