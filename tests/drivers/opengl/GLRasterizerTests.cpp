/*
 * Checks glowplex's OpenGL rasterizer and window against GLFixture's recording device. Each test
 * drives Rasterizer() or m_window, then inspects what m_gl recorded: the call strings, enabled
 * capabilities, the env mode, bound texture names, uploaded images and the vertices of the last
 * primitive. The GLRasterizer fixture adds one fan, m_fan, with a different w, texel coordinate
 * and colour at each corner. Tests read back those per-vertex transformations. Several tests check
 * that state set for a polygon survives 2-D drawing, lines, uploads and texture destruction.
 */
#include <vector>

#include "tests/drivers/opengl/GLFixture.h"

namespace {

// Short names keep the case table below readable.
const int T = kSourceTexture, C = kSourceConstant, V = kSourceVertex;

// glowplex's packed colours: red, green, blue, alpha from the low byte up.
u32 Packed(u32 red, u32 green, u32 blue, u32 alpha)
{
    // Packed(1, 2, 3, 4) is 0x04030201.
    return red | green << 8 | blue << 16 | alpha << 24;
}

class GLRasterizer : public GLFixture
{
protected:
    GLRasterizer()
    {
        // The corners form a 20 x 20 square with u, v spanning a 16 x 8 texture. The 4th argument
        // is w: the tests expect x, y and z multiplied by it. Vertex 1's colour (0, 255, 0, 128)
        // is the one read back when vertex colour is sent.
        m_fan[0] = cQVVertex(10, 20, 0.5f, 2, 0, 0, Packed(255, 0, 0, 255));
        m_fan[1] = cQVVertex(30, 20, 0.25f, 1, 16, 0, Packed(0, 255, 0, 128));
        m_fan[2] = cQVVertex(30, 40, 0.5f, 4, 16, 8, Packed(0, 0, 255, 0));
        m_fan[3] = cQVVertex(10, 40, 0.5f, 1, 0, 8, Packed(9, 9, 9, 9));
    }

    std::vector<int> SentColour(size_t vertex) const
    {
        // at() throws when the primitive has fewer vertices, rather than reading past the end.
        const unsigned char* c = m_gl.m_lastPrimitive.at(vertex).colour;
        return {c[0], c[1], c[2], c[3]};
    }

