#include "drivers/glide2x/core/GlideScanConverter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "drivers/softcore/QVLinearRange.h"

namespace {

// No buffer side passes this (the board opens 640 x 480 or 800 x 600). Span
// values, set at the first vertex's pixel within the coordinate limit, are
// stepped to pixels of the buffer, one past a span's end included, and so
// never beyond the pixel pipeline's reach.
const int kLargestBufferSide = 32768;
static_assert(cGlideScanConverter::kCoordinateLimit + kLargestBufferSide <= kGlideSpanReach,
              "span values stay within the reach their limits allow for");

// Positions in sixteenths of a pixel.
struct sFixed
{
    std::int64_t x, y;
};

sFixed Snap(const GrVertex& v)
{
    return sFixed{static_cast<std::int64_t>(std::lround(v.x * 16.0f)),
                  static_cast<std::int64_t>(std::lround(v.y * 16.0f))};
}

sGlideInterpolants Values(const GrVertex& v)
{
    return sGlideInterpolants{v.r, v.g, v.b, v.a, v.oow, v.tmuvtx[0].sow, v.tmuvtx[0].tow, v.tmuvtx[0].oow};
}

// An edge from its upper to its lower end (y0 < y1).
struct sEdge
{
    std::int64_t x0, y0, x1, y1;
};

// The first column whose centre lies on or right of the edge in the given
// row. Both neighbours of an edge ask the same question of the same numbers,
// so their spans meet without a gap or an overlap.
int FirstColumn(const sEdge& e, int row)
{
    const std::int64_t height = e.y1 - e.y0;
    const std::int64_t centreY = static_cast<std::int64_t>(row) * 16 + 8;
    const std::int64_t numerator = (e.x0 - 8) * height + (e.x1 - e.x0) * (centreY - e.y0);
    return static_cast<int>(QVLinearRange::CeilDivide(numerator, 16 * height));
}

// First row whose centre lies at or below y (in sixteenths).
int FirstRow(std::int64_t y)
{
    return static_cast<int>(QVLinearRange::CeilDivide(y - 8, 16));
}

// Value = at + dx (x - x0) + dy (y - y0) for each interpolant.
struct sPlanes
{
    sGlideInterpolants at, dx, dy;
    double x0, y0;

