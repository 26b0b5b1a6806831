/*
 * Tests the software rasterizer template at 8-, 16- and 32-bit pixel sizes by drawing into an
 * in-memory target and reading the pixels back. The checks cover how scenes lock the target, row
 * pitch, which blend modes fill from the texture, culling, destroying the current texture, colour
 * keys, and loading a 24-bit BMP as a texture. Most tests use a fixture that sets a 40 x 30 5-6-5
 * display, gives the rasterizer a padded target, and creates a 16 x 16 texture of 0x1234 that the
 * fixture's destructor destroys. The display format is set through free functions, so each test
 * sets it before drawing or loading.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "drivers/ddraw/QVSoftwareRasterizer.h"
#include "platform/QVParamException.h"
#include "platform/core/QVDisplayFormat.h"
#include "platform/core/QVDriverState.h"
#include "tests/support/MemoryFactory.h"

namespace {

// A back buffer in memory whose rows are wider than the display; it counts
// its locks and refuses to be drawn into while unlocked.
template <class tPixel>
class cMemoryTarget : public cIQVRenderTarget, public cIQVPitchedRenderTarget
{
public:
    // Each row holds five more pixels than the display is wide, so a rasterizer that stepped rows
    // by width instead of pitch would write to the wrong places: for width 40 a row holds 45
    // pixels.
    cMemoryTarget(int width, int height)
        : m_stride(width + 5), m_width(width), m_height(height), m_pixels(static_cast<std::size_t>(m_stride) * height)
    {
    }
    void* Lock() override
    {
        // m_locks counts every Lock ever made, while m_depth counts those not yet unlocked; the
        // scene test reads both.
        ++m_locks;
        ++m_depth;
        return m_pixels.data();
    }
    void Unlock() override { --m_depth; }
    // The pitch is in bytes, so the fixture's 16-bit target reports 45 * 2 = 90.
    int GetLockedPitch() override { return m_stride * static_cast<int>(sizeof(tPixel)); }

    // Rows are addressed by stride, not by width, matching where a correct rasterizer writes.
    tPixel At(int x, int y) const { return m_pixels[static_cast<std::size_t>(y) * m_stride + x]; }
    // Padding pixels are counted too, so a write that lands in the five extra columns still shows
    // up.
    int CountSet() const
    {
        int count = 0;
        for (tPixel p : m_pixels)
            count += p != 0;
        return count;
    }
    void Clear() { m_pixels.assign(m_pixels.size(), 0); }

    int m_locks = 0;
    int m_depth = 0;

private:
    int m_stride;
    int m_width;
    int m_height;
    std::vector<tPixel> m_pixels;
};

cQVVertex At(float x, float y, float u = 0, float v = 0, u32 colour = 0)
{
    return cQVVertex(x, y, 0, 1, u, v, colour);
}

// With these masks red sits in the top five bits, green in the middle six and blue in the low
// five.
void Use565Display(int width, int height)
{
    SetDisplaySize(width, height);
    SetBitsPerPixel(16);
    SetPixelMasks(0xF800, 0x07E0, 0x001F);
}

// Writes width * height texels straight from the locked pointer, with no pitch between rows.
template <class tPixel>
cIQVRasterizer::cIQVTexture* MakeFilledTexture(cIQVRasterizer& rasterizer, int width, int height, tPixel value)
{
    cIQVRasterizer::cIQVTexture* texture = rasterizer.CreateTexture(width, height, kTextureColour);
    tPixel* texels = static_cast<tPixel*>(texture->Lock());
    for (int i = 0; i < width * height; ++i)
        texels[i] = value;
    texture->Unlock();
    return texture;
}

struct SoftwareRasterizerTest : ::testing::Test
{
    // The display format and render target are set before the texture is created, so the texture
    // is made under the 5-6-5 format.
    SoftwareRasterizerTest() : target(40, 30)
    {
        Use565Display(40, 30);
        rasterizer.SetRenderTarget(&target);
        texture = MakeFilledTexture<unsigned short>(rasterizer, 16, 16, 0x1234);
    }
    ~SoftwareRasterizerTest() override { rasterizer.DestroyTexture(texture); }

    cMemoryTarget<unsigned short> target;
    cQVSoftwareRasterizerT<unsigned short> rasterizer;
    cIQVRasterizer::cIQVTexture* texture;
};

TEST_F(SoftwareRasterizerTest, EverySceneLocksTheTargetOnceWithOrWithoutTexture)
{
    // A second BeginScene inside a scene is expected neither to lock again nor to change the lock
    // depth.
    rasterizer.BeginScene();
    rasterizer.BeginScene();
    EXPECT_EQ(1, target.m_locks);
    EXPECT_EQ(1, target.m_depth);
    rasterizer.EndScene();
    rasterizer.EndScene();
    EXPECT_EQ(0, target.m_depth);

    // No texture current: a line in a scene still reaches the locked target.
    rasterizer.SetTexture(nullptr);
    rasterizer.BeginScene();
    // Only the first vertex carries a colour: 0xFF000000 is full red in bits 24-31, which the test
    // expects as 0xF800 at (4, 5) on the line.
    const cQVVertex line[2] = {At(0, 5, 0, 0, 0xFF000000u), At(10, 5)};
    rasterizer.DrawLine(line);
    rasterizer.SetPixel(3, 7, 0x0F0F);
    rasterizer.EndScene();
    // The second scene is the second lock, whether or not a texture is set.
    EXPECT_EQ(2, target.m_locks);
    EXPECT_EQ(0xF800, target.At(4, 5)) << "red from bits 24-31 packed as a 5-6-5 pixel";
    EXPECT_EQ(0x0F0F, target.At(3, 7));

    // Outside a scene nothing is written: there is no lock to write through.
    target.Clear();
    // The same calls as in the scene, now with no lock held, are expected to leave every pixel at
    // zero.
    rasterizer.DrawLine(line);
    rasterizer.SetPixel(3, 7, 1);
    EXPECT_EQ(0, target.CountSet());
}

TEST_F(SoftwareRasterizerTest, RowsLieAtThePitchTheTargetReports)
{
    rasterizer.SetTexture(texture);
    rasterizer.BeginScene();
    // Texture coordinates equal the positions, so each pixel takes one texel; an 8 x 4 quad must
    // set exactly 32 pixels, all 0x1234, and none in the padding.
    const cQVVertex quad[4] = {At(0, 0, 0, 0), At(0, 4, 0, 4), At(8, 0, 8, 0), At(8, 4, 8, 4)};
    rasterizer.DrawQuad(quad);
    rasterizer.EndScene();
    EXPECT_EQ(32, target.CountSet());
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(0x1234, target.At(x, y));
}

// In the table the drawn flag follows the source that the mode takes. Source A draws only when A
// is the texture, source B only when B is, and modulate and alpha blend follow A. For example,
// vertex A with texture B under source B draws, while texture A with vertex B under source B does
// not.
TEST_F(SoftwareRasterizerTest, BlendModesWithoutTextureSourceDrawNoTexturedFill)
{
    rasterizer.SetTexture(texture);
    const cQVVertex v[3] = {At(0, 0, 0, 0), At(10, 0, 10, 0), At(0, 10, 0, 10)};
    struct sCase
    {
        int sourceA, sourceB, mode;
        bool drawn;
    };
    const sCase cases[] = {
        {kSourceVertex, kSourceVertex, kBlendSourceA, false},   {kSourceConstant, kSourceTexture, kBlendSourceA, false},
        {kSourceVertex, kSourceTexture, kBlendSourceB, true},   {kSourceTexture, kSourceVertex, kBlendSourceB, false},
        {kSourceTexture, kSourceVertex, kBlendModulate, true},  {kSourceVertex, kSourceVertex, kBlendAlphaBlend, false},
        {kSourceTexture, kSourceVertex, kBlendAlphaBlend, true}, {kSourceTexture, kSourceConstant, kBlendSourceA, true},
    };
    for (const sCase& c : cases) {
        target.Clear();
        // Every listed combination is accepted; only whether a textured fill appears differs.
        EXPECT_TRUE(rasterizer.SetBlendMode(c.sourceA, c.sourceB, kSourceVertex, c.mode));
        rasterizer.BeginScene();
        // A case counts as drawn if either the triangle or the fan writes a pixel.
        rasterizer.DrawTriangle(v);
        rasterizer.DrawPolygon(v, 3);
        rasterizer.EndScene();
        EXPECT_EQ(c.drawn, target.CountSet() > 0) << c.sourceA << " " << c.sourceB << " " << c.mode;
    }

    // The flag follows the saved state back.
    rasterizer.SetBlendMode(kSourceTexture, kSourceVertex, kSourceVertex, kBlendAlphaBlend);
    // The state saved here holds the texture-sourced alpha blend, and PopState must bring back its
    // drawing behaviour, so the triangle fills.
    rasterizer.PushState();
    rasterizer.SetBlendMode(kSourceVertex, kSourceVertex, kSourceVertex, kBlendSourceA);
    rasterizer.PopState();
    target.Clear();
    rasterizer.BeginScene();
    rasterizer.DrawTriangle(v);
    rasterizer.EndScene();
    EXPECT_GT(target.CountSet(), 0);
}

TEST_F(SoftwareRasterizerTest, QuadCullingDependsOnItsVertexOrder)
{
    rasterizer.SetTexture(texture);
    rasterizer.SetRenderState(kRenderCull, true);
    // The vertex order that draws fills a 10 x 10 block, which gives the 100 pixels checked below.
    const cQVVertex drawn[4] = {At(0, 0), At(0, 10), At(10, 0), At(10, 10)};
    const cQVVertex culled[4] = {At(0, 0), At(10, 0), At(0, 10), At(10, 10)};
    rasterizer.BeginScene();
    rasterizer.DrawQuad(culled);
    // Checked while the scene is still open, since the target is plain memory.
    EXPECT_EQ(0, target.CountSet());
    rasterizer.DrawQuad(drawn);
    rasterizer.EndScene();
    EXPECT_EQ(100, target.CountSet());

    // A fan of fewer than three vertices draws nothing; a triangle still culls.
    target.Clear();
    rasterizer.BeginScene();
    // A count of 2 is below the three vertices a fan needs.
    rasterizer.DrawPolygon(drawn, 2);
    const cQVVertex counter[3] = {At(0, 0), At(0, 10), At(10, 0)};
    // These three vertices are the first three of the drawn quad, yet the triangle is expected to
    // be culled: triangles and quads do not treat the same order alike.
    rasterizer.DrawTriangle(counter);
    rasterizer.EndScene();
    EXPECT_EQ(0, target.CountSet());
}

TEST_F(SoftwareRasterizerTest, DestroyingTheCurrentTextureStopsDrawingFromIt)
{
    cIQVRasterizer::cIQVTexture* other = MakeFilledTexture<unsigned short>(rasterizer, 8, 8, 7);
    rasterizer.SetTexture(other);
    rasterizer.PushState();
    // The texture is both current and held in the pushed state when destroyed; destroying null
    // must also be accepted.
    rasterizer.DestroyTexture(other);
    rasterizer.DestroyTexture(nullptr);
    // A saved state that kept the texture would bring it back: the draws
    // below would read freed texels.
    rasterizer.PopState();
    rasterizer.BeginScene();
    const cQVVertex v[3] = {At(0, 0), At(10, 0), At(0, 10)};
    rasterizer.DrawTriangle(v);
    // Neither the triangle nor the sprite may draw, which shows the popped state came back without
    // the destroyed texture.
    rasterizer.DrawSprite(v);
    rasterizer.EndScene();
    EXPECT_EQ(0, target.CountSet());
}

TEST_F(SoftwareRasterizerTest, KeySetOnTheTextureTakesEffectAtTheNextScene)
{
    cIQVRasterizer::cIQVTexture* keyed = MakeFilledTexture<unsigned short>(rasterizer, 8, 8, 0);
    // Every texel is 0 except texel 1, so with key 0 only texel 1 is opaque.
    static_cast<unsigned short*>(keyed->Lock())[1] = 0x4321;
    rasterizer.SetTexture(keyed);
    // The key is set after SetTexture and before BeginScene, and the test expects the scene to use
    // it.
    keyed->SetColorKey(true, 0);
    rasterizer.BeginScene();
    // Pixel (0, 0) is set first; texel 0 is the key, so the triangle leaves 0x7777 there.
    rasterizer.SetPixel(0, 0, 0x7777);
    const cQVVertex v[3] = {At(0, 0, 0, 0), At(8, 0, 8, 0), At(0, 8, 0, 8)};
    rasterizer.DrawTriangle(v);
    rasterizer.EndScene();
    EXPECT_EQ(0x7777, target.At(0, 0)) << "a key texel is transparent";
    EXPECT_EQ(0x4321, target.At(1, 0));
    rasterizer.DestroyTexture(keyed);
}

TEST(SoftwareRasterizerDepths, LineColoursAndPixelValuesFollowThePixelSize)
{
    Use565Display(8, 8);
    // The channels sit from the top byte down as red, blue, green, alpha, so each pixel size shows
    // a different result.
    const u32 colour = 0x11FF8022u; // red 0x11, blue 0xFF, green 0x80, alpha 0x22
    const cQVVertex line[2] = {At(0, 0, 0, 0, colour), At(4, 0)};

    cMemoryTarget<unsigned char> target8(8, 8);
    cQVSoftwareRasterizerT<unsigned char> r8;
    r8.SetRenderTarget(&target8);
    r8.BeginScene();
    r8.DrawLine(line);
    r8.SetPixel(1, 1, 0x1234);
    r8.EndScene();
    // The 8-bit target gets the low byte of the colour, and SetPixel keeps the low byte of 0x1234.
    EXPECT_EQ(0x22, target8.At(2, 0));
    EXPECT_EQ(0x34, target8.At(1, 1));

    cMemoryTarget<unsigned short> target16(8, 8);
    cQVSoftwareRasterizerT<unsigned short> r16;
    r16.SetRenderTarget(&target16);
    r16.BeginScene();
    r16.DrawLine(line);
    r16.SetPixel(1, 1, 0x12345678);
    r16.EndScene();
    // The 16-bit target gets the value PackColor gives for the red, green and blue bytes with
    // alpha 255, and SetPixel keeps the low 16 bits.
    EXPECT_EQ(PackColor(0x11, 0x80, 0xFF, 255), target16.At(2, 0));
    EXPECT_EQ(0x5678, target16.At(1, 1));

    cMemoryTarget<u32> target32(8, 8);
    cQVSoftwareRasterizerT<u32> r32;
    r32.SetRenderTarget(&target32);
    r32.BeginScene();
    r32.DrawLine(line);
    r32.SetPixel(1, 1, 0x12345678);
    r32.EndScene();
    // The 32-bit target keeps both the vertex colour and the SetPixel value unchanged.
    EXPECT_EQ(colour, target32.At(2, 0));
    EXPECT_EQ(0x12345678u, target32.At(1, 1));
}

// A 24-bit BMP of 3 x 2 pixels, bottom row first, rows padded to 12 bytes.
tBytes TwentyFourBitBmp()
{
    // The 54 bytes are the 14-byte file header plus the 40-byte info header; pixel data starts at
    // offset 54.
    tBytes file(54, 0);
    file[0] = 'B';
    file[1] = 'M';
    // The info header size, width and height are written as 4-byte fields at offsets 14, 18 and
    // 22; planes go at 26 and bit count at 28.
    const unsigned header[] = {40, 3, 2};
    std::memcpy(&file[14], &header[0], 4);
    std::memcpy(&file[18], &header[1], 4);
    std::memcpy(&file[22], &header[2], 4);
    file[10] = 54;
    file[26] = 1;
    file[28] = 24;
    // Pixels are stored blue, green, red, and 3 pixels of 3 bytes are 9 bytes, padded to 12.
    const unsigned char rows[2][12] = {
        {255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0},       // bottom: blue, green, red
        {255, 255, 255, 0, 0, 0, 8, 4, 8, 0, 0, 0},       // top: white, black, (8, 4, 8)
    };
    for (const auto& row : rows)
        file.insert(file.end(), row, row + 12);
    return file;
}

TEST(SoftwareRasterizerFiles, TextureFromFileHoldsTheImageInDisplayPixels)
{
    Use565Display(64, 64);
    cMemoryFactory factory;
    // The texture is read through a factory that serves this file from memory, swapped into
    // gDriverFactory for the test.
    factory.m_files.files["bmp\\tex.bmp"] = TwentyFourBitBmp();
    cIQVPlatformFactory* previous = gDriverFactory;
    gDriverFactory = &factory;

    cQVSoftwareRasterizerT<unsigned short> rasterizer;
    cIQVRasterizer::cIQVTexture* texture = rasterizer.CreateTextureFromFile("bmp\\tex.bmp", kTextureAlpha);
    ASSERT_NE(nullptr, texture);
    EXPECT_EQ(3, texture->GetWidth());
    EXPECT_EQ(2, texture->GetHeight());
    // The pitch is 3 texels of 2 bytes with no padding, and the requested alpha format is kept.
    EXPECT_EQ(6, texture->GetPitch());
    EXPECT_EQ(kTextureAlpha, texture->GetFormat());
    const unsigned short* texels = static_cast<const unsigned short*>(texture->Lock());
    // Rows come out top first. (8, 4, 8) packs as red 8 >> 3 = 1 at bit 11, green 4 >> 2 = 1 at
    // bit 5 and blue 8 >> 3 = 1, giving 0x0821.
    const unsigned short expected[] = {0xFFFF, 0x0000, 0x0821, 0x001F, 0x07E0, 0xF800};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(expected[i], texels[i]) << i;
    rasterizer.DestroyTexture(texture);
    // Every stream the factory opened must be closed by now.
    EXPECT_EQ(0, factory.m_liveStreams);

    // A missing file is expected to throw cQVParamException rather than return null.
    EXPECT_THROW(rasterizer.CreateTextureFromFile("bmp\\missing.bmp", kTextureColour), cQVParamException);
    gDriverFactory = previous;
}

} // namespace
