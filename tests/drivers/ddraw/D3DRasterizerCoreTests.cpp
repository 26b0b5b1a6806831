/*
 * Drives cQVD3DRasterizerCore through cTestD3DRasterizer against cRecordingD3DDevice, which logs
 * each device call as text and keeps the last vertices, the bound texture and the render states.
 * The fixture binds the device, sets the default blend, makes a 64 x 32 and a 32 x 32 texture, and
 * then clears the log, so every test sees only its own calls. The tests check how blend modes
 * become render states and vertex colours, that repeated states never reach the device, that a new
 * device gets every stored state, what lines, sprites and destroyed textures do to the state, and
 * how errors and polygon limits behave.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "drivers/ddraw/QVD3DRasterizerCore.h"
#include "drivers/ddraw/QVResultCodeNames.h"
#include "platform/QVParamException.h"
#include "tests/drivers/ddraw/FakeD3DRasterizer.h"
#include "tests/drivers/ddraw/RecordingD3DDevice.h"
#include "tests/support/VirtualSlot.h"

namespace {

// Short names for the blend sources passed as SetBlendMode's first three arguments.
const int T = kSourceTexture, C = kSourceConstant, V = kSourceVertex;

// This driver's packed colours: red in bits 24-31, blue 16-23, green 8-15, alpha 0-7.
u32 Packed(u32 red, u32 green, u32 blue, u32 alpha)
{
    return red << 24 | blue << 16 | green << 8 | alpha;
}

class D3DRasterizerCore : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_rasterizer.UseDevice(&m_device);
        m_rasterizer.SetBlendMode(T, V, C, kBlendModulate); // as the window's set-up leaves it
        m_a = m_rasterizer.CreateTexture(64, 32, kTextureColour);
        m_b = m_rasterizer.CreateTexture(32, 32, kTextureColour);
        // Four vertices, because DrawQuad and DrawPolygon read four; DrawTriangle reads the first
        // three. Their w values 1, 2 and 4 give rhw 1, 0.5 and 0.25; u 32 over the 64-wide texture
        // and v 16 over its height of 32 both give 0.5.
        m_triangle[0] = cQVVertex(0, 0, 0.5f, 1, 0, 0, Packed(255, 0, 0, 255));
        // Packed(0, 255, 0, 128) becomes 0x8000FF00 in Direct3D order.
        m_triangle[1] = cQVVertex(10, 0, 0.5f, 2, 32, 0, Packed(0, 255, 0, 128));
        m_triangle[2] = cQVVertex(0, 10, 0.5f, 4, 0, 16, Packed(0, 0, 255, 0));
        m_triangle[3] = cQVVertex(10, 10, 0.5f, 1, 32, 16, Packed(9, 9, 9, 9));
        // Drops the calls made while creating the textures and setting the default blend.
        m_device.m_calls.clear();
    }

    void TearDown() override
    {
        m_rasterizer.DestroyTexture(m_a);
        m_rasterizer.DestroyTexture(m_b);
    }

    void* Handle(cIQVRasterizer::cIQVTexture* texture)
    {
        // The downcast holds only for textures made by this rasterizer's CreateTexture.
        return static_cast<cQVD3DRasterizerCore::cQVDeviceTexture*>(texture)->GetDeviceTexture();
    }

    bool Called(const cRecordingD3DDevice& device, const std::string& call)
    {
        // Exact string match against any call in the device's log.
        return std::find(device.m_calls.begin(), device.m_calls.end(), call) != device.m_calls.end();
    }

    cRecordingD3DDevice m_device;
    cTestD3DRasterizer m_rasterizer;
    cIQVRasterizer::cIQVTexture* m_a = nullptr;
    cIQVRasterizer::cIQVTexture* m_b = nullptr;
    cQVVertex m_triangle[4];
};

TEST_F(D3DRasterizerCore, VertexColourSourceDrawsUntexturedAndDropsTheTexture)
{
    m_rasterizer.SetTexture(m_a);
    // An all-vertex source clears the current texture even though one was set, and it also unbinds
    // the texture on the device.
    EXPECT_TRUE(m_rasterizer.SetBlendMode(V, V, V, kBlendSourceA));
    EXPECT_EQ(nullptr, m_rasterizer.GetCurrentState().texture);
    EXPECT_EQ(nullptr, m_device.BoundTexture());

    m_rasterizer.DrawTriangle(m_triangle);
    ASSERT_EQ(3u, m_device.m_lastVertices.size());
    EXPECT_EQ(0xFFFF0000u, m_device.m_lastVertices[0].color);
    EXPECT_EQ(0x8000FF00u, m_device.m_lastVertices[1].color);
    EXPECT_EQ(0x000000FFu, m_device.m_lastVertices[2].color);
    // Untextured vertices get a tu of zero whatever their u; rhw is 1 / 2.
    EXPECT_EQ(0.0f, m_device.m_lastVertices[1].tu);
    EXPECT_FLOAT_EQ(0.5f, m_device.m_lastVertices[1].rhw);
    EXPECT_EQ(nullptr, m_device.BoundTexture());

    // This combination is refused, and SetBlendMode reports that as false.
    EXPECT_FALSE(m_rasterizer.SetBlendMode(T, V, V, kBlendSubtract));
}

TEST_F(D3DRasterizerCore, AlphaFromTheTextureKeepsVertexColoursBesideAConstantSource)
{
    m_rasterizer.SetTexture(m_a);
    m_rasterizer.SetColor(Packed(1, 2, 3, 4));
    EXPECT_TRUE(m_rasterizer.SetBlendMode(T, C, T, kBlendAlphaBlend));
    // Alpha blending maps to source alpha over inverse source alpha, with flat shading and the
    // modulate-alpha texture blend.
    EXPECT_EQ(kD3DTrue, m_device.RenderState(kD3DAlphaBlendEnable));
    EXPECT_EQ(kD3DBlendSrcAlpha, m_device.RenderState(kD3DSrcBlend));
    EXPECT_EQ(kD3DBlendInvSrcAlpha, m_device.RenderState(kD3DDestBlend));
    EXPECT_EQ(kD3DShadeFlat, m_device.RenderState(kD3DShadeMode));
    EXPECT_EQ(kD3DTextureBlendModulateAlpha, m_device.RenderState(kD3DTextureMapBlend));

    m_rasterizer.DrawTriangle(m_triangle);
    // Vertex 0 keeps its own red rather than the constant Packed(1, 2, 3, 4), because the constant
    // is only the second source.
    EXPECT_EQ(0xFFFF0000u, m_device.m_lastVertices[0].color);
    EXPECT_EQ(Handle(m_a), m_device.BoundTexture());
}

TEST_F(D3DRasterizerCore, ConstantSourceColoursEveryVertexAndTexelsScaleByTheTextureSize)
{
    m_rasterizer.SetTexture(m_a);
    m_rasterizer.SetColor(Packed(255, 128, 0, 255));
    EXPECT_TRUE(m_rasterizer.SetBlendMode(T, C, C, kBlendModulate));
    m_rasterizer.DrawTriangle(m_triangle);
    for (const sD3DTLVertex& v : m_device.m_lastVertices)
        EXPECT_EQ(0xFFFF8000u, v.color);
    EXPECT_FLOAT_EQ(0.5f, m_device.m_lastVertices[1].tu);
    EXPECT_FLOAT_EQ(0.5f, m_device.m_lastVertices[2].tv);
}

TEST_F(D3DRasterizerCore, PoppedTextureIsBoundAgainAtTheNextDraw)
{
    m_rasterizer.SetTexture(m_a);
    m_rasterizer.DrawTriangle(m_triangle);
    m_rasterizer.PushState();
    m_rasterizer.SetTexture(m_b);
    m_rasterizer.DrawTriangle(m_triangle);
    EXPECT_EQ(Handle(m_b), m_device.BoundTexture());
    m_rasterizer.PopState();
    EXPECT_EQ(m_a, m_rasterizer.GetCurrentState().texture);
    m_rasterizer.DrawTriangle(m_triangle);
    EXPECT_EQ(Handle(m_a), m_device.BoundTexture());
    // After the pop the texel scale comes from m_a's width of 64, so u 32 gives 0.5; m_b's width
    // of 32 would have given 1.0.
    EXPECT_FLOAT_EQ(0.5f, m_device.m_lastVertices[1].tu); // 32 of 64 texels, not of 32
}

TEST_F(D3DRasterizerCore, RepeatedStatesAndTexturesNeverReachTheDevice)
{
    m_rasterizer.SetRenderState(kRenderDepthTest, true);
    m_rasterizer.SetBlendMode(T, V, V, kBlendModulate);
    m_rasterizer.SetTexture(m_a);
    m_rasterizer.DrawTriangle(m_triangle);
    // The first round puts every state into the cache; clearing the log and the counts leaves only
    // what the repeats cost.
    m_device.m_calls.clear();
    m_rasterizer.ResetDeviceCounts();

    for (int i = 0; i < 2; ++i) {
        m_rasterizer.SetRenderState(kRenderDepthTest, true);
        m_rasterizer.SetBlendMode(T, V, V, kBlendModulate);
        m_rasterizer.SetTexture(m_a);
        m_rasterizer.DrawTriangle(m_triangle);
    }
    // The number after "x" is the vertex count: three per triangle.
    const std::vector<std::string> drawsOnly = {"DrawPrimitive 4 x3", "DrawPrimitive 4 x3"};
    EXPECT_EQ(drawsOnly, m_device.m_calls);
    EXPECT_EQ(0, m_rasterizer.GetDeviceCounts().textureBinds);
    EXPECT_EQ(0, m_rasterizer.GetDeviceCounts().stateCalls);
}

TEST_F(D3DRasterizerCore, ANewDeviceGetsEveryStoredState)
{
    m_rasterizer.SetRenderState(kRenderDepthTest, true);
    m_rasterizer.SetRenderState(kRenderDepthWrite, true);
    m_rasterizer.SetRenderState(kRenderBilinear, true);
    m_a->SetColorKey(true, 0);
    m_rasterizer.SetTexture(m_a);
    m_rasterizer.SetColor(Packed(255, 128, 0, 255));
    m_rasterizer.SetBlendMode(T, C, T, kBlendAlphaBlend);
    m_rasterizer.DrawTriangle(m_triangle);

    cRecordingD3DDevice second;
    // UseDevice replays every stored state on the new device; the texture is bound only at the
    // next draw.
    m_rasterizer.UseDevice(&second);
    EXPECT_EQ(kD3DTrue, second.RenderState(kD3DZEnable));
    EXPECT_EQ(kD3DTrue, second.RenderState(kD3DZWriteEnable));
    // Bilinear filtering shows in the log as filter value 2, and turning it off sends 1.
    EXPECT_TRUE(Called(second, "MagFilter=2"));
    EXPECT_TRUE(Called(second, "MinFilter=2"));
    EXPECT_EQ(kD3DTrue, second.RenderState(kD3DAlphaBlendEnable));
    EXPECT_EQ(kD3DBlendSrcAlpha, second.RenderState(kD3DSrcBlend));
    EXPECT_EQ(kD3DBlendInvSrcAlpha, second.RenderState(kD3DDestBlend));
    EXPECT_EQ(kD3DShadeFlat, second.RenderState(kD3DShadeMode));
    EXPECT_EQ(kD3DTextureBlendModulateAlpha, second.RenderState(kD3DTextureMapBlend));
    EXPECT_EQ(kD3DTrue, second.RenderState(kD3DColorKeyEnable));
    EXPECT_EQ(m_a, m_rasterizer.GetCurrentState().texture);

    m_rasterizer.DrawTriangle(m_triangle);
    EXPECT_EQ(Handle(m_a), second.BoundTexture());
    EXPECT_TRUE(m_device.m_lastVertices.size() == 3 && second.m_lastVertices.size() == 3);
    EXPECT_EQ(0xFFFF0000u, second.m_lastVertices[0].color); // vertex colours still chosen
    // The fixture's textures are destroyed in TearDown, so the fixture's own device has to be
    // current again.
    m_rasterizer.UseDevice(&m_device); // the fixture's textures go on the fixture's device
}

TEST_F(D3DRasterizerCore, ALineLeavesTexturingAndBlendingToTheNextDraw)
{
    m_rasterizer.SetTexture(m_a);
    m_rasterizer.SetBlendMode(T, V, T, kBlendAlphaBlend);
    m_rasterizer.DrawTriangle(m_triangle);
    m_device.m_calls.clear();

    // A line ends the scene, unbinds the texture, turns alpha blending off and begins a new scene
    // before it draws its two vertices.
    m_rasterizer.DrawLine(m_triangle);
    const std::vector<std::string> line = {"EndScene", "SetTexture null", "AlphaBlendEnable=0", "BeginScene",
                                           "DrawPrimitive 2 x2"};
    EXPECT_EQ(line, m_device.m_calls);
    EXPECT_EQ(0xFFFF0000u, m_device.m_lastVertices[0].color);
    // Line vertices are not shifted: m_triangle[1].x of 10 stays 10, where a fill would give 9.5.
    EXPECT_FLOAT_EQ(10.0f, m_device.m_lastVertices[1].sx); // on the pixel centres, unlike fills
    m_device.m_calls.clear();

    // The next triangle turns blending back on and binds the texture again, without a new scene.
    m_rasterizer.DrawTriangle(m_triangle);
    const std::vector<std::string> triangle = {"AlphaBlendEnable=1", "SetTexture " + std::to_string(16),
                                               "DrawPrimitive 4 x3"};
    EXPECT_EQ(triangle, m_device.m_calls);
}

TEST_F(D3DRasterizerCore, SpriteKeysItsTexelsOnlyWhileItDraws)
{
    m_rasterizer.SetTexture(m_a);
    m_rasterizer.SetBlendMode(T, V, V, kBlendSourceA);
    cQVVertex corners[2] = {cQVVertex(10, 20, 0, 1, 8, 0), cQVVertex(42, 36, 0, 1, 0, 0)};
    m_device.m_calls.clear();
    // Colour keying is on only around the sprite's four-vertex draw and is turned off right after
    // it.
    m_rasterizer.DrawSprite(corners);
    const std::vector<std::string> sprite = {"SetTexture 16", "ColorKeyEnable=1", "DrawPrimitive 6 x4",
                                             "ColorKeyEnable=0"};
    EXPECT_EQ(sprite, m_device.m_calls);
    // The sprite spans 32 pixels from u 8 on the 64-wide texture: (8 + 32) / 64 = 0.625.
    EXPECT_FLOAT_EQ(0.625f, m_device.m_lastVertices[1].tu);
    EXPECT_FLOAT_EQ(0.5f, m_device.m_lastVertices[2].tv); // 16 of 32 texels
}

TEST_F(D3DRasterizerCore, DestroyingTheCurrentTextureLeavesNothingPointingAtIt)
{
    m_rasterizer.SetTexture(m_a);
    m_rasterizer.PushState();
    m_rasterizer.DrawTriangle(m_triangle);
    ASSERT_EQ(Handle(m_a), m_device.BoundTexture());

    // Destroying the current texture clears the current state, the pushed state and the device
    // binding, so PopState cannot restore a freed texture.
    m_rasterizer.DestroyTexture(m_a);
    EXPECT_EQ(nullptr, m_rasterizer.GetCurrentState().texture);
    EXPECT_EQ(nullptr, m_device.BoundTexture());
    m_rasterizer.PopState();
    EXPECT_EQ(nullptr, m_rasterizer.GetCurrentState().texture);
    m_rasterizer.DrawTriangle(m_triangle); // would read the freed texture under ASan
    EXPECT_EQ(nullptr, m_device.BoundTexture());
    // Makes a new m_a so that TearDown has a live texture to destroy.
    m_a = m_rasterizer.CreateTexture(8, 8, kTextureColour);
}

TEST_F(D3DRasterizerCore, ARefusedTextureThrowsOnlyFromTriangles)
{
    // Fills the table that turns a result code into its name; the exception message uses that
    // name.
    FillResultCodeNames();
    m_device.m_refusedTexture = Handle(m_a);
    m_device.m_refusal = static_cast<int>(0x887602D0u);
    m_rasterizer.SetTexture(m_a);
    // A polygon draw does not throw when the device refuses the texture; DrawTriangle throws
    // cQVParamException with the failing call and the code's name.
    EXPECT_NO_THROW(m_rasterizer.DrawPolygon(m_triangle, 4));
    try {
        m_rasterizer.DrawTriangle(m_triangle);
        FAIL() << "no exception";
    } catch (const cQVParamException& e) {
        EXPECT_STREQ("SetTexture D3DERR_TEXTURE_NO_SUPPORT", e.GetMessage());
    }
}

TEST_F(D3DRasterizerCore, QuadsAreTwoTrianglesAndPolygonsFitTheBuffer)
{
    // A quad is drawn as two three-vertex triangles, and the null texture is sent only once.
    m_rasterizer.DrawQuad(m_triangle);
    // No texture yet: the device is told once that it holds none.
    EXPECT_EQ((std::vector<std::string>{"SetTexture null", "DrawPrimitive 4 x3", "DrawPrimitive 4 x3"}),
              m_device.m_calls);
    // The second is (1, 2, 3), half a pixel up and to the left.
    EXPECT_FLOAT_EQ(9.5f, m_device.m_lastVertices[0].sx);
    EXPECT_FLOAT_EQ(9.5f, m_device.m_lastVertices[2].sy);

    // Both kPolygonVertices + 1 and 2 vertices fall outside what DrawPolygon accepts and send
    // nothing; exactly kPolygonVertices is drawn in one call, which the expected "x1000" ties to
    // 1000.
    std::vector<cQVVertex> many(cQVD3DRasterizerCore::kPolygonVertices + 1, m_triangle[0]);
    m_device.m_calls.clear();
    m_rasterizer.DrawPolygon(many.data(), static_cast<int>(many.size()));
    m_rasterizer.DrawPolygon(many.data(), 2);
    EXPECT_TRUE(m_device.m_calls.empty());
    m_rasterizer.DrawPolygon(many.data(), cQVD3DRasterizerCore::kPolygonVertices);
    EXPECT_EQ(std::vector<std::string>{"DrawPrimitive 6 x1000"}, m_device.m_calls);
}

TEST_F(D3DRasterizerCore, DepthAndFilterStatesReachTheDeviceOthersAreOnlyStored)
{
    // Depth test and depth write map to ZEnable and ZWriteEnable, and bilinear on then off sends
    // the filters as 2 then 1. Cull and fog send nothing, but GetRenderState still reports them.
    m_rasterizer.SetRenderState(kRenderDepthTest, true);
    m_rasterizer.SetRenderState(kRenderDepthWrite, true);
    m_rasterizer.SetRenderState(kRenderBilinear, true);
    m_rasterizer.SetRenderState(kRenderBilinear, false);
    m_rasterizer.SetRenderState(kRenderCull, true);
    m_rasterizer.SetRenderState(kRenderFog, true);
    const std::vector<std::string> expected = {"ZEnable=1",   "ZWriteEnable=1", "MagFilter=2",
                                               "MinFilter=2", "MagFilter=1",    "MinFilter=1"};
    EXPECT_EQ(expected, m_device.m_calls);
    EXPECT_TRUE(m_rasterizer.GetRenderState(kRenderCull));
}

TEST(D3DRasterizerCoreWithoutDevice, DrawsNothingAndThrowsNothing)
{
    cTestD3DRasterizer rasterizer;
    cIQVRasterizer::cIQVTexture* texture = rasterizer.CreateTexture(32, 32, kTextureColour);
    rasterizer.SetTexture(texture);
    rasterizer.SetBlendMode(T, V, V, kBlendModulate);
    const cQVVertex v[3];
    // With no device, draws do nothing and do not throw.
    EXPECT_NO_THROW(rasterizer.DrawTriangle(v));
    cRecordingD3DDevice device;
    rasterizer.UseDevice(&device);
    rasterizer.DrawTriangle(v);
    // A texture made before any device existed is bound at the first draw after UseDevice.
    EXPECT_EQ(static_cast<cQVD3DRasterizerCore::cQVDeviceTexture*>(texture)->GetDeviceTexture(),
              device.BoundTexture());
    rasterizer.DestroyTexture(texture);
}

// The surface's lock and unlock come right after the texture's own entries,
// and what the rasterizer needs after them.
TEST(D3DDeviceTextureSlots, FollowTheTexturesOwn)
{
    using Texture = cQVD3DRasterizerCore::cQVDeviceTexture;
    EXPECT_SLOT(7, Texture::GetFormat);
    EXPECT_SLOT(8, Texture::LockTextureSurface);
    EXPECT_SLOT(9, Texture::UnlockTextureSurface);
    EXPECT_SLOT(10, Texture::GetDeviceTexture);
    EXPECT_SLOT(11, Texture::IsColourKeyed);
}

} // namespace