    sGlideInterpolants At(double x, double y) const
    {
        const double ox = x - x0, oy = y - y0;
        auto one = [&](double a, double ddx, double ddy) { return a + ddx * ox + ddy * oy; };
        return sGlideInterpolants{one(at.r, dx.r, dy.r),       one(at.g, dx.g, dy.g),
                                  one(at.b, dx.b, dy.b),       one(at.a, dx.a, dy.a),
                                  one(at.oow, dx.oow, dy.oow), one(at.sow, dx.sow, dy.sow),
                                  one(at.tow, dx.tow, dy.tow), one(at.toow, dx.toow, dy.toow)};
    }
};

sPlanes MakePlanes(const GrVertex* v[3], const sFixed p[3], std::int64_t area2)
{
    const sGlideInterpolants a0 = Values(*v[0]), a1 = Values(*v[1]), a2 = Values(*v[2]);
    const double x1 = static_cast<double>(p[1].x - p[0].x) / 16.0, y1 = static_cast<double>(p[1].y - p[0].y) / 16.0;
    const double x2 = static_cast<double>(p[2].x - p[0].x) / 16.0, y2 = static_cast<double>(p[2].y - p[0].y) / 16.0;
    const double area = static_cast<double>(area2) / 256.0;
    // Values the three vertices share (flat colours, one 1/w) need no
    // arithmetic.
    auto gx = [&](double f0, double f1, double f2) {
        return f0 == f1 && f0 == f2 ? 0.0 : ((f1 - f0) * y2 - (f2 - f0) * y1) / area;
    };
    auto gy = [&](double f0, double f1, double f2) {
        return f0 == f1 && f0 == f2 ? 0.0 : ((f2 - f0) * x1 - (f1 - f0) * x2) / area;
    };
    sPlanes planes;
    planes.at = a0;
    planes.x0 = static_cast<double>(p[0].x) / 16.0;
    planes.y0 = static_cast<double>(p[0].y) / 16.0;
    planes.dx = sGlideInterpolants{gx(a0.r, a1.r, a2.r),       gx(a0.g, a1.g, a2.g),       gx(a0.b, a1.b, a2.b),
                                   gx(a0.a, a1.a, a2.a),       gx(a0.oow, a1.oow, a2.oow), gx(a0.sow, a1.sow, a2.sow),
                                   gx(a0.tow, a1.tow, a2.tow), gx(a0.toow, a1.toow, a2.toow)};
    planes.dy = sGlideInterpolants{gy(a0.r, a1.r, a2.r),       gy(a0.g, a1.g, a2.g),       gy(a0.b, a1.b, a2.b),
                                   gy(a0.a, a1.a, a2.a),       gy(a0.oow, a1.oow, a2.oow), gy(a0.sow, a1.sow, a2.sow),
                                   gy(a0.tow, a1.tow, a2.tow), gy(a0.toow, a1.toow, a2.toow)};
    return planes;
}

// The spans of a textured draw whose pixels come out as the texels
// themselves: an affine 5-6-5 texture, point sampled, with nothing that
// changes a texel on its way (a combine that multiplies by white, alpha 255
// where it blends, no depth, no fog). Each pixel is then a texel copied, or
// left for the key; the general path gives the same bits, since a 5-6-5
// texel expanded, multiplied by 255 and packed again is itself.
bool IsTexelCopy(const sGlideSpanContext& c, const sGlideInterpolants& at, const sGlideInterpolants& dx,
                 const sGlideInterpolants& dy)
{
    const sGlideState& s = *c.state;
    if (c.features != kGlideTexture && c.features != (kGlideTexture | kGlideBlend))
        return false;
    if (!c.texture->rgb.IsSet() || s.bilinear)
        return false;
    auto constantWhite = [&](double at0, double gx, double gy) {
        return gx == 0.0 && gy == 0.0 && GlidePixel::Channel(GlidePixel::Fixed(at0)) == 255;
    };
    const bool iteratedWhite = constantWhite(at.r, dx.r, dy.r) && constantWhite(at.g, dx.g, dy.g) &&
                               constantWhite(at.b, dx.b, dy.b);
    const GlideColour::sRgba constant = GlideColour::FromAbgr(s.constant);
    const bool constantIsWhite = constant.r == 255 && constant.g == 255 && constant.b == 255;
    const bool keepsTexel = s.colorCombine == GR_COLORCOMBINE_DECAL_TEXTURE ||
                            (s.colorCombine == GR_COLORCOMBINE_TEXTURE_TIMES_ITRGB && iteratedWhite) ||
                            (s.colorCombine == GR_COLORCOMBINE_TEXTURE_TIMES_CCRGB && constantIsWhite);
    if (!keepsTexel)
        return false;
    if (!(c.features & kGlideBlend))
        return true;
    const bool opaque = s.alphaSource == GR_ALPHASOURCE_TEXTURE_ALPHA ||
                        (s.alphaSource == GR_ALPHASOURCE_CC_ALPHA && constant.a == 255) ||
                        (s.alphaSource == GR_ALPHASOURCE_ITERATED_ALPHA && constantWhite(at.a, dx.a, dy.a));
    return opaque && s.blendSource == GR_BLEND_SRC_ALPHA && s.blendDest == GR_BLEND_ONE_MINUS_SRC_ALPHA;
}

void CopyTexels(const sGlideSpanContext& c, std::uint16_t* out, int count, std::int64_t u, std::int64_t v,
                std::int64_t du, std::int64_t dv)
{
    const sQVTexelRowsT<std::uint16_t>& t = c.texture->rgb;
    const int wrapX = t.width - 1, wrapY = t.height - 1;
    if (c.state->chromaKey) {
        const std::uint16_t key = c.chroma565;
        for (int i = 0; i < count; ++i, u += du, v += dv) {
            const std::uint16_t texel = t.rows[GlidePixel::TexelIndex(v) & wrapY][GlidePixel::TexelIndex(u) & wrapX];
            if (texel != key)
                out[i] = texel;
        }
        return;
    }
    for (int i = 0; i < count; ++i, u += du, v += dv)
        out[i] = t.rows[GlidePixel::TexelIndex(v) & wrapY][GlidePixel::TexelIndex(u) & wrapX];
}

} // namespace

bool cGlideScanConverter::IsDrawable(const GrVertex& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.oow) && v.oow > 0.0f &&
           std::fabs(v.x) <= kCoordinateLimit && std::fabs(v.y) <= kCoordinateLimit;
}

