#pragma once
// The per-pixel pipeline: depth test on 1/w, texel fetch (point or bilinear,
// wrapped), chroma key, colour combine, alpha source, table fog, blending and
// 5-6-5 output, along one span of interpolated values.
//
// ShadeSpan is instantiated once per set of features that a draw needs; the
// instantiation with every feature tests the state at run time and is the
// general path, which each narrower one must match bit for bit. So a feature
// left out only skips work whose result the state makes irrelevant.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "drivers/glide2x/core/GlideColour.h"
#include "drivers/glide2x/core/GlideState.h"
#include "drivers/glide2x/core/GlideTextureMemory.h"

// The values interpolated across a primitive, as triangle set-up and lines
// compute them.
struct sGlideInterpolants
{
    double r, g, b, a;
    double oow;             // depth and fog
    double sow, tow, toow;  // texture
};

// The same values as a span steps them: colours, depth and affine texel
// coordinates in integer fixed point, so that the common spans need no
// floating point per pixel; the perspective texture values and 1/w for fog
// as floats.
struct sGlideSpanValues
{
    // 64 bits: a span of steep steps may run far beyond the range of the
    // values it draws before it ends.
    std::int64_t r, g, b, a;  // 16.16, 0-255
    std::int64_t closeness;   // 65535 x 1/w, 16.16
    std::int64_t u, v;        // texels, 16.16, while 1/w is constant
    float sow, tow, toow;     // while 1/w varies
    float oow;                // fog
};

enum eGlideFeature : unsigned
{
    kGlideTexture = 1,     // the combine or the alpha takes the texture
    kGlidePerspective = 2, // 1/w differs between the vertices
    kGlideDepth = 4,
    kGlideBlend = 8,
    kGlideFog = 16,
    kGlideAllFeatures = 31
};

// What a draw holds fixed while its spans are shaded.
struct sGlideSpanContext
{
    const sGlideState* state;
    const sGlideTextureSource* texture;
    unsigned features;      // what the state asks for (kGlidePerspective: 1/w varies)
    double constantW;       // 1 / (1/w) when it does not vary
    std::uint16_t chroma565;
    bool combineTakesTexture;
};

// How far, in pixels along x and along y, a span value may be carried from
// the pixel where triangle set-up computed it. Set-up computes the values once,
// at the pixel of the first vertex, which lies anywhere within +-32767 (beyond
// that a primitive is dropped), and steps them to the pixels of the buffer and
// one past a span's end: 32767 + 800 at most on the board's largest buffer.
// 2^16 holds that with room for any buffer side up to 32768.
constexpr std::int64_t kGlideSpanReach = std::int64_t{1} << 16;

// Every fixed-point value and step is held within +-kGlideSpanLimit, so that
// a value plus a step times the reach in x and another in y, the farthest a
// span carries it, stays inside 64 bits: about 7.0e13, just under 2^46. For
// closeness that is 16384 times the whole depth range (0 to 2^32) per pixel:
// a plane steeper than that saturates within a pixel anyway.
constexpr std::int64_t kGlideSpanLimit = std::numeric_limits<std::int64_t>::max() / (2 * kGlideSpanReach + 1);

// Colours and texel coordinates in 16.16 are held within +-2e9, whole parts
// of +-30517: far beyond any channel (255) or texture side (256), and within
// the span limit, so that they step as safely as closeness.
constexpr double kGlideFixedLimit = 2.0e9;
static_assert(kGlideFixedLimit <= static_cast<double>(kGlideSpanLimit), "colours and texels step within the span limit");

// Texel coordinates wrap at the texture's side, a power of two of at most
// 256. Their whole parts are first cut to 16 bits, which keeps every texel
// and makes an int, with room for the bilinear neighbour, however far a span
// has carried the coordinate.
constexpr std::int64_t kGlideTexelIndexMask = 0xFFFF;

