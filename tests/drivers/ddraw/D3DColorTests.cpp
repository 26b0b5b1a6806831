/*
 * Checks how driver colours and vertices become Direct3D ones: ToD3DColor reorders packed
 * channels, ToD3DVertex builds a transformed-lit vertex under an sD3DVertexStyle, and
 * MakeD3DSpriteFan turns two corners into a four-vertex fan. Each expected value is computed by
 * hand from the inputs.
 */
#include <gtest/gtest.h>

#include "drivers/ddraw/QVD3DColor.h"

namespace {

// Packed colours of this driver: red in bits 24-31, blue 16-23, green 8-15, alpha 0-7.
u32 Packed(u32 red, u32 green, u32 blue, u32 alpha)
{
    // Example: Packed(255, 128, 0, 255) is 0xFF0080FF.
    return red << 24 | blue << 16 | green << 8 | alpha;
}

TEST(D3DColor, ChannelsMoveToDirect3DOrder)
{
    // The expected 0xFFFF8000 puts alpha in bits 24-31, red in 16-23, green in 8-15 and blue in
    // 0-7, the same layout the shifts in the next test expect.
    EXPECT_EQ(0xFFFF8000u, ToD3DColor(Packed(255, 128, 0, 255)));
    EXPECT_EQ(0x00000000u, ToD3DColor(0));
    EXPECT_EQ(0xFFFFFFFFu, ToD3DColor(0xFFFFFFFFu));
}

TEST(D3DColor, TheUnitRangeRoundTripTruncatesSomeValues)
{
    const struct {
        u32 in, out;
    } cases[] = {{0, 0}, {1, 1}, {33, 32}, {128, 128}, {132, 131}, {255, 255}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.out << 16, ToD3DColor(Packed(c.in, 0, 0, 0))) << "red " << c.in;
        EXPECT_EQ(c.out, ToD3DColor(Packed(0, 0, c.in, 0))) << "blue " << c.in;
        EXPECT_EQ(c.out << 24, ToD3DColor(Packed(0, 0, 0, c.in))) << "alpha " << c.in;
    }
}

TEST(D3DColor, VerticesTakeScreenPositionReciprocalWAndScaledTexels)
{
    const cQVVertex v(10.5f, 20.25f, 0.5f, 4.0f, 16.0f, 8.0f, Packed(255, 0, 0, 255));
    const sD3DVertexStyle textured = {true, 0x12345678u, true, 64.0f, 32.0f, 0.0f};
    const sD3DTLVertex t = ToD3DVertex(v, textured);
    EXPECT_FLOAT_EQ(10.5f, t.sx);
    EXPECT_FLOAT_EQ(20.25f, t.sy);
    EXPECT_FLOAT_EQ(0.5f, t.sz);
    // rhw is 1 / w, so a w of 4 gives 0.25.
    EXPECT_FLOAT_EQ(0.25f, t.rhw);
    EXPECT_EQ(0xFFFF0000u, t.color);
    EXPECT_EQ(0u, t.specular);
    // Texels are divided by the style's texture size: u 16 over 64 and v 8 over 32 both give 0.25.
    EXPECT_FLOAT_EQ(0.25f, t.tu);
    EXPECT_FLOAT_EQ(0.25f, t.tv);

    // With a fill shift the position moves back half a pixel (10.5 to 10.0, 20.25 to 19.75);
    // without texturing the colour is the style's constant and tu and tv are zero.
    const sD3DVertexStyle constantUntextured = {false, 0x12345678u, false, 0.0f, 0.0f, kD3DFillShift};
    const sD3DTLVertex u = ToD3DVertex(v, constantUntextured);
    EXPECT_EQ(0x12345678u, u.color);
    EXPECT_EQ(0.0f, u.tu);
    EXPECT_EQ(0.0f, u.tv);
    EXPECT_FLOAT_EQ(10.0f, u.sx); // half a pixel up and to the left
    EXPECT_FLOAT_EQ(19.75f, u.sy);
}

TEST(D3DColor, SpriteSpansItsScreenSizeInTexels)
{
    cQVVertex corners[2];
    corners[0] = cQVVertex(10, 20, 0, 1, 8, 0);
    corners[1] = cQVVertex(42, 36, 0, 1, 0, 0);
    const sD3DVertexStyle style = {false, 0, true, 64.0f, 64.0f, kD3DFillShift};
    sD3DTLVertex fan[4];
    // The fan starts at the first corner's texel and spans the screen size: 32 pixels wide from u
    // 8 gives (8 + 32) / 64 = 0.625, and 16 pixels high gives 16 / 64 = 0.25; the second corner's
    // texel is not used.
    MakeD3DSpriteFan(corners, style, fan);

    // Texel (8, 0) lands whole on pixel (10, 20): the corners sit half a pixel before it.
    const float expected[4][4] = {{9.5f, 19.5f, 0.125f, 0}, {41.5f, 19.5f, 0.625f, 0}, {41.5f, 35.5f, 0.625f, 0.25f},
                                  {9.5f, 35.5f, 0.125f, 0.25f}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(expected[i][0], fan[i].sx);
        EXPECT_FLOAT_EQ(expected[i][1], fan[i].sy);
        EXPECT_FLOAT_EQ(expected[i][2], fan[i].tu);
        EXPECT_FLOAT_EQ(expected[i][3], fan[i].tv);
        EXPECT_FLOAT_EQ(1.0f, fan[i].sz);
        EXPECT_FLOAT_EQ(1.0f, fan[i].rhw);
        EXPECT_EQ(0xFFFFFFFFu, fan[i].color);
    }
}

TEST(D3DColor, SpriteDrawnRightToLeftStillSpansForwardInTexels)
{
    cQVVertex corners[2];
    corners[0] = cQVVertex(42.9f, 36, 0, 1, 0, 0);
    corners[1] = cQVVertex(10, 20, 0, 1, 0, 0);
    const sD3DVertexStyle style = {false, 0, true, 64.0f, 64.0f, kD3DFillShift};
    sD3DTLVertex fan[4];
    // The span is taken as a magnitude, so the texels still run forward from the first corner's u
    // of 0.
    MakeD3DSpriteFan(corners, style, fan);
    EXPECT_FLOAT_EQ(0.5f, fan[1].tu); // |trunc(10 - 42.9)| = 32 texels
    EXPECT_FLOAT_EQ(0.25f, fan[2].tv);
}

} // namespace