cGlideScanConverter::sTarget cGlideScanConverter::Target() const
{
    return sTarget{m_buffers.Colour(m_state.renderBuffer), m_buffers.Depth()};
}

sGlideSpanContext cGlideScanConverter::MakeContext(bool perspective, float w) const
{
    const sGlideState& s = m_state;
    sGlideSpanContext c;
    c.state = &s;
    c.texture = &m_memory.GetSource();
    c.combineTakesTexture = GlidePixel::CombineTakesTexture(s.colorCombine);
    c.features = 0;
    if (c.combineTakesTexture || s.alphaSource == GR_ALPHASOURCE_TEXTURE_ALPHA)
        c.features |= kGlideTexture | (perspective ? kGlidePerspective : 0u);
    if (s.depthMode != GR_DEPTHBUFFER_DISABLE)
        c.features |= kGlideDepth;
    if (s.blendSource != GR_BLEND_ONE || s.blendDest != GR_BLEND_ZERO)
        c.features |= kGlideBlend;
    if (s.fog)
        c.features |= kGlideFog;
    c.constantW = 1.0 / static_cast<double>(w);
    c.chroma565 = GlideColour::Abgr565(s.chromaValue);
    return c;
}

namespace {

template <unsigned... k>
constexpr auto MakeShaderTable(std::integer_sequence<unsigned, k...>)
{
    typedef void (*tShader)(const sGlideSpanContext&, std::uint16_t*, std::uint16_t*, int, sGlideSpanValues,
                            const sGlideSpanValues&);
    struct sTable
    {
        tShader shaders[sizeof...(k)];
    };
    return sTable{{&ShadeGlideSpan<k>...}};
}

constexpr auto kShaders = MakeShaderTable(std::make_integer_sequence<unsigned, kGlideAllFeatures + 1>());

} // namespace

cGlideScanConverter::tSpanShader cGlideScanConverter::ChooseShader(unsigned features) const
{
    return kShaders.shaders[m_generalOnly ? kGlideAllFeatures : features];
}

void cGlideScanConverter::DrawTriangle(const GrVertex& a, const GrVertex& b, const GrVertex& c)
{
    const sTarget target = Target();
    if (!target.IsSet() || !IsDrawable(a) || !IsDrawable(b) || !IsDrawable(c))
        return;
    const GrVertex* v[3] = {&a, &b, &c};
    sFixed p[3] = {Snap(a), Snap(b), Snap(c)};
    const std::int64_t area2 = (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y);
    if (area2 == 0 || (m_state.cullMode == GR_CULL_NEGATIVE && area2 < 0) ||
        (m_state.cullMode == GR_CULL_POSITIVE && area2 > 0))
        return;
    const sPlanes planes = MakePlanes(v, p, area2);

    // Top, middle and bottom by y; ties keep the given order (no sort: a
    // stable sort would allocate for every triangle).
    int order[3] = {0, 1, 2};
    for (int i = 1; i < 3; ++i)
        for (int j = i; j > 0 && p[order[j]].y < p[order[j - 1]].y; --j)
            std::swap(order[j], order[j - 1]);
    const sFixed top = p[order[0]], mid = p[order[1]], bottom = p[order[2]];
    const sEdge longEdge = {top.x, top.y, bottom.x, bottom.y};
    const sEdge upper = {top.x, top.y, mid.x, mid.y};
    const sEdge lower = {mid.x, mid.y, bottom.x, bottom.y};
    const bool middleOnLeft = (bottom.x - top.x) * (mid.y - top.y) - (mid.x - top.x) * (bottom.y - top.y) > 0;

    const bool perspective = a.tmuvtx[0].oow != b.tmuvtx[0].oow || a.tmuvtx[0].oow != c.tmuvtx[0].oow;
    const sGlideSpanContext context = MakeContext(perspective, a.tmuvtx[0].oow);
    const tSpanShader shade = ChooseShader(context.features);
    const int width = target.colour.width;
    const int height = target.colour.height;
    const float scale = context.texture->scale;
    const sGlideSpanValues step = GlidePixel::ToSpanValues(planes.dx, context.constantW, scale);
    const sGlideSpanValues down = GlidePixel::ToSpanValues(planes.dy, context.constantW, scale);
    const bool copy = !m_generalOnly && IsTexelCopy(context, planes.at, planes.dx, planes.dy);
    // Span starts step in fixed point from one reference pixel; the floats
    // are evaluated on their planes only where they are used.
    const bool floats = (context.features & (kGlidePerspective | kGlideFog)) != 0;
    const int referenceX = static_cast<int>(QVLinearRange::FloorDivide(p[0].x, 16));
    const int referenceY = static_cast<int>(QVLinearRange::FloorDivide(p[0].y, 16));
    const sGlideSpanValues reference =
        GlidePixel::ToSpanValues(planes.At(referenceX + 0.5, referenceY + 0.5), context.constantW, scale);
    const int midRow = FirstRow(mid.y);
    const int firstRow = std::max(FirstRow(top.y), 0);
    const int endRow = std::min(FirstRow(bottom.y), height);
    for (int row = firstRow; row < endRow; ++row) {
        const sEdge& shortEdge = row < midRow ? upper : lower;
        int left = FirstColumn(middleOnLeft ? shortEdge : longEdge, row);
        int right = FirstColumn(middleOnLeft ? longEdge : shortEdge, row);
        left = std::max(left, 0);
        right = std::min(right, width);
        if (left >= right)
            continue;
        sGlideSpanValues start =
            GlidePixel::Offset(reference, step, down, left - referenceX, row - referenceY);
        if (floats)
            GlidePixel::SetFloats(start, planes.At(left + 0.5, row + 0.5));
        if (copy) {
            CopyTexels(context, target.colour.Row(row) + left, right - left, start.u, start.v, step.u, step.v);
            continue;
        }
        shade(context, target.colour.Row(row) + left, target.depth.Row(row) + left, right - left, start, step);
    }
}