namespace GlidePixel {

using GlideColour::sRgba;

inline bool CombineTakesTexture(int combine)
{
    return combine >= GR_COLORCOMBINE_DECAL_TEXTURE && combine <= GR_COLORCOMBINE_TEXTURE_SUB_ITRGB;
}

// Fixed point 16.16 of a value, held within kGlideFixedLimit (NaN goes low).
inline std::int64_t Fixed(double value)
{
    return static_cast<std::int64_t>(std::fmin(std::fmax(value * 65536.0, -kGlideFixedLimit), kGlideFixedLimit));
}

inline std::int64_t FixedFromFloat(float value)
{
    const float limit = static_cast<float>(kGlideFixedLimit);
    return static_cast<std::int64_t>(std::fmin(std::fmax(value * 65536.0f, -limit), limit));
}

// Closeness (65535 x 1/w in 16.16), held within kGlideSpanLimit (NaN goes low).
inline std::int64_t Closeness(double oow)
{
    const double limit = static_cast<double>(kGlideSpanLimit);
    return static_cast<std::int64_t>(std::fmin(std::fmax(oow * 65535.0 * 65536.0, -limit), limit));
}

// The whole part of a 16.16 texel coordinate, cut to kGlideTexelIndexMask.
inline int TexelIndex(std::int64_t fixed)
{
    return static_cast<int>((fixed >> 16) & kGlideTexelIndexMask);
}

inline int Channel(std::int64_t fixed)
{
    const std::int64_t value = fixed >> 16;
    return value < 0 ? 0 : (value > 255 ? 255 : static_cast<int>(value));
}

inline std::uint16_t DepthOf(std::int64_t closeness)
{
    const std::int64_t closest = (closeness + 32768) >> 16;
    return static_cast<std::uint16_t>(65535 - (closest < 0 ? 0 : (closest > 65535 ? 65535 : closest)));
}

inline bool DepthPasses(int function, std::uint16_t value, std::uint16_t stored)
{
    switch (function) {
    case GR_CMP_NEVER: return false;
    case GR_CMP_LESS: return value < stored;
    case GR_CMP_EQUAL: return value == stored;
    case GR_CMP_LEQUAL: return value <= stored;
    case GR_CMP_GREATER: return value > stored;
    case GR_CMP_NOTEQUAL: return value != stored;
    case GR_CMP_GEQUAL: return value >= stored;
    default: return true;
    }
}

inline sRgba Texel(const sGlideTextureSource& t, int x, int y)
{
    if (t.rgb.IsSet())
        return GlideColour::Expand565(t.rgb.rows[y & (t.rgb.height - 1)][x & (t.rgb.width - 1)]);
    const int a = t.alpha.rows[y & (t.alpha.height - 1)][x & (t.alpha.width - 1)];
    return sRgba{a, a, a, a};
}

// u, v: texels in 16.16.
inline sRgba Sample(const sGlideTextureSource& t, bool bilinear, std::int64_t u, std::int64_t v)
{
    if (!t.IsSet())
        return sRgba{0, 0, 0, 0};
    if (!bilinear)
        return Texel(t, TexelIndex(u), TexelIndex(v));
    u -= 32768;
    v -= 32768;
    const int x = TexelIndex(u), y = TexelIndex(v);
    const int fx = static_cast<int>((u >> 8) & 255), fy = static_cast<int>((v >> 8) & 255);
    const sRgba t00 = Texel(t, x, y), t10 = Texel(t, x + 1, y);
    const sRgba t01 = Texel(t, x, y + 1), t11 = Texel(t, x + 1, y + 1);
    const int w00 = (256 - fx) * (256 - fy), w10 = fx * (256 - fy), w01 = (256 - fx) * fy, w11 = fx * fy;
    return sRgba{(t00.r * w00 + t10.r * w10 + t01.r * w01 + t11.r * w11) >> 16,
                 (t00.g * w00 + t10.g * w10 + t01.g * w01 + t11.g * w11) >> 16,
                 (t00.b * w00 + t10.b * w10 + t01.b * w01 + t11.b * w11) >> 16,
                 (t00.a * w00 + t10.a * w10 + t01.a * w01 + t11.a * w11) >> 16};
}

inline sRgba Combine(int function, const sRgba& texel, const sRgba& iterated, const sRgba& constant)
{
    using GlideColour::Multiply;
    switch (function) {
    case GR_COLORCOMBINE_ZERO: return sRgba{0, 0, 0, 0};
    case GR_COLORCOMBINE_CCRGB: return constant;
    case GR_COLORCOMBINE_DECAL_TEXTURE: return texel;
    case GR_COLORCOMBINE_TEXTURE_TIMES_CCRGB:
        return sRgba{Multiply(texel.r, constant.r), Multiply(texel.g, constant.g), Multiply(texel.b, constant.b), 0};
    case GR_COLORCOMBINE_TEXTURE_TIMES_ITRGB:
        return sRgba{Multiply(texel.r, iterated.r), Multiply(texel.g, iterated.g), Multiply(texel.b, iterated.b), 0};
    case GR_COLORCOMBINE_TEXTURE_ADD_ITRGB:
        return sRgba{std::min(texel.r + iterated.r, 255), std::min(texel.g + iterated.g, 255),
                     std::min(texel.b + iterated.b, 255), 0};
    case GR_COLORCOMBINE_TEXTURE_SUB_ITRGB:
        return sRgba{std::max(texel.r - iterated.r, 0), std::max(texel.g - iterated.g, 0),
                     std::max(texel.b - iterated.b, 0), 0};
    default: return iterated;
    }
}

inline int BlendFactor(int factor, int alpha)
{
    switch (factor) {
    case GR_BLEND_ZERO: return 0;
    case GR_BLEND_SRC_ALPHA: return alpha;
    case GR_BLEND_ONE_MINUS_SRC_ALPHA: return 255 - alpha;
    default: return 255;
    }
}

// Table entries stand for w = 2^(i/4): the index is 4 log2(w) = -4 log2(1/w).
inline int FogAmount(const GrFog_t* table, float oow)
{
    const float index = std::fmin(std::fmax(-4.0f * std::log2(std::fmax(oow, 1.0e-30f)), 0.0f),
                                  static_cast<float>(GR_FOG_TABLE_SIZE - 1));
    const int i = static_cast<int>(index);
    if (i >= GR_FOG_TABLE_SIZE - 1)
        return table[GR_FOG_TABLE_SIZE - 1];
    const int f = static_cast<int>((index - static_cast<float>(i)) * 256.0f);
    return (table[i] * (256 - f) + table[i + 1] * f) >> 8;
}

// The span values of interpolants; for steps, w and scale apply alike.
inline sGlideSpanValues ToSpanValues(const sGlideInterpolants& v, double constantW, float scale)
{
    sGlideSpanValues s;
    s.r = Fixed(v.r);
    s.g = Fixed(v.g);
    s.b = Fixed(v.b);
    s.a = Fixed(v.a);
    s.closeness = Closeness(v.oow);
    s.u = Fixed(v.sow * constantW * scale);
    s.v = Fixed(v.tow * constantW * scale);
    s.sow = static_cast<float>(v.sow);
    s.tow = static_cast<float>(v.tow);
    s.toow = static_cast<float>(v.toow);
    s.oow = static_cast<float>(v.oow);
    return s;
}

// The fixed-point values nx pixels right and ny rows down; |nx| and |ny| are
// within kGlideSpanReach.
inline sGlideSpanValues Offset(const sGlideSpanValues& at, const sGlideSpanValues& dx, const sGlideSpanValues& dy,
                               std::int64_t nx, std::int64_t ny)
{
    sGlideSpanValues s = at;
    s.r += dx.r * nx + dy.r * ny;
    s.g += dx.g * nx + dy.g * ny;
    s.b += dx.b * nx + dy.b * ny;
    s.a += dx.a * nx + dy.a * ny;
    s.closeness += dx.closeness * nx + dy.closeness * ny;
    s.u += dx.u * nx + dy.u * ny;
    s.v += dx.v * nx + dy.v * ny;
    return s;
}

inline void SetFloats(sGlideSpanValues& s, const sGlideInterpolants& v)
{
    s.sow = static_cast<float>(v.sow);
    s.tow = static_cast<float>(v.tow);
    s.toow = static_cast<float>(v.toow);
    s.oow = static_cast<float>(v.oow);
}

} // namespace GlidePixel

