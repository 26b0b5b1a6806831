#pragma once
// Channel arithmetic of the pixel pipeline: 5-6-5 in and out, and products on
// 0-255 channels that keep a value multiplied by 255.
#include <cstdint>

namespace GlideColour {

struct sRgba
{
    int r, g, b, a;
};

// round(value / 255) for 0 <= value <= 255 x 255 x 2.
inline int Divide255(int value)
{
    value += 128;
    return (value + (value >> 8)) >> 8;
}

inline int Multiply(int a, int b)
{
    return Divide255(a * b);
}

// Repeats the top bits into the bits below.
inline sRgba Expand565(std::uint16_t texel)
{
    const int r = texel >> 11;
    const int g = (texel >> 5) & 0x3F;
    const int b = texel & 0x1F;
    return sRgba{(r << 3) | (r >> 2), (g << 2) | (g >> 4), (b << 3) | (b >> 2), 255};
}

inline std::uint16_t Pack565(int r, int g, int b)
{
    return static_cast<std::uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

// A 0xAABBGGRR colour as channels.
inline sRgba FromAbgr(std::uint32_t colour)
{
    return sRgba{static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                 static_cast<int>((colour >> 16) & 0xFF), static_cast<int>(colour >> 24)};
}

inline std::uint16_t Abgr565(std::uint32_t colour)
{
    const sRgba c = FromAbgr(colour);
    return Pack565(c.r, c.g, c.b);
}

} // namespace GlideColour
