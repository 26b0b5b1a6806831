/*
 * Checks the frame-buffer side of the board: linear-frame-buffer reads and writes clipped to 640 x
 * 480, clears and swaps, when a presenter receives a picture, calls made after shutdown, and the
 * test hooks that shape the board query. Each fixture test begins on a freshly opened board, and
 * the last test opens its own.
 */
#include <vector>

#include "GlideBoardFixture.h"
#include "drivers/glide2x/core/GlideBoard.h"

namespace {

using cGlideBuffersTest = cGlideBoardTest;

TEST_F(cGlideBuffersTest, LfbWritesAndReadsClipToTheBufferAndKeepTheRestOfTheCallersBlock)
{
    // 4 x 3 pixels written at (638, 478): only 2 x 2 land.
    std::vector<std::uint16_t> block(4 * 3);
    for (std::size_t i = 0; i < block.size(); ++i)
        block[i] = static_cast<std::uint16_t>(0x100 + i);
    // A stride of 8 bytes is one 4-pixel row, and block[i] sits at row i / 4, column i % 4, so the
    // 2 x 2 pixels that land are indices 0, 1, 4 and 5.
    EXPECT_TRUE(grLfbWriteRegion(GR_BUFFER_BACKBUFFER, 638, 478, GR_LFB_SRC_FMT_565, 4, 3, 8, block.data()));
    EXPECT_EQ(0x100, Pixel(638, 478));
    EXPECT_EQ(0x101, Pixel(639, 478));
    EXPECT_EQ(0x104, Pixel(638, 479));
    EXPECT_EQ(0x105, Pixel(639, 479));
    EXPECT_EQ(0, Pixel(637, 478));

    std::vector<std::uint16_t> out(4 * 3, 0x7777);
    EXPECT_TRUE(grLfbReadRegion(GR_BUFFER_BACKBUFFER, 638, 478, 4, 3, 8, out.data()));
    EXPECT_EQ((std::vector<std::uint16_t>{0x100, 0x101, 0x7777, 0x7777, 0x104, 0x105, 0x7777, 0x7777, 0x7777,
                                          0x7777, 0x7777, 0x7777}),
              out);

    // Wholly outside: nothing is touched.
    out.assign(out.size(), 0x7777);
    // Both calls still return true when wholly clipped; only the data is left untouched.
    EXPECT_TRUE(grLfbWriteRegion(GR_BUFFER_BACKBUFFER, 640, 0, GR_LFB_SRC_FMT_565, 4, 3, 8, block.data()));
    EXPECT_TRUE(grLfbReadRegion(GR_BUFFER_BACKBUFFER, 0, 480, 4, 3, 8, out.data()));
    EXPECT_EQ(0x7777, out[0]);
    // Only 5-6-5 is written.
    EXPECT_FALSE(grLfbWriteRegion(GR_BUFFER_BACKBUFFER, 0, 0, 7, 1, 1, 2, block.data()));
}

TEST_F(cGlideBuffersTest, ClearFillsColourAndDepthWhateverTheMaskAndSwapExchangesTheBuffers)
{
    grDepthMask(FXFALSE);
    // In the ABGR colour format 0x00FF0000 is blue, so the back buffer reads Rgb565(0, 0, 255)
    // even though depth writes are off.
    grBufferClear(0x00FF0000, 0, 0x1234); // blue
    EXPECT_EQ(Rgb565(0, 0, 255), Pixel(5, 5));
    EXPECT_EQ(0, Pixel(5, 5, GR_BUFFER_FRONTBUFFER));

    // The depth clear shows in a depth test: 0x1234 is nearer than w = 1.5.
    grDepthBufferMode(GR_DEPTHBUFFER_WBUFFER);
    grDepthBufferFunction(GR_CMP_LESS);
    guColorCombineFunction(GR_COLORCOMBINE_ITRGB);
    // Red at w = 1.5 fails the less-than test against the cleared depth 0x1234, so the pixel stays
    // blue.
    DrawRect(0, 0, 10, 10, 0xFF0000FF, 1.0f / 1.5f);
    EXPECT_EQ(Rgb565(0, 0, 255), Pixel(5, 5));

    grBufferSwap(1);
    // After the swap the front shows the blue and the back holds the former front's zeros.
    EXPECT_EQ(Rgb565(0, 0, 255), Pixel(5, 5, GR_BUFFER_FRONTBUFFER));
    EXPECT_EQ(0, Pixel(5, 5));
    EXPECT_EQ(0, grBufferNumPending());
}

struct sShownPictures : cIGlidePresenter
{
    void Open(std::uintptr_t, int, int) override {}
    // Only the first pixel of each picture is kept, which is enough to tell the pictures apart.
    void Show(const std::uint16_t* pixels, int, int, int) override { shown.push_back(pixels[0]); }
    void Close() override {}
    std::vector<std::uint16_t> shown;
};

TEST_F(cGlideBuffersTest, FrontBufferDrawingShowsWithoutASwap)
{
    sShownPictures presenter;
    cGlideBoard::Get().SetPresenter(&presenter);
    grRenderBuffer(GR_BUFFER_FRONTBUFFER);
    guColorCombineFunction(GR_COLORCOMBINE_CCRGB);
    grConstantColorValue(0xFF00FF00);
    DrawRect(0, 0, 4, 4);
    // Front-buffer drawing is held until the render buffer changes back, and is then shown once.
    EXPECT_TRUE(presenter.shown.empty());
    grRenderBuffer(GR_BUFFER_BACKBUFFER);
    ASSERT_EQ(1u, presenter.shown.size());
    EXPECT_EQ(Rgb565(0, 255, 0), presenter.shown[0]);

    // A front-buffer LFB write shows at once; the back buffer waits for a swap.
    const std::uint16_t white = 0xFFFF;
    grLfbWriteRegion(GR_BUFFER_FRONTBUFFER, 0, 0, GR_LFB_SRC_FMT_565, 1, 1, 2, &white);
    ASSERT_EQ(2u, presenter.shown.size());
    EXPECT_EQ(0xFFFF, presenter.shown[1]);
    grLfbWriteRegion(GR_BUFFER_BACKBUFFER, 0, 0, GR_LFB_SRC_FMT_565, 1, 1, 2, &white);
    grSstControl(GR_CONTROL_DEACTIVATE);
    grBufferSwap(1);
    // The back-buffer write, the deactivation and the swap together add exactly one picture.
    EXPECT_EQ(3u, presenter.shown.size());
    // The presenter is a local, so it is removed before the test returns.
    cGlideBoard::Get().SetPresenter(nullptr);
}

TEST_F(cGlideBuffersTest, CallsAfterShutdownDoNothing)
{
    grGlideShutdown();
    std::uint16_t pixel = 0x5555;
    EXPECT_FALSE(grLfbReadRegion(GR_BUFFER_BACKBUFFER, 0, 0, 1, 1, 2, &pixel));
    EXPECT_FALSE(grLfbWriteRegion(GR_BUFFER_BACKBUFFER, 0, 0, GR_LFB_SRC_FMT_565, 1, 1, 2, &pixel));
    grBufferClear(0xFFFFFFFF, 0, 0);
    DrawRect(0, 0, 10, 10);
    grBufferSwap(1);
    EXPECT_EQ(0x5555, pixel);
    // The board is reopened so that TearDown's grGlideShutdown runs on an open board.
    OpenBoard(0);
}

TEST(GlideBoardQuery, TestHooksTakeAwayTheBoardOrTheHardwareQuery)
{
    // There is no fixture here, so the queries run with the hooks alone, before and after
    // grGlideInit. Each glide2xSetTestHooks call replaces the previous hook set.
    GrHwConfiguration hw;
    Glide2xTestHooks hooks = {};
    hooks.textureMemory = 1 << 20;
    glide2xSetTestHooks(&hooks);
    ASSERT_TRUE(grSstQueryBoards(&hw));
    EXPECT_EQ(1, hw.num_sst);
    grGlideInit();
    ASSERT_TRUE(grSstQueryHardware(&hw));
    EXPECT_EQ(1 << 20, hw.boards[0].textureMemory);
    EXPECT_EQ(1u << 20, grTexMaxAddress(GR_TMU0));
    grGlideShutdown();

    hooks.failHardwareQuery = 1;
    glide2xSetTestHooks(&hooks);
    grGlideInit();
    EXPECT_FALSE(grSstQueryHardware(&hw));
    grGlideShutdown();

    hooks.noBoard = 1;
    glide2xSetTestHooks(&hooks);
    ASSERT_TRUE(grSstQueryBoards(&hw));
    EXPECT_EQ(0, hw.num_sst);
    grGlideInit();
    EXPECT_FALSE(grSstWinOpen(0, GR_RESOLUTION_640x480, GR_REFRESH_60Hz, GR_COLORFORMAT_ABGR, GR_ORIGIN_UPPER_LEFT, 2, 1));
}

} // namespace
