#pragma once
// How the software rasterizer turns the values it is given into pixels of
// each display depth: 8-bit palette indices, 16-bit display pixels, 32-bit
// packed colours.
#include "platform/QVTypes.h"
#include "platform/core/QVDisplayFormat.h"

template <class tPixel>
struct sQVPixelTraitsT;

template <>
struct sQVPixelTraitsT<unsigned char>
{
    static unsigned char LineColour(u32 colour) { return static_cast<unsigned char>(colour & 0xFFu); }
    static unsigned char PixelValue(int value) { return static_cast<unsigned char>(value & 0xFF); }
};

template <>
struct sQVPixelTraitsT<unsigned short>
{
    // The vertex colour is packed with red in bits 24-31, blue in 16-23 and
    // green in 8-15.
    static unsigned short LineColour(u32 colour)
    {
        const int red = static_cast<int>((colour >> 24) & 0xFFu);
        const int green = static_cast<int>((colour >> 8) & 0xFFu);
        const int blue = static_cast<int>((colour >> 16) & 0xFFu);
        return static_cast<unsigned short>(PackColor(red, green, blue, 255) & 0xFFFF);
    }
    static unsigned short PixelValue(int value) { return static_cast<unsigned short>(value & 0xFFFF); }
};

template <>
struct sQVPixelTraitsT<u32>
{
    static u32 LineColour(u32 colour) { return colour; }
    static u32 PixelValue(int value) { return static_cast<u32>(value); }
};
