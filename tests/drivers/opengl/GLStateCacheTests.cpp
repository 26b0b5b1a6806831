/*
 * Checks cQVGLStateCache, which passes only state changes on to its device. It forgets what it
 * knows when the device changes. A second test measures one whole frame drawn through GLFixture.
 * The frame is a window blit, panels, text and a thousand rasterizer quads. It is drawn twice and
 * only the second draw is counted, so texture binds and uploads left from the first frame show as
 * excess.
 */
#include "drivers/opengl/QVGLStateCache.h"
#include "platform/core/QVGraphicSurface3d.h"
#include "tests/drivers/opengl/GLFixture.h"

namespace {

TEST(GLStateCache, PassesOnlyChangesAndForgetsWithANewDevice)
{
    cRecordingGLDevice gl;
    cQVGLStateCache cache;
    // With no device, calls are dropped and GenTexture returns 0.
    cache.Enable(kGLBlend); // no device: dropped
    EXPECT_EQ(0u, cache.GenTexture());
    cache.SetDevice(&gl);
    const unsigned a = cache.GenTexture();
    const unsigned b = cache.GenTexture();
    // The second pass repeats all six states unchanged; these are the 6 skipped calls.
    for (int i = 0; i < 2; ++i) {
        cache.Enable(kGLBlend);
        cache.DepthMask(false);
        cache.TexEnvMode(kGLModulate);
        cache.BindTexture(a);
        cache.TexParameter(kGLMagFilter, kGLNearest);
        cache.PixelStore(kGLUnpackSkipRows, 3);
    }
    cache.BindTexture(b);
    // Texture parameters are kept per texture, so the same value on b still goes out.
    cache.TexParameter(kGLMagFilter, kGLNearest); // another texture's own
    const std::vector<std::string> once = {"GenTexture",
                                           "GenTexture",
                                           "Enable BLEND",
                                           "DepthMask 0",
                                           "TexEnvMode MODULATE",
                                           "BindTexture 1",
                                           "TexParameter MAG_FILTER NEAREST",
                                           "PixelStore SKIP_ROWS 3",
                                           "BindTexture 2",
                                           "TexParameter MAG_FILTER NEAREST"};
    EXPECT_EQ(once, gl.m_calls);
    // One bind for a and one for b; the repeated bind of a was skipped.
    EXPECT_EQ(2, cache.GetCounts().textureBinds);
    EXPECT_EQ(6, cache.GetCounts().skipped);

    // A deleted bound texture leaves the default one bound; its name may come back.
    cache.DeleteTexture(b);
    // After deleting the bound b, 0 already counts as bound, so this bind sends nothing.
    cache.BindTexture(0);
    EXPECT_EQ("DeleteTexture 2", gl.m_calls.back());
    cRecordingGLDevice second;
    // With a new device, BLEND goes out again although the cache had it on.
    cache.SetDevice(&second);
    cache.Enable(kGLBlend);
    EXPECT_EQ(std::vector<std::string>{"Enable BLEND"}, second.m_calls);
}

// One frame of the test bed's performance picture through glowplex: a tiled
// 640 x 480 background, a 200 x 120 panel four times, ten lines of text and
// 1000 textured quads.
TEST_F(GLFixture, APerformanceFrameBindsAndUploadsNothingTwice)
{
    SetBitsPerPixel(32);
    cQVGraphicSurface3d background, panel;
    background.SetDimensions(640, 480, false);
    background.Unlock();
    panel.SetDimensions(200, 120, false);
    panel.Unlock();
    auto* checker = MakeTexture(64, 64);
    const u32 white = MakeDriverColor(255, 255, 255, 255);
    auto frame = [&] {
        m_window.Blackout();
        m_window.DrawSurface(0, 0, &background, true);
        for (int i = 0; i < 4; ++i)
            m_window.DrawSurface(20 + 210 * (i % 3), 300 + 40 * (i / 3), &panel, true);
        for (int i = 0; i < 10; ++i)
            m_window.DrawText(30, 310 + 14 * i, "Sector 1, 2: all quiet", &white, true);
        cIQVRasterizer& rasterizer = Rasterizer();
        rasterizer.PushState();
        // Every render state from kRenderCull up to kRenderBilinear is turned off.
        for (int state = kRenderCull; state <= kRenderBilinear; ++state)
            rasterizer.SetRenderState(state, false);
        rasterizer.SetBlendMode(kSourceTexture, kSourceVertex, kSourceVertex, kBlendSourceA);
        rasterizer.SetTexture(checker);
        for (int quad = 0; quad < 1000; ++quad) {
            const float left = 8.0f + 15 * (quad % 40), top = 8.0f + 11 * (quad / 40);
            const cQVVertex v[4] = {cQVVertex(left, top, 0, 1, 0, 0, white), cQVVertex(left + 12, top, 0, 1, 63, 0, white),
                                    cQVVertex(left + 12, top + 12, 0, 1, 63, 63, white),
                                    cQVVertex(left, top + 12, 0, 1, 0, 63, white)};
            rasterizer.DrawPolygon(v, 4);
        }
        rasterizer.PopState();
    };
    frame();
    // The first frame uploads and sets texture parameters; only the repeat frame is measured.
    m_window.GetGL().ResetCounts();
    m_gl.m_calls.clear();
    frame();
    const cQVGLStateCache::sCounts& counts = m_window.GetGL().GetCounts();
    // 12 background tiles, 4 panels of 9 tiles and the quads' checker, each
    // bound once; no upload.
    EXPECT_EQ(0, counts.uploads);
    // Only the quads and the blitted tiles count as primitives; the clear and the text add none.
    EXPECT_EQ(1000 + 12 + 4 * 9, counts.primitives);
    EXPECT_EQ(12 + 4 * 9 + 1, counts.textureBinds);
    // Each texture's parameters were cached in the first frame, so none is sent again.
    EXPECT_EQ(0, m_gl.CountCalls("TexParameter"));
    // Skipped calls are recorded but not asserted.
    RecordProperty("skipped", counts.skipped);
    Rasterizer().DestroyTexture(checker);
}

} // namespace
