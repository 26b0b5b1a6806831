/*
 * Checks single pixels through the colour combine, alpha blending, chroma key and table fog, then
 * checks depth ordering and fog indexing. Each pixel case downloads a flat 8 x 8 texture, writes
 * white at (3, 3), sets one combination of state, draws an 8 x 8 quad with kVertexColour and
 * kConstant, and compares (3, 3). Both sides are truncated to 5-6-5, so the expectations are
 * checked only down to the dropped low bits.
 */
#include <vector>

#include "GlideBoardFixture.h"

namespace {

using cGlidePipelineTest = cGlideBoardTest;

// A flat 8 x 8 texture of one texel that expands to (132, 130, 66).
const std::uint16_t kTexel = (16 << 11) | (32 << 5) | 8;
// Each 5-6-5 field of kTexel widens by bit replication: 16 becomes (16 << 3) | (16 >> 2) = 132.
// The key is that colour in ABGR with red in the low byte: 0x84, 0x82, 0x42.
const std::uint32_t kTexelKey = 0x00428284;
const std::uint32_t kVertexColour = 0x4032C864; // (100, 200, 50), alpha 64
const std::uint32_t kConstant = 0x80402010;     // (16, 32, 64), alpha 128

struct sPixelCase
{
    const char* name;
    int combine;
    int alphaSource; // -1: no blending
    bool chroma;
    std::uint32_t key;
    int fogAmount; // -1: no fog
    int r, g, b;   // expected before 5-6-5
};

// The listed values match channel products over 255, for example texture x iterated red 132 x 100
// / 255 = 51.8, listed as 52. Sums and differences clamp, so 130 + 200 gives 255 and 130 - 200
// gives 0. Constant alpha 128 over white gives red 16 x 128 / 255 + 127 = 135. Half-way fog gives
// green 200 x 127 / 255 = 99.6, listed as 100.
const sPixelCase kCases[] = {
    {"zero", GR_COLORCOMBINE_ZERO, -1, false, 0, -1, 0, 0, 0},
    {"constant", GR_COLORCOMBINE_CCRGB, -1, false, 0, -1, 16, 32, 64},
    {"iterated", GR_COLORCOMBINE_ITRGB, -1, false, 0, -1, 100, 200, 50},
    {"decal", GR_COLORCOMBINE_DECAL_TEXTURE, -1, false, 0, -1, 132, 130, 66},
    {"texture x constant", GR_COLORCOMBINE_TEXTURE_TIMES_CCRGB, -1, false, 0, -1, 8, 16, 17},
    {"texture x iterated", GR_COLORCOMBINE_TEXTURE_TIMES_ITRGB, -1, false, 0, -1, 52, 102, 13},
    {"texture + iterated", GR_COLORCOMBINE_TEXTURE_ADD_ITRGB, -1, false, 0, -1, 232, 255, 116},
    {"texture - iterated", GR_COLORCOMBINE_TEXTURE_SUB_ITRGB, -1, false, 0, -1, 32, 0, 16},
    // Over white, blended by the chosen alpha.
    {"constant alpha", GR_COLORCOMBINE_CCRGB, GR_ALPHASOURCE_CC_ALPHA, false, 0, -1, 135, 143, 159},
    {"iterated alpha", GR_COLORCOMBINE_CCRGB, GR_ALPHASOURCE_ITERATED_ALPHA, false, 0, -1, 195, 199, 207},
    {"texture alpha", GR_COLORCOMBINE_CCRGB, GR_ALPHASOURCE_TEXTURE_ALPHA, false, 0, -1, 16, 32, 64},
    // The key matches the texel: the white below stays.
    {"keyed texel", GR_COLORCOMBINE_DECAL_TEXTURE, -1, true, kTexelKey, -1, 255, 255, 255},
    {"keyed, other key", GR_COLORCOMBINE_DECAL_TEXTURE, -1, true, 0x00000000, -1, 132, 130, 66},
    {"keyed, untextured fill", GR_COLORCOMBINE_CCRGB, -1, true, kTexelKey, -1, 16, 32, 64},
    // Half-way fog towards red.
    {"fog", GR_COLORCOMBINE_ITRGB, -1, false, 0, 128, 178, 100, 25},
};

class cGlidePixelCaseTest : public cGlideBoardTest, public ::testing::WithParamInterface<sPixelCase>
{
};

TEST_P(cGlidePixelCaseTest, GivesThePixel)
{
    const sPixelCase& c = GetParam();
    std::vector<std::uint16_t> texels(64, kTexel);
    GrTexInfo info = TextureInfo(8, 8, GR_TEXFMT_RGB_565, texels.data());
    UseTexture(0, info);
    const std::uint16_t white = 0xFFFF;
    grLfbWriteRegion(GR_BUFFER_BACKBUFFER, 3, 3, GR_LFB_SRC_FMT_565, 1, 1, 2, &white);

    guColorCombineFunction(c.combine);
    grConstantColorValue(kConstant);
    if (c.alphaSource >= 0) {
        guAlphaSource(c.alphaSource);
        grAlphaBlendFunction(GR_BLEND_SRC_ALPHA, GR_BLEND_ONE_MINUS_SRC_ALPHA, GR_BLEND_ONE, GR_BLEND_ZERO);
    }
    grChromakeyMode(c.chroma ? GR_CHROMAKEY_ENABLE : GR_CHROMAKEY_DISABLE);
    grChromakeyValue(c.key);
    if (c.fogAmount >= 0) {
        grFogMode(GR_FOG_WITH_TABLE);
        grFogTable(std::vector<GrFog_t>(GR_FOG_TABLE_SIZE, static_cast<GrFog_t>(c.fogAmount)).data());
        grFogColorValue(0x000000FF);
    }
    DrawRect(0, 0, 8, 8, kVertexColour, 1.0f, 0, 0, 256, 256);
    EXPECT_EQ(Rgb565(c.r, c.g, c.b), Pixel(3, 3)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, cGlidePixelCaseTest, ::testing::ValuesIn(kCases));

TEST_F(cGlidePipelineTest, TheWBufferKeepsTheNearerPixelInEitherOrder)
{
    grDepthBufferMode(GR_DEPTHBUFFER_WBUFFER);
    grDepthBufferFunction(GR_CMP_LESS);
    grDepthMask(FXTRUE);
    guColorCombineFunction(GR_COLORCOMBINE_ITRGB);
    // oow is 1/w, so the near quad sits at w = 2 and the far one at w = 200. Red (0xFF0000FF in
    // ABGR) must win in both draw orders.
    const float nearW = 1.0f / 2.0f, farW = 1.0f / 200.0f;
    DrawRect(0, 0, 4, 4, 0xFF0000FF, nearW);
    DrawRect(0, 0, 4, 4, 0xFF00FF00, farW);
    EXPECT_EQ(Rgb565(255, 0, 0), Pixel(1, 1));
    grBufferClear(0, 0, 0xFFFF);
    DrawRect(0, 0, 4, 4, 0xFF00FF00, farW);
    DrawRect(0, 0, 4, 4, 0xFF0000FF, nearW);
    EXPECT_EQ(Rgb565(255, 0, 0), Pixel(1, 1));

    // Depth writes off: the far one drawn last still passes against the
    // cleared buffer.
    grBufferClear(0, 0, 0xFFFF);
    grDepthMask(FXFALSE);
    DrawRect(0, 0, 4, 4, 0xFF0000FF, nearW);
    DrawRect(0, 0, 4, 4, 0xFF00FF00, farW);
    EXPECT_EQ(Rgb565(0, 255, 0), Pixel(1, 1));
}

TEST_F(cGlidePipelineTest, TheFogIndexIsFourTimesLog2OfW)
{
    GrFog_t ramp[GR_FOG_TABLE_SIZE];
    for (int i = 0; i < GR_FOG_TABLE_SIZE; ++i)
        ramp[i] = static_cast<GrFog_t>(i * 4);
    grFogMode(GR_FOG_WITH_TABLE);
    grFogTable(ramp);
    grFogColorValue(0x00FFFFFF);
    guColorCombineFunction(GR_COLORCOMBINE_ZERO);
    // The index is 4 x log2(w), so w = 16 gives index 16, whose ramp entry is 64, and white fog
    // over a zero combine reads (64, 64, 64). w = 0.5 gives -4, which clamps to entry 0.
    DrawRect(0, 0, 2, 2, 0xFFFFFFFF, 1.0f / 16.0f); // index 16
    EXPECT_EQ(Rgb565(64, 64, 64), Pixel(0, 0));
    DrawRect(0, 0, 2, 2, 0xFFFFFFFF, 1.0f / 0.5f); // below the table: entry 0
    EXPECT_EQ(0, Pixel(0, 0));

    // The linear table: nothing at or before near, everything from far on.
    GrFog_t table[GR_FOG_TABLE_SIZE];
    // Entry i stands for w = 2 to the power i / 4, so entries 14, 15 and 16 fall before near 12,
    // between near and far, and after far 14.
    guFogGenerateLinear(table, 12.0f, 14.0f);
    EXPECT_EQ(0, table[14]);  // w 11.3
    EXPECT_EQ(255, table[16]); // w 16
    EXPECT_GT(table[15], 0);   // w 13.45
    EXPECT_LT(table[15], 255);
}

} // namespace