    cQVVertex m_fan[4];
};

TEST_F(GLRasterizer, BlendModesSetTexturingEnvironmentBlendingAndColourSource)
{
    // kAsSetTextureLeftIt means texturing stays on from SetTexture and the env mode is not
    // written.
    enum eTexturing { kOff, kReplace, kModulate, kAsSetTextureLeftIt };
    struct sCase
    {
        int sourceA, sourceB, alphaSource, mode;
        eTexturing texturing;
        bool blend;
        bool constant; // every vertex in the constant colour
    };
    // Source 9 and mode 17 are not named constants. SetBlendMode still returns true for them and
    // leaves texturing as SetTexture left it.
    const sCase cases[] = {
        {T, V, V, kBlendSourceA, kReplace, false, false},
        {C, T, T, kBlendSourceA, kOff, false, true},
        {V, T, T, kBlendSourceA, kOff, false, false},
        {9, T, T, kBlendSourceA, kAsSetTextureLeftIt, false, false},
        {V, T, V, kBlendSourceB, kReplace, false, false},
        {T, C, V, kBlendSourceB, kOff, false, true},
        {T, V, V, kBlendModulate, kModulate, false, false},
        {T, C, V, kBlendModulate, kModulate, false, true},
        {C, V, V, kBlendModulate, kOff, false, true},
        {V, V, V, kBlendModulate, kOff, false, false},
        {T, V, V, kBlendAlphaBlend, kModulate, true, false},
        {C, V, V, kBlendAlphaBlend, kOff, true, true},
        {V, V, T, kBlendAlphaBlend, kModulate, true, false},
        {V, V, C, kBlendAlphaBlend, kOff, true, true},
        {T, V, V, kBlendAdd, kAsSetTextureLeftIt, false, false},
        {T, V, V, kBlendSubtract, kAsSetTextureLeftIt, false, false},
        {T, V, V, 17, kAsSetTextureLeftIt, false, false},
    };
    auto* texture = MakeTexture(16, 8);
    for (const sCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sourceA << "," << c.sourceB << "," << c.alphaSource << "," << c.mode);
        // Texturing off, then a texture set and blending on: each case starts
        // alike, on an OpenGL whose state the cache has not seen.
        m_window.GetGL().SetDevice(&m_gl);
        // The primer: alpha blending on, the texture set, and 1, 2, 3, 4 as the constant colour
        // that vertices carry in constant cases.
        Rasterizer().SetBlendMode(V, V, C, kBlendAlphaBlend);
        Rasterizer().SetTexture(texture);
        Rasterizer().SetColor(Packed(1, 2, 3, 4));
        // -1 is a sentinel; any env mode the blend mode writes replaces it.
        m_gl.m_envMode = -1;

        EXPECT_TRUE(Rasterizer().SetBlendMode(c.sourceA, c.sourceB, c.alphaSource, c.mode));
        EXPECT_EQ(c.blend, m_gl.IsEnabled(kGLBlend));
        EXPECT_EQ(c.texturing != kOff, m_gl.IsEnabled(kGLTexture2D));
        if (c.texturing == kReplace || c.texturing == kModulate)
            EXPECT_EQ(c.texturing == kReplace ? kGLReplace : kGLModulate, m_gl.m_envMode);
        else
            EXPECT_EQ(-1, m_gl.m_envMode);

        Rasterizer().DrawPolygon(m_fan, 3);
        ASSERT_EQ(3u, m_gl.m_lastPrimitive.size());
        // Vertex 1 carries either the constant or its own colour, which tells the two apart.
        EXPECT_EQ(c.constant ? std::vector<int>({1, 2, 3, 4}) : std::vector<int>({0, 255, 0, 128}), SentColour(1));
    }
    Rasterizer().DestroyTexture(texture);
}

TEST_F(GLRasterizer, VerticesAreHomogeneousAndTexelsCountFromTheImagesTopRow)
{
    auto* texture = MakeTexture(16, 8);
    Rasterizer().SetTexture(texture);
    Rasterizer().SetBlendMode(T, V, V, kBlendModulate);
    Rasterizer().DrawPolygon(m_fan, 4);
    ASSERT_EQ(4u, m_gl.m_lastPrimitive.size());
    const cRecordingGLDevice::sSentVertex& first = m_gl.m_lastPrimitive[0];
    EXPECT_FLOAT_EQ(20.0f, first.x); // x, y, z times w 2
    EXPECT_FLOAT_EQ(40.0f, first.y);
    EXPECT_FLOAT_EQ(1.0f, first.z);
    EXPECT_FLOAT_EQ(2.0f, first.w);
    // u = 0, v = 0 is the image's top-left texel: t = 1 in bottom-up texels.
    EXPECT_FLOAT_EQ(0.0f, first.s);
    EXPECT_FLOAT_EQ(1.0f, first.t);
    // Vertex 2 has u = 16 of 16 and v = 8 of 8. That gives s = 1 and t = 0 at the bottom-up
    // bottom, and x = 30 * w 4 = 120.
    EXPECT_FLOAT_EQ(1.0f, m_gl.m_lastPrimitive[2].s);
    EXPECT_FLOAT_EQ(0.0f, m_gl.m_lastPrimitive[2].t);
    EXPECT_FLOAT_EQ(120.0f, m_gl.m_lastPrimitive[2].x);
    // Vertex 2's colour goes out unchanged, alpha 0 included.
    EXPECT_EQ(std::vector<int>({0, 0, 255, 0}), SentColour(2));
    Rasterizer().DestroyTexture(texture);
}

