/*
 * Checks the emulated Glide 2.x board's texturing through the cGlideBoardTest fixture. Each test
 * fills texels in memory and describes them with TextureInfo. It downloads and selects them with
 * UseTexture, draws with DrawRect or grDrawPolygonVertexList, and reads the back buffer with Pixel
 * or grLfbReadRegion. A decal colour combine makes each drawn pixel equal its texel, so pixels can
 * be compared with texels directly. The board is shared state: texture memory keeps earlier
 * downloads, so the order of downloads in a test decides what is drawn.
 */
#include <vector>

#include "GlideBoardFixture.h"

namespace {

using cGlideTextureTest = cGlideBoardTest;

// Texels numbered by position, which 5-6-5 expansion and output keep.
std::vector<std::uint16_t> Numbered(int width, int height)
{
    // Each texel holds x + 64 * y + 1, so no texel is 0. Texel (3, 2) holds 132. Values stay
    // distinct while width is at most 64.
    std::vector<std::uint16_t> texels(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            texels[y * width + x] = static_cast<std::uint16_t>(x + 64 * y + 1);
    return texels;
}

void ExpectTexelsAt(int x0, int y0, int width, int height, const std::vector<std::uint16_t>& texels, int texWidth)
{
    std::vector<std::uint16_t> pixels(static_cast<std::size_t>(width) * height);
    // The stride is width * 2 bytes because each pixel is 16 bits.
    grLfbReadRegion(GR_BUFFER_BACKBUFFER, x0, y0, width, height, width * 2, pixels.data());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            ASSERT_EQ(texels[y * texWidth + x], pixels[y * width + x]) << x << "," << y;
}

TEST_F(cGlideTextureTest, TexelCoordinatesScaleTheLargeSideTo256AndWrapNegativeValuesToo)
{
    guColorCombineFunction(GR_COLORCOMBINE_DECAL_TEXTURE);
    struct sCase
    {
        int width, height;
        float sMax, tMax;
    } cases[] = {{64, 16, 256, 64}, {16, 64, 64, 256}, {8, 8, 256, 256}};
    for (const sCase& c : cases) {
        // 0xFFFF is above every numbered texel here; the largest is 1024 for 64 x 16. An undrawn
        // pixel therefore cannot match.
        grBufferClear(0, 0, 0xFFFF);
        std::vector<std::uint16_t> texels = Numbered(c.width, c.height);
        GrTexInfo info = TextureInfo(c.width, c.height, GR_TEXFMT_RGB_565, texels.data());
        UseTexture(0x1000, info);
        DrawRect(0, 0, c.width, c.height, 0xFFFFFFFF, 1.0f, 0, 0, c.sMax, c.tMax);
        ExpectTexelsAt(0, 0, c.width, c.height, texels, c.width);
        // One whole turn below zero on both axes, at another 1/w.
        DrawRect(100, 100, 100 + c.width, 100 + c.height, 0xFFFFFFFF, 0.25f, -c.sMax, -c.tMax, 0, 0);
        ExpectTexelsAt(100, 100, c.width, c.height, texels, c.width);
    }
    // -1 is the last texel.
    std::vector<std::uint16_t> texels = Numbered(8, 8);
    GrTexInfo info = TextureInfo(8, 8, GR_TEXFMT_RGB_565, texels.data());
    UseTexture(0, info);
    // At 32 units per texel, -32 is one texel before 0 on each axis. It wraps to index 7, so the
    // pixel shows texel (7, 7).
    DrawRect(200, 200, 201, 201, 0xFFFFFFFF, 1.0f, -32, -32, -32, -32);
    EXPECT_EQ(texels[7 * 8 + 7], Pixel(200, 200));
}

TEST_F(cGlideTextureTest, PerspectiveCoordinatesFollowOneOverW)
{
    // A quad whose right edge lies twice as far: the texel at the middle of
    // the screen is a third of the way across, not half.
    guColorCombineFunction(GR_COLORCOMBINE_DECAL_TEXTURE);
    std::vector<std::uint16_t> texels = Numbered(64, 64);
    GrTexInfo info = TextureInfo(64, 64, GR_TEXFMT_RGB_565, texels.data());
    UseTexture(0, info);
    // With 1/w of 1 on the left and 0.5 on the right, the middle pixel averages s/w to (0 + 256 *
    // 0.5) / 2 = 64 and 1/w to 0.75. That gives s = 85.3 of 256, about texel 21.
    const GrVertex v[4] = {Vertex(0, 0, 1.0f, 0, 0), Vertex(60, 0, 0.5f, 256, 0), Vertex(60, 60, 0.5f, 256, 256),
                           Vertex(0, 60, 1.0f, 0, 256)};
    grDrawPolygonVertexList(4, v);
    const std::uint16_t middle = Pixel(30, 30);
    // This recovers x from Numbered's encoding; 64 / 3 truncates to 21, and the tolerance is 1.
    const int texelX = (middle - 1) % 64;
    EXPECT_NEAR(64 / 3, texelX, 1);
}

TEST_F(cGlideTextureTest, AlphaTexelsGiveTheirValueAsGreyAndAlpha)
{
    std::vector<std::uint8_t> texels(8 * 8, 0x80);
    GrTexInfo info = TextureInfo(8, 8, GR_TEXFMT_ALPHA_8, texels.data());
    UseTexture(0, info);
    guColorCombineFunction(GR_COLORCOMBINE_DECAL_TEXTURE);
    DrawRect(0, 0, 8, 8, 0xFFFFFFFF, 1.0f, 0, 0, 256, 256);
    // The alpha value 0x80 shows as 0x80 in all three channels.
    EXPECT_EQ(Rgb565(0x80, 0x80, 0x80), Pixel(2, 2));
    // Its alpha blends a white constant over black by half.
    guColorCombineFunction(GR_COLORCOMBINE_CCRGB);
    grConstantColorValue(0xFFFFFFFF);
    guAlphaSource(GR_ALPHASOURCE_TEXTURE_ALPHA);
    // Standard source-alpha blending: the texture's 0x80 alpha takes about half of the white
    // constant.
    grAlphaBlendFunction(GR_BLEND_SRC_ALPHA, GR_BLEND_ONE_MINUS_SRC_ALPHA, GR_BLEND_ONE, GR_BLEND_ZERO);
    DrawRect(20, 0, 28, 8, 0xFFFFFFFF, 1.0f, 0, 0, 256, 256);
    EXPECT_EQ(Rgb565(0x80, 0x80, 0x80), Pixel(22, 2));
}

TEST_F(cGlideTextureTest, TwoTexturesAtOneAddressShowTheLaterDownload)
{
    guColorCombineFunction(GR_COLORCOMBINE_DECAL_TEXTURE);
    std::vector<std::uint16_t> first(16 * 16, 0x1111), second(16 * 16, 0x2222);
    GrTexInfo a = TextureInfo(16, 16, GR_TEXFMT_RGB_565, first.data());
    GrTexInfo b = TextureInfo(16, 16, GR_TEXFMT_RGB_565, second.data());
    // a is downloaded at 0x800 and selected; b is then downloaded over the same bytes while a's
    // description stays selected.
    UseTexture(0x800, a);
    grTexDownloadMipMap(GR_TMU0, 0x800, GR_MIPMAPLEVELMASK_BOTH, &b);
    // At 16 units per texel, s and t of 64 cover 4 texels, one per pixel.
    DrawRect(0, 0, 4, 4, 0xFFFFFFFF, 1.0f, 0, 0, 64, 64);
    EXPECT_EQ(0x2222, Pixel(1, 1));
    // Half of b over the second half of a: a's top rows still show a.
    UseTexture(0x4000, a);
    // The offset is 256 bytes, half of a 512-byte 16 x 16 565 texture, or 8 rows of 32 bytes. b's
    // first 8 rows overwrite a's rows 8 to 15.
    grTexDownloadMipMap(GR_TMU0, 0x4000 + 16 * 16, GR_MIPMAPLEVELMASK_BOTH, &b);
    DrawRect(0, 0, 16, 16, 0xFFFFFFFF, 1.0f, 0, 0, 256, 256);
    EXPECT_EQ(0x1111, Pixel(0, 0));
    EXPECT_EQ(0x2222, Pixel(0, 15));
}

TEST_F(cGlideTextureTest, DownloadsAndSourcesStayInsideTextureMemory)
{
    grGlideShutdown();
    // The board is reopened with 64 KB of texture memory, so the end of memory is easy to reach.
    OpenBoard(64 * 1024);
    EXPECT_EQ(0u, grTexMinAddress(GR_TMU0));
    EXPECT_EQ(64u * 1024, grTexMaxAddress(GR_TMU0));
    guColorCombineFunction(GR_COLORCOMBINE_DECAL_TEXTURE);
    std::vector<std::uint16_t> texels(128 * 128, 0x3333);
    GrTexInfo info = TextureInfo(128, 128, GR_TEXFMT_RGB_565, texels.data());
    // This is one 128 x 128 level at 2 bytes per texel, so the description carries a single level.
    ASSERT_EQ(32u * 1024, grTexCalcMemRequired(info.smallLod, info.largeLod, info.aspectRatio, info.format));

    // 48 KB + 32 KB passes the end: nothing is written, the source is refused.
    UseTexture(48 * 1024, info);
    DrawRect(0, 0, 4, 4, 0xFFFFFFFF, 1.0f, 0, 0, 256, 256);
    EXPECT_EQ(0, Pixel(1, 1));
    // The snapshot is taken after the refused attempt, so the next check counts only the fitting
    // download.
    Glide2xCounters counters;
    glide2xGetCounters(&counters);
    const std::uint32_t downloads = counters.downloads;
    // Exactly up to the end fits.
    UseTexture(32 * 1024, info);
    DrawRect(0, 0, 4, 4, 0xFFFFFFFF, 1.0f, 0, 0, 256, 256);
    EXPECT_EQ(0x3333, Pixel(1, 1));
    glide2xGetCounters(&counters);
    EXPECT_EQ(downloads + 1, counters.downloads);
    // A 16-bit texture at an odd address is refused.
    UseTexture(1, info);
    DrawRect(0, 0, 4, 4, 0xFFFFFFFF, 1.0f, 0, 0, 256, 256);
    EXPECT_EQ(0, Pixel(1, 1));
}

TEST(GlideTextureSize, IsTheTexelBytesOfEachLevelRoundedUpTo8)
{
    // 256 * 256 * 2 = 131072; 64 * 16 * 2 = 2048; 16 * 64 * 1 = 1024.
    EXPECT_EQ(131072u, grTexCalcMemRequired(GR_LOD_256, GR_LOD_256, GR_ASPECT_1x1, GR_TEXFMT_RGB_565));
    EXPECT_EQ(2048u, grTexCalcMemRequired(GR_LOD_64, GR_LOD_64, GR_ASPECT_4x1, GR_TEXFMT_RGB_565));
    EXPECT_EQ(1024u, grTexCalcMemRequired(GR_LOD_64, GR_LOD_64, GR_ASPECT_1x4, GR_TEXFMT_ALPHA_8));
    // One 1-byte texel rounds up to 8.
    EXPECT_EQ(8u, grTexCalcMemRequired(GR_LOD_1, GR_LOD_1, GR_ASPECT_1x1, GR_TEXFMT_ALPHA_8));
    // Levels 16 down to 2 at 2 bytes per texel: 512, 128, 32, then 2 * 2 * 2 = 8. The small LOD is
    // passed first.
    EXPECT_EQ(512u + 128 + 32 + 8, grTexCalcMemRequired(GR_LOD_2, GR_LOD_16, GR_ASPECT_1x1, GR_TEXFMT_RGB_565));
    EXPECT_EQ(0u, grTexCalcMemRequired(GR_LOD_16, GR_LOD_16, GR_ASPECT_1x1, 7));
}

} // namespace
