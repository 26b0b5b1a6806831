/*
 * Exercises the rasterizer's coverage and span rules on the fixture's board. It covers the
 * half-open fill convention, shared fan edges, line ends and clipping, vertices that must drop a
 * primitive, slivers whose values would overflow, and bit-for-bit agreement between the narrower
 * span paths and the general one. Most cases draw with a constant white combine and count
 * non-black pixels over the whole back buffer, so a stray write anywhere fails them.
 */
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "GlideBoardFixture.h"
#include "drivers/glide2x/core/GlideBoard.h"

namespace {

using cGlideRasterTest = cGlideBoardTest;

int CountNonZero(const std::vector<std::uint16_t>& pixels)
{
    int count = 0;
    for (std::uint16_t p : pixels)
        count += p != 0;
    return count;
}

TEST_F(cGlideRasterTest, AQuadFromIntegerCornersFillsTheHalfOpenRectangle)
{
    guColorCombineFunction(GR_COLORCOMBINE_CCRGB);
    grConstantColorValue(0xFFFFFFFF);
    // Integer corners give 4 x 3 = 12 pixels, x 10 to 13 and y 20 to 22, with the right and bottom
    // edges left out.
    DrawRect(10, 20, 14, 23);
    const std::vector<std::uint16_t> pixels = ReadAll();
    EXPECT_EQ(12, CountNonZero(pixels));
    for (int y = 20; y < 23; ++y)
        for (int x = 10; x < 14; ++x)
            EXPECT_EQ(0xFFFF, pixels[y * 640 + x]) << x << "," << y;

    // Centres on the left and top edges are inside, on the right and bottom
    // ones outside.
    grBufferClear(0, 0, 0xFFFF);
    // Pixel centres lie at +0.5. Across x 10.5 to 12.5 only the centres 10.5 and 11.5 are inside,
    // and across y 20.5 to 21.5 only 20.5 is, leaving (10, 20) and (11, 20).
    DrawRect(10.5f, 20.5f, 12.5f, 21.5f);
    EXPECT_EQ(2, CountNonZero(ReadAll()));
    EXPECT_EQ(0xFFFF, Pixel(10, 20));
    EXPECT_EQ(0xFFFF, Pixel(11, 20));
}

// Random fans whose triangles share edges, drawn with additive blending of a
// small colour: a pixel written twice would show the double value.
TEST_F(cGlideRasterTest, FansSharingEdgesWriteEachCoveredPixelOnce)
{
    // The fixed seed gives the same 40 fans on each run, and the coordinate range reaches past
    // every edge of the buffer, so some fans are clipped.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> coordinate(-40.0f, 680.0f);
    guColorCombineFunction(GR_COLORCOMBINE_CCRGB);
    // Red 8 drops to one 5-bit step, 0x0800. Adding it twice would give two steps, which the
    // per-pixel check rejects.
    grConstantColorValue(0x00000008); // red 8: one step of 5 bits
    grAlphaBlendFunction(GR_BLEND_ONE, GR_BLEND_ONE, GR_BLEND_ONE, GR_BLEND_ZERO);
    for (int fan = 0; fan < 40; ++fan) {
        grBufferClear(0, 0, 0xFFFF);
        // A convex fan around a centre: points on a circle in angle order.
        const float cx = coordinate(random), cy = coordinate(random) * 0.7f;
        // The radius ranges from -5 to 175, and count gives 3 to 11 rim points, with the loop
        // adding one more point at angle 2 pi.
        const float radius = 5.0f + coordinate(random) / 4.0f;
        std::vector<GrVertex> v;
        v.push_back(Vertex(cx, cy));
        const int count = 3 + fan % 9;
        for (int i = 0; i <= count; ++i) {
            const float angle = 6.2831853f * i / count;
            // Snapped to 1/16 like the scene's vertices, and some to whole pixels.
            float x = std::round((cx + radius * std::cos(angle)) * 16.0f) / 16.0f;
            float y = std::round((cy + radius * std::sin(angle)) * 16.0f) / 16.0f;
            if (i % 3 == 0) {
                x = std::round(x);
                y = std::round(y);
            }
            v.push_back(Vertex(x, y));
        }
        // The closing rim point is replaced by the first one, so the fan closes on exactly that
        // vertex and not on a separately rounded copy at cos(2 pi).
        v.back() = v[1];
        grDrawPolygonVertexList(static_cast<int>(v.size()), v.data());
        for (std::uint16_t p : ReadAll())
            ASSERT_TRUE(p == 0 || p == Rgb565(8, 0, 0)) << "fan " << fan << " pixel " << p;
    }
}

TEST_F(cGlideRasterTest, LinesCoverBothEndsAndClipToTheBuffer)
{
    guColorCombineFunction(GR_COLORCOMBINE_CCRGB);
    grConstantColorValue(0xFFFFFFFF);
    // The ends (10.2, 5.7) and (13.9, 5.1) fall in pixels (10, 5) and (13, 5), and all four pixels
    // from x 10 to 13 of row 5 must be drawn.
    GrVertex a = Vertex(10.2f, 5.7f), b = Vertex(13.9f, 5.1f);
    grDrawLine(&a, &b);
    EXPECT_EQ(4, CountNonZero(ReadAll()));
    EXPECT_EQ(0xFFFF, Pixel(10, 5));
    EXPECT_EQ(0xFFFF, Pixel(13, 5));

    // A diagonal from outside the buffer to outside: only inside pixels, on
    // the diagonal.
    grBufferClear(0, 0, 0xFFFF);
    // With slope 1 from (-9.5, 465.5), the line is at y = 475.5 + i when x = i + 0.5, so only i =
    // 0 to 4 lie inside the buffer.
    a = Vertex(-9.5f, 465.5f);
    b = Vertex(30.5f, 505.5f);
    grDrawLine(&a, &b);
    const std::vector<std::uint16_t> pixels = ReadAll();
    EXPECT_EQ(5, CountNonZero(pixels));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(0xFFFF, pixels[(475 + i) * 640 + i]);

    // A single point.
    grBufferClear(0, 0, 0xFFFF);
    a = b = Vertex(639.9f, 479.9f);
    grDrawLine(&a, &b);
    EXPECT_EQ(0xFFFF, Pixel(639, 479));
}

TEST_F(cGlideRasterTest, AVertexWithNonFiniteOrNonPositiveValuesDropsItsPrimitive)
{
    guColorCombineFunction(GR_COLORCOMBINE_CCRGB);
    grConstantColorValue(0xFFFFFFFF);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct sCase
    {
        float x, y, oow;
    } cases[] = {{nan, 0, 1}, {0, inf, 1}, {0, 0, nan}, {0, 0, 0}, {0, 0, -1}, {40000, 0, 1}};
    for (const sCase& c : cases) {
        const GrVertex bad = Vertex(c.x, c.y, c.oow), b = Vertex(100, 0), d = Vertex(0, 100);
        grDrawTriangle(&bad, &b, &d);
        grDrawLine(&bad, &b);
        EXPECT_EQ(0, CountNonZero(ReadAll()));
    }
}

// A triangle that is nearly a line, from far off the buffer into it, with
// one value steep across it: set-up carries the values from the first
// vertex's pixel thousands of pixels to the spans. Every vertex is white,
// opaque and nearest, or beyond: every pixel the sliver covers shows white at
// the nearest depth, the same pixels as the sliver drawn flat.
TEST_F(cGlideRasterTest, ASliverFromFarOffTheBufferWithASteepValueDrawsItClamped)
{
    struct sCase
    {
        const char* name;
        int combine;
        int alphaSource; // -1: no blending
        int filter;
        void (*steepen)(GrVertex&);
    } cases[] = {
        {"depth", GR_COLORCOMBINE_ITRGB, -1, GR_TEXTUREFILTER_POINT_SAMPLED, [](GrVertex& v) { v.oow = 1.0e7f; }},
        {"colour", GR_COLORCOMBINE_ITRGB, -1, GR_TEXTUREFILTER_POINT_SAMPLED,
         [](GrVertex& v) { v.r = v.g = v.b = 1.0e9f; }},
        {"alpha", GR_COLORCOMBINE_ITRGB, GR_ALPHASOURCE_ITERATED_ALPHA, GR_TEXTUREFILTER_POINT_SAMPLED,
         [](GrVertex& v) { v.a = 1.0e9f; }},
        {"texel, point sampled", GR_COLORCOMBINE_DECAL_TEXTURE, -1, GR_TEXTUREFILTER_POINT_SAMPLED,
         [](GrVertex& v) { v.tmuvtx[0].sow = v.tmuvtx[0].tow = 1.0e9f; }},
        {"texel, bilinear", GR_COLORCOMBINE_DECAL_TEXTURE, -1, GR_TEXTUREFILTER_BILINEAR,
         [](GrVertex& v) { v.tmuvtx[0].sow = v.tmuvtx[0].tow = 1.0e9f; }},
    };
    std::vector<std::uint16_t> white(8 * 8, 0xFFFF);
    GrTexInfo info = TextureInfo(8, 8, GR_TEXFMT_RGB_565, white.data());
    UseTexture(0, info);
    grDepthBufferMode(GR_DEPTHBUFFER_WBUFFER);
    grDepthBufferFunction(GR_CMP_LESS);
    grDepthMask(FXTRUE);
    // Vertex a starts 20 000 pixels off the buffer, and b and flat are 2 pixels apart, so the
    // triangle is a thin wedge ending at (600, 600).
    const GrVertex a = Vertex(-20000, -20000), b = Vertex(600, 600);
    const GrVertex flat = Vertex(600, 602);
    for (const sCase& c : cases) {
        guColorCombineFunction(c.combine);
        guAlphaSource(c.alphaSource < 0 ? GR_ALPHASOURCE_CC_ALPHA : c.alphaSource);
        if (c.alphaSource >= 0)
            grAlphaBlendFunction(GR_BLEND_SRC_ALPHA, GR_BLEND_ONE_MINUS_SRC_ALPHA, GR_BLEND_ONE, GR_BLEND_ZERO);
        else
            grAlphaBlendFunction(GR_BLEND_ONE, GR_BLEND_ZERO, GR_BLEND_ONE, GR_BLEND_ZERO);
        grTexFilterMode(GR_TMU0, c.filter, c.filter);
        grBufferClear(0, 0, 0xFFFF);
        grDrawTriangle(&a, &b, &flat);
        const std::vector<std::uint16_t> covered = ReadAll();
        // More than 400 covered pixels shows that the sliver reaches the buffer before the steep
        // draw is compared.
        ASSERT_GT(CountNonZero(covered), 400) << c.name;

        grBufferClear(0, 0, 0xFFFF);
        GrVertex steep = flat;
        c.steepen(steep);
        // Only the third vertex changes. A 1/w of 1e7 lies beyond the nearest depth, and colour,
        // alpha or texture coordinates of 1e9 lie far beyond white, so clamping must reproduce the
        // flat picture exactly.
        grDrawTriangle(&a, &b, &steep);
        EXPECT_EQ(covered, ReadAll()) << c.name;
        const cGlideFrameBuffers::tBuffer depth = cGlideBoard::Get().Buffers().Depth();
        // Every covered pixel must hold depth 0, read directly from the board's depth buffer.
        for (int i = 0; i < 640 * 480; ++i) {
            if (covered[i]) {
                ASSERT_EQ(0, depth.pixels[i]) << c.name << " at " << i % 640 << "," << i / 640;
            }
        }
    }
}

// The narrower span paths (no per-pixel division, no depth, no blending,
// no fog, untextured) must give what the general path gives.
TEST_F(cGlideRasterTest, FastPathsEqualTheGeneralPathBitForBit)
{
    // Seed 11 makes the 150 rounds of random state repeatable, and the random texels make a
    // wrongly sampled texel likely to show.
    std::mt19937 random(11);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::vector<std::uint16_t> texels(64 * 32);
    for (std::uint16_t& t : texels)
        t = static_cast<std::uint16_t>(random());
    GrTexInfo info = TextureInfo(64, 32, GR_TEXFMT_RGB_565, texels.data());
    UseTexture(0, info);
    grFogTable(std::vector<GrFog_t>(GR_FOG_TABLE_SIZE, 0).data());

    for (int round = 0; round < 150; ++round) {
        const int combine = static_cast<int>(random() % 8);
        guColorCombineFunction(combine);
        guAlphaSource(static_cast<int>(random() % 3));
        grConstantColorValue(static_cast<GrColor_t>(random()));
        grChromakeyMode(random() % 2 ? GR_CHROMAKEY_ENABLE : GR_CHROMAKEY_DISABLE);
        grChromakeyValue(static_cast<GrColor_t>(random()));
        grTexFilterMode(GR_TMU0, random() % 2, random() % 2);
        grDepthBufferMode(random() % 2 ? GR_DEPTHBUFFER_WBUFFER : GR_DEPTHBUFFER_DISABLE);
        grDepthMask(random() % 2);
        grFogMode(random() % 4 == 0 ? GR_FOG_WITH_TABLE : GR_FOG_DISABLE);
        GrFog_t table[GR_FOG_TABLE_SIZE];
        for (GrFog_t& f : table)
            f = static_cast<GrFog_t>(random());
        grFogTable(table);
        const int factors[] = {GR_BLEND_ONE, GR_BLEND_ZERO, GR_BLEND_SRC_ALPHA, GR_BLEND_ONE_MINUS_SRC_ALPHA};
        grAlphaBlendFunction(factors[random() % 4], factors[random() % 4], GR_BLEND_ONE, GR_BLEND_ZERO);
        // Equal 1/w at all three vertices makes the triangle affine, so the spans without
        // per-pixel division can apply.
        bool sameW = random() % 2;
        // A third of the rounds white and opaque, affine, point sampled, with
        // neither depth nor fog: the spans that copy texels.
        const bool white = random() % 3 == 0;
        // White rounds narrow the state to what a texel-copying span allows. Alpha blending stays
        // optional, and the constant is white in about three rounds of four.
        if (white) {
            const int keeping[] = {GR_COLORCOMBINE_DECAL_TEXTURE, GR_COLORCOMBINE_TEXTURE_TIMES_ITRGB,
                                   GR_COLORCOMBINE_TEXTURE_TIMES_CCRGB};
            guColorCombineFunction(keeping[random() % 3]);
            grConstantColorValue(random() % 4 ? 0xFFFFFFFF : static_cast<GrColor_t>(random()));
            grTexFilterMode(GR_TMU0, GR_TEXTUREFILTER_POINT_SAMPLED, GR_TEXTUREFILTER_POINT_SAMPLED);
            grDepthBufferMode(GR_DEPTHBUFFER_DISABLE);
            grFogMode(GR_FOG_DISABLE);
            if (random() % 2)
                grAlphaBlendFunction(GR_BLEND_SRC_ALPHA, GR_BLEND_ONE_MINUS_SRC_ALPHA, GR_BLEND_ONE, GR_BLEND_ZERO);
            sameW = true;
        }
        GrVertex v[3];
        for (GrVertex& vertex : v) {
            // Vertices span -30 to 670 by -20 to 500, so they reach past the buffer and exercise
            // clipping. s and t run from -300 to 300.
            const float oow = sameW ? 0.25f : 0.05f + unit(random);
            vertex = Vertex(unit(random) * 700 - 30, unit(random) * 520 - 20, oow, unit(random) * 600 - 300,
                            unit(random) * 600 - 300, white ? 0xFFFFFFFF : static_cast<std::uint32_t>(random()));
        }
        // Colour and depth are not cleared between rounds, so blends and depth tests meet the
        // results of earlier rounds. Both buffers are saved here so the general path can start
        // from the same state.
        std::vector<std::uint16_t> before = ReadAll();
        std::vector<std::uint16_t> depthBefore(640 * 480);
        cGlideFrameBuffers::tBuffer depth = cGlideBoard::Get().Buffers().Depth();
        std::copy(depth.pixels, depth.pixels + 640 * 480, depthBefore.begin());

        // The first draw allows the narrower paths. Colour and depth are then restored, and the
        // same triangle and line are drawn with the general path only, and the two results must
        // match bit for bit.
        cGlideBoard::Get().Converter().SetGeneralPathOnly(false);
        grDrawTriangle(&v[0], &v[1], &v[2]);
        grDrawLine(&v[0], &v[2]);
        const std::vector<std::uint16_t> fast = ReadAll();
        const std::vector<std::uint16_t> fastDepth(depth.pixels, depth.pixels + 640 * 480);

        grLfbWriteRegion(GR_BUFFER_BACKBUFFER, 0, 0, GR_LFB_SRC_FMT_565, 640, 480, 1280, before.data());
        std::copy(depthBefore.begin(), depthBefore.end(), depth.pixels);
        cGlideBoard::Get().Converter().SetGeneralPathOnly(true);
        grDrawTriangle(&v[0], &v[1], &v[2]);
        grDrawLine(&v[0], &v[2]);
        // Fast paths are allowed again before the assertions, so an assertion's early return
        // cannot skip this step.
        cGlideBoard::Get().Converter().SetGeneralPathOnly(false);
        ASSERT_EQ(ReadAll(), fast) << "round " << round;
        ASSERT_EQ(std::vector<std::uint16_t>(depth.pixels, depth.pixels + 640 * 480), fastDepth) << "round " << round;
    }
}

} // namespace