TEST_F(GLRasterizer, APolygonAfter2DDrawingFindsItsTextureBlendingAndDepthAgain)
{
    auto* keyed = MakeTexture(16, 8);
    // Colour key 0 on a keyed texture. An alpha test is expected around each polygon that uses it.
    keyed->SetColorKey(true, 0);
    Rasterizer().SetRenderState(kRenderDepthTest, true);
    Rasterizer().SetRenderState(kRenderDepthWrite, false);
    Rasterizer().SetTexture(keyed);
    Rasterizer().SetBlendMode(T, V, T, kBlendAlphaBlend);
    Rasterizer().DrawPolygon(m_fan, 4);

    const int rect[4] = {0, 0, 10, 10};
    const u32 red = 0xFFFF0000u;
    // FillRect is 2-D drawing; it must turn off all five capabilities the polygon used.
    m_window.FillRect(rect, &red, true);
    for (unsigned capability : {kGLTexture2D, kGLBlend, kGLDepthTest, kGLAlphaTest, kGLFog})
        EXPECT_FALSE(m_gl.IsEnabled(capability)) << capability;

    m_gl.m_calls.clear();
    Rasterizer().DrawPolygon(m_fan, 4);
    EXPECT_TRUE(m_gl.IsEnabled(kGLTexture2D));
    EXPECT_EQ(kGLModulate, m_gl.m_envMode);
    EXPECT_TRUE(m_gl.IsEnabled(kGLBlend));
    EXPECT_TRUE(m_gl.IsEnabled(kGLDepthTest));
    // GREATER matches the start state, in which larger depths are nearer.
    EXPECT_EQ(kGLGreater, m_gl.m_depthFunc);
    EXPECT_FALSE(m_gl.m_depthMask);
    EXPECT_EQ(keyed->GetName(), m_gl.m_bound);
    // Keyed texels are dropped while the polygon draws, and only then.
    EXPECT_EQ(1, m_gl.CountCalls("Enable ALPHA_TEST"));
    EXPECT_FALSE(m_gl.IsEnabled(kGLAlphaTest));

    // A rasterizer line turns texturing and blending off; the next polygon
    // turns them on again, and 2-D drawing after the line turns its depth
    // test off.
    Rasterizer().DrawLine(m_fan);
    EXPECT_FALSE(m_gl.IsEnabled(kGLTexture2D));
    Rasterizer().DrawPolygon(m_fan, 3);
    EXPECT_TRUE(m_gl.IsEnabled(kGLTexture2D) && m_gl.IsEnabled(kGLBlend));
    Rasterizer().DrawLine(m_fan);
    m_window.FillRect(rect, &red, true);
    EXPECT_FALSE(m_gl.IsEnabled(kGLDepthTest));
    Rasterizer().DestroyTexture(keyed);
}

TEST_F(GLRasterizer, LinesRunThroughPixelCentresInTheFirstColourWithTheDepthTest)
{
    // Before any render state: InitGLState already chose the depth function.
    Rasterizer().DrawLine(m_fan);
    EXPECT_EQ(kGLGreater, m_gl.m_depthFunc);
    EXPECT_TRUE(m_gl.IsEnabled(kGLDepthTest));
    ASSERT_EQ(2u, m_gl.m_lastPrimitive.size());
    // Lines go through pixel centres: (10 + 0.5) * w 2 = 21 and (20 + 0.5) * 2 = 41. The second
    // end has w = 1, so 30.5.
    EXPECT_FLOAT_EQ(21.0f, m_gl.m_lastPrimitive[0].x); // (10 + 0.5) x 2
    EXPECT_FLOAT_EQ(41.0f, m_gl.m_lastPrimitive[0].y);
    EXPECT_FLOAT_EQ(30.5f, m_gl.m_lastPrimitive[1].x);
    // Both ends take the first vertex's colour.
    EXPECT_EQ(std::vector<int>({255, 0, 0, 255}), SentColour(1));
}

