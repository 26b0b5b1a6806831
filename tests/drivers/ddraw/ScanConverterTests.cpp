/*
 * Tests cQVScanConverterT, which draws textured triangles, lines, sprites and single pixels into a
 * buffer of 16-bit pixels. Each test draws onto a 32 x 24 canvas whose rows carry three padding
 * pixels. The drawn texel values encode their own u and v, so reading them back checks culling,
 * span ends, clipping at display and texture edges, colour keys and the refusal of bad
 * coordinates. Nothing is drawn without a target, and triangles and sprites also need a texture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "drivers/ddraw/QVScanConverter.h"

namespace {

typedef unsigned short tPixel;

// A display-sized block of memory with rows wider than the display, so that
// a rasterizer walking rows by width instead of pitch shows up.
struct sCanvas
{
    // The pitch is in bytes: a 32-wide canvas has a stride of 35 pixels, so its pitch is 70.
    sCanvas(int width, int height, int padding = 3)
        : stride(width + padding), pixels(static_cast<std::size_t>(stride) * height, 0)
    {
        target.pixels = pixels.data();
        target.pitch = stride * static_cast<int>(sizeof(tPixel));
        target.width = width;
        target.height = height;
    }
    // Indexes by stride rather than width, so the padding columns can be read.
    tPixel At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * stride + x]; }
    // Counts every non-zero pixel, padding included, so a count of 0 means nothing was written
    // anywhere.
    int CountSet() const
    {
        int count = 0;
        for (tPixel p : pixels)
            count += p != 0;
        return count;
    }
    // Checks columns width to stride - 1 of every row; any non-zero value there means a row was
    // overrun.
    bool PaddingUntouched() const
    {
        for (int y = 0; y < target.height; ++y)
            for (int x = target.width; x < stride; ++x)
                if (At(x, y) != 0)
                    return false;
        return true;
    }

    int stride;
    std::vector<tPixel> pixels;
    sQVPixelBufferT<tPixel> target;
};

// A texture whose texel at (u, v) is 1 + u + 256 v: never 0, and each texel
// tells where it came from.
struct sTexture
{
    // The rows point into texels, so a test can change one texel through rows and the view will
    // see it.
    sTexture(int w, int h) : width(w), height(h), texels(static_cast<std::size_t>(w) * h), rows(h)
    {
        for (int v = 0; v < h; ++v) {
            rows[v] = &texels[static_cast<std::size_t>(v) * w];
            for (int u = 0; u < w; ++u)
                rows[v][u] = static_cast<tPixel>(1 + u + 256 * v);
        }
    }
    // The view borrows the row pointers and must not outlive this texture; keyed and key are not
    // set here.
    sQVTexelRowsT<tPixel> View() const
    {
        sQVTexelRowsT<tPixel> view;
        view.rows = rows.data();
        view.width = width;
        view.height = height;
        return view;
    }
    // In the 64 x 64 texture the largest value is 1 + 63 + 256 * 63 = 16192, which fits in 16
    // bits, and no value is 0.
    static tPixel Texel(int u, int v) { return static_cast<tPixel>(1 + u + 256 * v); }

    int width, height;
    std::vector<tPixel> texels;
    std::vector<tPixel*> rows;
};

// Only position and texture coordinate vary; the third and fourth arguments are always 0 and 1.
cQVVertex At(float x, float y, float u = 0, float v = 0)
{
    return cQVVertex(x, y, 0, 1, u, v);
}

struct ScanConverterTest : ::testing::Test
{
    // Target and texture are set once here; tests that need others set them again.
    ScanConverterTest() : canvas(32, 24), texture(64, 64)
    {
        scan.SetTarget(canvas.target);
        scan.SetTexture(texture.View());
    }
    sCanvas canvas;
    sTexture texture;
    cQVScanConverterT<tPixel> scan;
};

// Cull mode 1 drops the counter-clockwise triangle and -1 drops the clockwise one. With mode 0,
// the counter-clockwise triangle covers as many pixels as the clockwise one.
TEST_F(ScanConverterTest, CullingKeepsClockwiseAndDropsCounterClockwise)
{
    const cQVVertex clockwise[3] = {At(0, 0), At(10, 0), At(0, 10)};
    const cQVVertex counter[3] = {At(0, 0), At(0, 10), At(10, 0)};
    EXPECT_FALSE((cQVScanConverterT<tPixel>::IsBackFacing(clockwise, 1)));
    EXPECT_TRUE((cQVScanConverterT<tPixel>::IsBackFacing(counter, 1)));
    EXPECT_TRUE((cQVScanConverterT<tPixel>::IsBackFacing(clockwise, -1)));

    scan.DrawTriangle(counter, 1);
    EXPECT_EQ(0, canvas.CountSet());
    scan.DrawTriangle(clockwise, 1);
    EXPECT_GT(canvas.CountSet(), 0);
    const int drawn = canvas.CountSet();
    canvas.pixels.assign(canvas.pixels.size(), 0);
    scan.DrawTriangle(counter, 0);
    EXPECT_EQ(drawn, canvas.CountSet()) << "without culling both faces are drawn alike";
}

TEST_F(ScanConverterTest, RowsAndSpansFollowTheEdgesWithRightEndsExcluded)
{
    // Flat-topped right triangle: row y covers x from 0 to 10 - y, excluded.
    const cQVVertex v[3] = {At(0, 0, 0, 0), At(10, 0, 10, 0), At(0, 10, 0, 10)};
    // Here u and v equal x and y, so each drawn pixel must hold Texel(x, y). Row 3, for example,
    // covers x 0 to 6 and leaves 7 empty.
    scan.DrawTriangle(v, 0);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) {
            const bool inside = y < 10 && x < 10 - y;
            EXPECT_EQ(inside ? sTexture::Texel(x, y) : 0, canvas.At(x, y)) << x << "," << y;
        }
}

TEST_F(ScanConverterTest, TriangleAboveTheDisplayMatchesTheUnclippedOne)
{
    sCanvas tall(32, 60);
    cQVScanConverterT<tPixel> reference;
    reference.SetTarget(tall.target);
    reference.SetTexture(texture.View());
    const cQVVertex whole[3] = {At(2, 0, 0, 0), At(30, 40, 40, 40), At(2, 50, 0, 50)};
    // The same triangle drawn 20 rows lower on a 60-row canvas is the reference. Row y of the
    // clipped drawing must equal row y + 20, so clipping at the top must shift neither the edges
    // nor the texture coordinates.
    reference.DrawTriangle(whole, 0);

    const cQVVertex shifted[3] = {At(2, -20, 0, 0), At(30, 20, 40, 40), At(2, 30, 0, 50)};
    scan.DrawTriangle(shifted, 0);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 32; ++x)
            ASSERT_EQ(tall.At(x, y + 20), canvas.At(x, y)) << x << "," << y;
}

TEST_F(ScanConverterTest, SpansAreClippedAtBothDisplayEdgesWithTheirTexels)
{
    // A rectangle of two triangles from x = -5 to 5 and from 27 to 37 (the
    // display is 32 wide): the visible pixels keep the texels of the
    // unclipped span.
    const cQVVertex left[3] = {At(-5, 0, 0, 0), At(5, 0, 10, 0), At(5, 4, 10, 4)};
    // Along the top row u = x + 5, so pixel 0 holds texel 5 and pixel 5, the excluded right end,
    // stays 0.
    scan.DrawTriangle(left, 0);
    for (int x = 0; x < 5; ++x)
        EXPECT_EQ(sTexture::Texel(x + 5, 0), canvas.At(x, 0)) << x;
    EXPECT_EQ(0, canvas.At(5, 0));

    // Pixels 27 to 31 hold texels 0 to 4 of texture row 8, and the span past 31 must not spill
    // into the padding.
    const cQVVertex right[3] = {At(27, 0, 0, 8), At(37, 0, 10, 8), At(37, 4, 10, 12)};
    scan.DrawTriangle(right, 0);
    for (int x = 27; x < 32; ++x)
        EXPECT_EQ(sTexture::Texel(x - 27, 8), canvas.At(x, 0)) << x;
    EXPECT_TRUE(canvas.PaddingUntouched());
}

TEST_F(ScanConverterTest, TexelsOutsideTheTextureAreNeverRead)
{
    // u runs from -8 to 72 across a 64-texel texture; only the pixels that
    // map inside it are drawn, the rest stay untouched.
    sTexture small(8, 8);
    scan.SetTexture(small.View());
    // Across the top row u = x - 8, and down the left edge v = y - 2. So only pixels with x ≥ 8
    // and y ≥ 2 map inside the 8 x 8 texture, and pixel (8, 2) gets texel (0, 0).
    const cQVVertex v[3] = {At(0, 0, -8, -2), At(20, 0, 12, -2), At(0, 10, -8, 8)};
    scan.DrawTriangle(v, 0);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) {
            const tPixel p = canvas.At(x, y);
            if (p != 0) {
                EXPECT_GE(x, 8);
                EXPECT_GE(y, 2);
            }
        }
    EXPECT_EQ(sTexture::Texel(0, 0), canvas.At(8, 2));
    EXPECT_GT(canvas.CountSet(), 0);
}

TEST_F(ScanConverterTest, KeyedTextureLeavesKeyTexelsTransparentInTriangles)
{
    texture.rows[0][2] = 0;
    sQVTexelRowsT<tPixel> keyed = texture.View();
    keyed.keyed = true;
    keyed.key = 0;
    // Filling with 77 lets an undrawn pixel be told apart from a drawn texel of 0.
    canvas.pixels.assign(canvas.pixels.size(), 77);
    scan.SetTexture(keyed);
    const cQVVertex v[3] = {At(0, 0, 0, 0), At(8, 0, 8, 0), At(0, 8, 0, 8)};
    scan.DrawTriangle(v, 0);
    EXPECT_EQ(77, canvas.At(2, 0)) << "the key texel leaves the target as it was";
    EXPECT_EQ(sTexture::Texel(1, 0), canvas.At(1, 0));
    EXPECT_EQ(sTexture::Texel(3, 0), canvas.At(3, 0));

    // The same view without the keyed flag makes the key texel ordinary again.
    scan.SetTexture(texture.View());
    scan.DrawTriangle(v, 0);
    EXPECT_EQ(0, canvas.At(2, 0)) << "unkeyed, the texel 0 is drawn like any other";
}

TEST_F(ScanConverterTest, NonFiniteAndAbsurdCoordinatesAreRefused)
{
    const float bad[] = {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                         std::numeric_limits<float>::quiet_NaN(), 1e9f, -40000.0f};
    // Each bad value is tried as a triangle, line and sprite position and as a texture coordinate,
    // and not one pixel may be drawn.
    for (float value : bad) {
        const cQVVertex triangle[3] = {At(0, 0), At(value, 0), At(0, 10)};
        scan.DrawTriangle(triangle, 0);
        const cQVVertex line[2] = {At(1, 1), At(value, value)};
        scan.DrawLine(line, 7);
        const cQVVertex sprite[2] = {At(value, 0), At(10, 10)};
        scan.DrawSprite(sprite);
        const cQVVertex texelled[3] = {At(0, 0, value, 0), At(10, 0), At(0, 10)};
        scan.DrawTriangle(texelled, 0);
    }
    EXPECT_EQ(0, canvas.CountSet());
}

TEST_F(ScanConverterTest, NothingIsDrawnWithoutTargetOrTexture)
{
    const cQVVertex v[3] = {At(0, 0), At(10, 0), At(0, 10)};
    scan.ClearTexture();
    scan.DrawTriangle(v, 0);
    scan.DrawSprite(v);
    EXPECT_EQ(0, canvas.CountSet());
    // Without a target, even lines and single pixels draw nothing.
    scan.ClearTarget();
    scan.SetTexture(texture.View());
    scan.DrawTriangle(v, 0);
    scan.DrawLine(v, 5);
    scan.SetPixel(1, 1, 5);
    EXPECT_EQ(0, canvas.CountSet());
}

TEST_F(ScanConverterTest, SpriteCopiesABlockAndMirrorsItBackwards)
{
    // The first vertex gives the top-left pixel and texel (3, 5). The second gives the far corner,
    // which is excluded, so the block is 4 x 2 = 8 pixels.
    const cQVVertex forward[2] = {At(10, 10, 3, 5), At(14, 12)};
    scan.DrawSprite(forward);
    EXPECT_EQ(8, canvas.CountSet());
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(sTexture::Texel(3 + c, 5 + r), canvas.At(10 + c, 10 + r));

    canvas.pixels.assign(canvas.pixels.size(), 0);
    // Starting from the larger corner walks backwards: texel (3 + c, 5 + r) lands at (14 - c, 12 -
    // r), covering x 11 to 14 and y 11 to 12.
    const cQVVertex mirrored[2] = {At(14, 12, 3, 5), At(10, 10)};
    scan.DrawSprite(mirrored);
    EXPECT_EQ(8, canvas.CountSet());
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(sTexture::Texel(3 + c, 5 + r), canvas.At(14 - c, 12 - r));
}

TEST_F(ScanConverterTest, SpriteSkipsTransparentTexelsAndClipsEverywhere)
{
    // The texel at (1, 0) becomes 0, and its pixel must read 0 between two drawn neighbours.
    texture.rows[0][1] = 0;
    const cQVVertex keyed[2] = {At(0, 0, 0, 0), At(3, 1)};
    scan.DrawSprite(keyed);
    EXPECT_EQ(sTexture::Texel(0, 0), canvas.At(0, 0));
    EXPECT_EQ(0, canvas.At(1, 0));
    EXPECT_EQ(sTexture::Texel(2, 0), canvas.At(2, 0));

    struct sCase
    {
        cQVVertex from, to;
        int x, y;    // where the sprite's texel (u0, v0) would land
        int dirX, dirY;
    };
    // Each case gives the pixel where texel (from.u, from.v) would land and the step direction, so
    // every drawn pixel maps back to exactly one texel.
    const sCase cases[] = {
        {At(-3, -2, 10, 10), At(5, 4), -3, -2, 1, 1},         // off the top-left
        {At(29, 21, 10, 10), At(40, 30), 29, 21, 1, 1},       // off the bottom-right
        {At(34, 26, 10, 10), At(28, 20), 34, 26, -1, -1},     // mirrored, starting outside
        {At(2, 2, 60, 62), At(12, 8), 2, 2, 1, 1},             // past the texture's corner
        {At(5, 5, -2, -3), At(9, 9), 5, 5, 1, 1},              // before the texture's corner
    };
    for (const sCase& c : cases) {
        // A fresh canvas for each case keeps earlier sprites out of the check.
        sCanvas fresh(32, 24);
        scan.SetTarget(fresh.target);
        const cQVVertex v[2] = {c.from, c.to};
        scan.DrawSprite(v);
        EXPECT_TRUE(fresh.PaddingUntouched());
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 32; ++x) {
                const tPixel p = fresh.At(x, y);
                if (p == 0)
                    continue;
                const int u = static_cast<int>(c.from.u) + (x - c.x) * c.dirX;
                const int v = static_cast<int>(c.from.v) + (y - c.y) * c.dirY;
                // Every drawn pixel must come from inside the 64 x 64 texture. The case starting
                // at u 60 spans 10 pixels, but only u 60 to 63 may appear.
                ASSERT_TRUE(u >= 0 && u < 64 && v >= 0 && v < 64) << x << "," << y;
                ASSERT_EQ(sTexture::Texel(u, v), p) << x << "," << y;
            }
    }
}

TEST_F(ScanConverterTest, LineFromOriginToThreeFourPlotsTruncatedSteps)
{
    // In the 16.16 walk the next test spells out, length 5 gives steps of 39321 and 52428. So i =
    // 0 to 4 plots (0, 0), (0, 0), (1, 1), (1, 2) and (2, 3), and the end point is never reached.
    const cQVVertex v[2] = {At(0, 0), At(3, 4)};
    scan.DrawLine(v, 9);
    const int expected[][2] = {{0, 0}, {1, 1}, {1, 2}, {2, 3}};
    EXPECT_EQ(4, canvas.CountSet()) << "the first two points share (0, 0); the end point is left out";
    for (const auto& p : expected)
        EXPECT_EQ(9, canvas.At(p[0], p[1]));
    EXPECT_EQ(0, canvas.At(3, 4));

    const cQVVertex dot[2] = {At(5, 5), At(5.9f, 5.5f)};
    scan.DrawLine(dot, 9);
    EXPECT_EQ(4, canvas.CountSet()) << "a line of length 0 draws nothing";
}

TEST_F(ScanConverterTest, LineCrossingTheDisplayPlotsOnlyItsVisiblePoints)
{
    // From far left and above, through the display, to far right and below:
    // the visible points are the ones the unclipped walk would plot.
    const cQVVertex v[2] = {At(-3000, -2000), At(3000, 2000)};
    scan.DrawLine(v, 4);
    EXPECT_TRUE(canvas.PaddingUntouched());
    // The length truncates sqrt(52000000) to 7211, which gives steps of 54530 in x and 36353 in y,
    // in 16.16.
    const std::int64_t length = static_cast<std::int64_t>(std::sqrt(6000.0 * 6000.0 + 4000.0 * 4000.0));
    const std::int64_t sx = 6000LL * 65536 / length, sy = 4000LL * 65536 / length;
    int expected = 0;
    for (std::int64_t i = 0; i < length; ++i) {
        const std::int64_t x = (-3000LL * 65536 + i * sx) >> 16, y = (-2000LL * 65536 + i * sy) >> 16;
        if (x >= 0 && x < 32 && y >= 0 && y < 24) {
            EXPECT_EQ(4, canvas.At(static_cast<int>(x), static_cast<int>(y)));
            ++expected;
        }
    }
    EXPECT_GT(expected, 0);
    // Several steps can land on the same pixel, so the canvas holds at most as many set pixels as
    // the visible steps counted.
    EXPECT_LE(canvas.CountSet(), expected);
}

TEST_F(ScanConverterTest, SetPixelWritesOnlyInsideTheDisplay)
{
    // Each of these four calls is one pixel past an edge: x -1 and 32, then y 24 and -1.
    scan.SetPixel(-1, 0, 3);
    scan.SetPixel(32, 0, 3);
    scan.SetPixel(0, 24, 3);
    scan.SetPixel(0, -1, 3);
    EXPECT_EQ(0, canvas.CountSet());
    // (31, 23) is the last pixel inside the 32 x 24 display.
    scan.SetPixel(31, 23, 3);
    EXPECT_EQ(3, canvas.At(31, 23));
}

} // namespace