template <unsigned kFeatures>
void ShadeGlideSpan(const sGlideSpanContext& c, std::uint16_t* out, std::uint16_t* depth, int count,
                    sGlideSpanValues v, const sGlideSpanValues& step)
{
    using namespace GlidePixel;
    using GlideColour::Divide255;
    using GlideColour::Multiply;
    const sGlideState& s = *c.state;
    const bool textured = (kFeatures & kGlideTexture) && (c.features & kGlideTexture);
    const bool perspective = (kFeatures & kGlidePerspective) && (c.features & kGlidePerspective);
    const bool depthOn = (kFeatures & kGlideDepth) && (c.features & kGlideDepth);
    const bool blendOn = (kFeatures & kGlideBlend) && (c.features & kGlideBlend);
    const bool fogOn = (kFeatures & kGlideFog) && (c.features & kGlideFog);
    const sRgba constant = GlideColour::FromAbgr(s.constant);
    const sRgba fogColour = GlideColour::FromAbgr(s.fogColor);
    const float scale = c.texture->scale;

    for (int i = 0; i < count; ++i, ++out, ++depth) {
        if (i > 0) {
            v.r += step.r;
            v.g += step.g;
            v.b += step.b;
            v.a += step.a;
            if (depthOn)
                v.closeness += step.closeness;
            if (textured && perspective) {
                v.sow += step.sow;
                v.tow += step.tow;
                v.toow += step.toow;
            } else if (textured) {
                v.u += step.u;
                v.v += step.v;
            }
            if (fogOn)
                v.oow += step.oow;
        }
        std::uint16_t z = 0;
        if (depthOn) {
            z = DepthOf(v.closeness);
            if (!DepthPasses(s.depthFunction, z, *depth))
                continue;
        }
        sRgba texel = {0, 0, 0, 0};
        if (textured) {
            // 1/w is recovered per pixel only where it varies.
            std::int64_t u = v.u, t = v.v;
            if (perspective) {
                const float w = 1.0f / std::fmax(v.toow, 1.0e-30f);
                u = FixedFromFloat(v.sow * w * scale);
                t = FixedFromFloat(v.tow * w * scale);
            }
            texel = Sample(*c.texture, s.bilinear, u, t);
            if (s.chromaKey && c.combineTakesTexture &&
                GlideColour::Pack565(texel.r, texel.g, texel.b) == c.chroma565)
                continue;
        }
        const sRgba iterated = {Channel(v.r), Channel(v.g), Channel(v.b), Channel(v.a)};
        sRgba colour = Combine(s.colorCombine, texel, iterated, constant);
        colour.a = s.alphaSource == GR_ALPHASOURCE_TEXTURE_ALPHA    ? texel.a
                   : s.alphaSource == GR_ALPHASOURCE_ITERATED_ALPHA ? iterated.a
                                                                    : constant.a;
        if (fogOn) {
            const int f = FogAmount(s.fogTable, v.oow);
            colour.r = Divide255(colour.r * (255 - f) + fogColour.r * f);
            colour.g = Divide255(colour.g * (255 - f) + fogColour.g * f);
            colour.b = Divide255(colour.b * (255 - f) + fogColour.b * f);
        }
        if (blendOn) {
            const int sf = BlendFactor(s.blendSource, colour.a);
            const int df = BlendFactor(s.blendDest, colour.a);
            const sRgba d = df == 0 ? sRgba{0, 0, 0, 0} : GlideColour::Expand565(*out);
            colour.r = std::min(Multiply(colour.r, sf) + Multiply(d.r, df), 255);
            colour.g = std::min(Multiply(colour.g, sf) + Multiply(d.g, df), 255);
            colour.b = std::min(Multiply(colour.b, sf) + Multiply(d.b, df), 255);
        }
        *out = GlideColour::Pack565(colour.r, colour.g, colour.b);
        if (depthOn && s.depthMask)
            *depth = z;
    }
}