TEST_F(GLRasterizer, DestroyingTheCurrentTextureLeavesNothingPointingAtIt)
{
    auto* keyed = MakeTexture(16, 8);
    keyed->SetColorKey(true, 0);
    const unsigned name = keyed->GetName();
    Rasterizer().SetTexture(keyed);
    // The pushed state holds the current texture, so destruction must clear that copy too.
    Rasterizer().PushState();
    Rasterizer().DestroyTexture(keyed);
    EXPECT_EQ(0u, m_gl.m_liveTextures.count(name));
    EXPECT_FALSE(m_gl.IsEnabled(kGLTexture2D));

    m_gl.m_calls.clear();
    Rasterizer().PopState();
    // After PopState, the draw finds no texture. Nothing is bound and there is no alpha test for
    // the dead key.
    Rasterizer().DrawPolygon(m_fan, 3); // would read the freed texture under ASan
    EXPECT_EQ(0, m_gl.CountCalls("BindTexture"));
    EXPECT_EQ(0, m_gl.CountCalls("Enable ALPHA_TEST"));
    // A null texture is accepted.
    Rasterizer().DestroyTexture(nullptr);
}

TEST_F(GLRasterizer, AnUploadLeavesTheCurrentTextureBound)
{
    auto* current = MakeTexture(16, 8);
    auto* other = MakeTexture(32, 32);
    Rasterizer().SetTexture(current);
    // Lock and Unlock upload other, which binds it for the upload. The current texture must be
    // bound again afterwards.
    other->Lock();
    other->Unlock();
    EXPECT_EQ(current->GetName(), m_gl.m_bound);
    Rasterizer().SetRenderState(kRenderBilinear, true);
    EXPECT_EQ(kGLLinear, m_gl.TextureParameter(current->GetName(), kGLMagFilter));
    EXPECT_EQ(kGLLinear, m_gl.TextureParameter(current->GetName(), kGLMinFilter));
    // -1 means the parameter was never set: bilinear reaches only the bound texture, and other
    // gets it once bound.
    EXPECT_EQ(-1, m_gl.TextureParameter(other->GetName(), kGLMagFilter));
    // Uploads clamp and read whole rows from the start of memory.
    EXPECT_EQ(kGLClamp, m_gl.TextureParameter(other->GetName(), kGLWrapS));
    // 32 is other's width in texels.
    EXPECT_EQ(32, m_gl.m_pixelStore[kGLUnpackRowLength]);
    EXPECT_EQ(0, m_gl.m_pixelStore[kGLUnpackSkipRows]);
    EXPECT_EQ(0, m_gl.m_pixelStore[kGLUnpackSkipPixels]);

    Rasterizer().SetTexture(other);
    EXPECT_EQ(kGLLinear, m_gl.TextureParameter(other->GetName(), kGLMinFilter));
    Rasterizer().SetRenderState(kRenderBilinear, false);
    EXPECT_EQ(kGLNearest, m_gl.TextureParameter(other->GetName(), kGLMagFilter));
    Rasterizer().DestroyTexture(current);
    Rasterizer().DestroyTexture(other);
}

TEST_F(GLRasterizer, AKeyedTextureTurnsItsKeyColourIntoAlphaZero)
{
    auto* texture = MakeTexture(4, 2, Packed(0, 0, 0, 255));
    unsigned char* top = static_cast<unsigned char*>(texture->Lock());
    // Lock returns the top row first. This changes the red byte of texel (0, top) from 0 to 7, so
    // it no longer matches the key.
    top[0] = 7; // one red texel in the top-left corner
    texture->Unlock();
    texture->SetColorKey(true, Packed(0, 0, 0, 255));
    const cRecordingGLDevice::sImage& image = m_gl.m_images.at(texture->GetName());
    // 4 x 2 texels * 4 bytes = 32.
    ASSERT_EQ(32u, image.rgba.size());
    EXPECT_EQ(kGLRgba, image.internalFormat);
    // Memory starts with the bottom row; the top row's first texel is at 16.
    EXPECT_EQ(255, image.rgba[16 + 3]);
    // Byte 16 + 7 is the alpha of the second top texel, which is keyed black. Byte 3 belongs to
    // the first bottom texel, also keyed.
    EXPECT_EQ(0, image.rgba[16 + 7]);
    EXPECT_EQ(0, image.rgba[3]);
    Rasterizer().DestroyTexture(texture);
}

