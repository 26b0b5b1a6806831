// What one frame of the test bed's performance picture costs the Direct3D
// device: a tiled 640 x 480 background, a 200 x 120 panel drawn four times
// and 1000 textured quads in one scene, as the conformance scene draws them.
#include <gtest/gtest.h>

#include "platform/core/QVDisplayFormat.h"
#include "platform/core/QVGraphicSurface3d.h"
#include "tests/drivers/ddraw/FakeD3DRasterizer.h"

namespace {

const int T = kSourceTexture, V = kSourceVertex;

class cPerformancePicture
{
public:
    explicit cPerformancePicture(cTestD3DRasterizer& rasterizer) : m_rasterizer(rasterizer)
    {
        Load(m_background, 640, 480);
        Load(m_panel, 200, 120);
        m_checker = rasterizer.CreateTexture(64, 64, kTextureColour);
    }
    ~cPerformancePicture() { m_rasterizer.DestroyTexture(m_checker); }

    void DrawFrame()
    {
        m_background.Draw(0, 0, 0, 0, 640, 480);
        for (int panel = 0; panel < 4; ++panel)
            m_panel.Draw(20 + 210 * (panel % 3), 300 + 40 * (panel / 3), 0, 0, 200, 120);
        const u32 white = MakeDriverColor(255, 255, 255, 255);
        m_rasterizer.PushState();
        for (int state = kRenderCull; state <= kRenderBilinear; ++state)
            m_rasterizer.SetRenderState(state, false);
        m_rasterizer.SetBlendMode(T, V, V, kBlendSourceA);
        m_rasterizer.SetTexture(m_checker);
        m_rasterizer.BeginScene();
        for (int quad = 0; quad < 1000; ++quad) {
            const float left = 8.0f + 15 * (quad % 40), top = 8.0f + 11 * (quad / 40);
            const cQVVertex v[4] = {cQVVertex(left, top, 0, 1, 0, 0, white), cQVVertex(left + 12, top, 0, 1, 63, 0, white),
                                    cQVVertex(left + 12, top + 12, 0, 1, 63, 63, white),
                                    cQVVertex(left, top + 12, 0, 1, 0, 63, white)};
            m_rasterizer.DrawPolygon(v, 4);
        }
        m_rasterizer.EndScene();
        m_rasterizer.PopState();
    }

private:
    static void Load(cQVGraphicSurface3d& surface, int width, int height)
    {
        surface.SetDimensions(width, height, false);
        surface.Lock();
        surface.Unlock();
    }

    cTestD3DRasterizer& m_rasterizer;
    cQVGraphicSurface3d m_background;
    cQVGraphicSurface3d m_panel;
    cIQVRasterizer::cIQVTexture* m_checker;
};

TEST(D3DRasterizerCost, AFrameBindsEachTileOnceAndRepeatsNoState)
{
    cRecordingD3DDevice device;
    cTestD3DRasterizer rasterizer;
    rasterizer.UseDevice(&device);
    cPerformancePicture picture(rasterizer);
    picture.DrawFrame();
    rasterizer.ResetDeviceCounts();
    picture.DrawFrame();

    const cQVD3DStateCache::sCounts counts = rasterizer.GetDeviceCounts();
    // 12 background tiles and 4 x 9 panel tiles, a scene and a texture each,
    // then one scene of 1000 quads on one texture.
    EXPECT_EQ(49, counts.scenes);
    EXPECT_EQ(49, counts.textureBinds);
    EXPECT_EQ(48 + 1000, counts.primitives);
    // Only real changes reach the device: each of the five surface draws
    // turns alpha blending and the texture blend on, and its PopState turns
    // them back; every repeat is skipped.
    EXPECT_EQ(5 * 4, counts.stateCalls);
    EXPECT_GT(counts.skipped, 1000);
    std::printf("per frame: %d scene pairs, %d texture binds, %d states set, %d device calls skipped, %d draws\n",
                counts.scenes, counts.textureBinds, counts.stateCalls, counts.skipped, counts.primitives);
}

} // namespace
