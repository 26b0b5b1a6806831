#pragma once
// Texel layouts and the copy between them: a texture keeps its texels in
// memory in one layout and hands them to a surface in whatever layout and
// row pitch the surface reports.
#include "platform/QVTypes.h"

struct sTexelFormat
{
    int bitsPerTexel; // 8, 16, 24 or 32
    u32 redMask, greenMask, blueMask, alphaMask;
};

bool operator==(const sTexelFormat& a, const sTexelFormat& b);

// The layout of the alpha texels kept in memory: four 4-bit fields, alpha,
// red, green and blue from the high bits down.
sTexelFormat AlphaTexelFormat();

// The 16-bit texel of an 8-bit alpha value: its top four bits in each field.
u32 AlphaTexel(unsigned char alpha);

// One texel from one layout to the other: each channel is widened to eight
// bits by repeating its bits, then cut to the target's width. A target alpha
// the source lacks is opaque.
u32 ConvertTexel(u32 texel, const sTexelFormat& from, const sTexelFormat& to);

// Copies width x height texels row by row between rows srcPitch and dstPitch
// bytes apart, converting when the layouts differ.
void CopyTexels(const void* src, int srcPitch, const sTexelFormat& srcFormat, void* dst, int dstPitch,
                const sTexelFormat& dstFormat, int width, int height);