void cGlideScanConverter::DrawLine(const GrVertex& a, const GrVertex& b)
{
    const sTarget target = Target();
    if (!target.IsSet() || !IsDrawable(a) || !IsDrawable(b))
        return;
    const std::int64_t ax = static_cast<std::int64_t>(std::floor(a.x)), ay = static_cast<std::int64_t>(std::floor(a.y));
    const std::int64_t dx = static_cast<std::int64_t>(std::floor(b.x)) - ax;
    const std::int64_t dy = static_cast<std::int64_t>(std::floor(b.y)) - ay;
    const std::int64_t steps = std::max(std::llabs(dx), std::llabs(dy));
    // Pixel centres in 16.16; each step moves one pixel along the longer axis.
    const std::int64_t px = ax * 65536 + 32768, py = ay * 65536 + 32768;
    const std::int64_t sx = steps ? dx * 65536 / steps : 0, sy = steps ? dy * 65536 / steps : 0;
    sQVLinearRange inside = ClipLinearRange(px, sx, 0, static_cast<std::int64_t>(target.colour.width) * 65536, steps + 1);
    const sQVLinearRange insideY =
        ClipLinearRange(py, sy, 0, static_cast<std::int64_t>(target.colour.height) * 65536, steps + 1);
    inside.first = std::max(inside.first, insideY.first);
    inside.last = std::min(inside.last, insideY.last);
    if (inside.IsEmpty())
        return;

    const bool perspective = a.tmuvtx[0].oow != b.tmuvtx[0].oow;
    const sGlideSpanContext context = MakeContext(perspective, a.tmuvtx[0].oow);
    const tSpanShader shade = ChooseShader(context.features);
    const sGlideInterpolants from = Values(a), to = Values(b);
    const sGlideSpanValues none = {};
    for (std::int64_t i = inside.first; i <= inside.last; ++i) {
        const double t = steps ? static_cast<double>(i) / static_cast<double>(steps) : 0.0;
        auto mix = [t](double f0, double f1) { return f0 + (f1 - f0) * t; };
        const sGlideInterpolants at = {mix(from.r, to.r),     mix(from.g, to.g),     mix(from.b, to.b),
                                       mix(from.a, to.a),     mix(from.oow, to.oow), mix(from.sow, to.sow),
                                       mix(from.tow, to.tow), mix(from.toow, to.toow)};
        const int x = static_cast<int>((px + i * sx) >> 16);
        const int y = static_cast<int>((py + i * sy) >> 16);
        shade(context, target.colour.Row(y) + x, target.depth.Row(y) + x, 1,
              GlidePixel::ToSpanValues(at, context.constantW, context.texture->scale), none);
    }
}