TEST_F(GLRasterizer, QuadsAreTwoTrianglesAndSpritesCopyTexelsOneToOne)
{
    auto* texture = MakeTexture(64, 32);
    Rasterizer().SetTexture(texture);
    Rasterizer().SetBlendMode(T, V, V, kBlendSourceA);
    m_gl.m_calls.clear();
    Rasterizer().DrawQuad(m_fan);
    EXPECT_EQ(2, m_gl.CountCalls("Begin TRIANGLE_FAN"));
    EXPECT_FLOAT_EQ(30.0f, m_gl.m_lastPrimitive[0].x); // (1, 2, 3) comes second

    m_gl.m_calls.clear();
    // Sprite corners: screen (10, 20) to (42, 36), which is 32 x 16 pixels, with the source texel
    // (8, 0) from the first corner only.
    const cQVVertex corners[2] = {cQVVertex(10, 20, 0, 1, 8, 0), cQVVertex(42, 36, 0, 1, 0, 0)};
    Rasterizer().DrawSprite(corners);
    const std::vector<std::string> sprite = {"Enable ALPHA_TEST", "Begin TRIANGLE_FAN", "Color 255 255 255 255",
                                             "End", "Disable ALPHA_TEST"};
    // The alpha test wraps just the fan, and the colour is a single white.
    EXPECT_EQ(sprite, m_gl.m_calls);
    ASSERT_EQ(4u, m_gl.m_lastPrimitive.size());
    // s runs from 8 / 64 = 0.125 to (8 + 32) / 64 = 0.625.
    EXPECT_FLOAT_EQ(0.125f, m_gl.m_lastPrimitive[0].s);
    EXPECT_FLOAT_EQ(0.625f, m_gl.m_lastPrimitive[1].s);
    EXPECT_FLOAT_EQ(0.5f, m_gl.m_lastPrimitive[2].t); // 16 of 32 texels down
    EXPECT_FLOAT_EQ(42.0f, m_gl.m_lastPrimitive[2].x);
    Rasterizer().DestroyTexture(texture);
}

TEST_F(GLRasterizer, BlackoutClearsTheDepthBufferWhateverDepthWriteHolds)
{
    Rasterizer().SetRenderState(kRenderDepthWrite, false);
    m_gl.m_calls.clear();
    m_window.Blackout();
    // The depth clear runs with the depth mask set to 1, and the mask is then restored to false.
    EXPECT_EQ(1, m_gl.CountCalls("Clear COLOR DEPTH(mask 1)"));
    EXPECT_FALSE(m_gl.m_depthMask);
}

TEST_F(GLRasterizer, StartsInAPixelProjectionWithNearerIsLargerDepths)
{
    // A fresh device records Create's whole start sequence; m_gl already saw it and was cleared.
    cRecordingGLDevice fresh;
    m_window.GetGL().SetDevice(&fresh);
    m_window.Create(true);
    const std::vector<std::string> start = {"SetPixelProjection 640x480", "ClearDepth 0", "BlendFunc 770 771",
                                            "AlphaFunc GREATER 0", "DepthFunc GREATER"};
    // The font's lists follow.
    ASSERT_LE(start.size(), fresh.m_calls.size());
    EXPECT_EQ(start, std::vector<std::string>(fresh.m_calls.begin(), fresh.m_calls.begin() + start.size()));
    // m_gl goes back, so the fixture's device is the one in use after the test.
    m_window.GetGL().SetDevice(&m_gl);
}

} // namespace
