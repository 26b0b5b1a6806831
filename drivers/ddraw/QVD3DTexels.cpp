/*
 * Converts texels between layouts given by bit masks: each texel is read as little-endian bytes,
 * each channel is widened to eight bits and then cut to the target's width, and the result is
 * written back in the target's byte count. When both layouts are equal, rows are copied unchanged
 * with memcpy.
 */
#include "drivers/ddraw/QVD3DTexels.h"

#include <cstring>

namespace {

int LowestBit(u32 mask)
{
    // A zero mask gives 32; ReadChannel and WriteChannel return before calling it with one.
    int shift = 0;
    while (shift < 32 && !(mask >> shift & 1u))
        ++shift;
    return shift;
}

int BitCount(u32 mask)
{
    int count = 0;
    // Each pass clears the lowest set bit, so the loop runs once per set bit.
    for (; mask; mask &= mask - 1)
        ++count;
    return count;
}

// The channel under mask, widened to eight bits; missing when the layout has
// no such channel.
int ReadChannel(u32 texel, u32 mask, int missing)
{
    if (!mask)
        return missing;
    const int width = BitCount(mask);
    u32 value = (texel & mask) >> LowestBit(mask);
    // Wider channels keep their top eight bits: a 10-bit 1023 gives 255.
    if (width >= 8)
        return static_cast<int>(value >> (width - 8));
    // Repeat the bits so that full scale stays full scale: 5 bits 11111 -> 11111111.
    u32 wide = 0;
    // A 5-bit 10110 (22) fills to the 10 bits 1011010110, the excess is (12 / 5) * 5 - 8 = 2, and
    // the shift gives 10110101 (181).
    for (int filled = 0; filled < 8; filled += width)
        wide = wide << width | value;
    const int excess = ((8 + width - 1) / width) * width - 8;
    return static_cast<int>(wide >> excess);
}

u32 WriteChannel(int value, u32 mask)
{
    if (!mask)
        return 0;
    const int width = BitCount(mask);
    // Narrow targets keep the top bits, so 181 cut to 5 bits gives 22 again; wider targets fill
    // their low bits with zeros.
    const u32 cut = width >= 8 ? static_cast<u32>(value) << (width - 8) : static_cast<u32>(value) >> (8 - width);
    return cut << LowestBit(mask) & mask;
}

u32 ReadTexel(const unsigned char* p, int bytes)
{
    u32 texel = 0;
    // The first byte is the lowest, so bytes 0x34, 0x12 read as 0x1234.
    for (int i = bytes - 1; i >= 0; --i)
        texel = texel << 8 | p[i];
    return texel;
}

void WriteTexel(unsigned char* p, int bytes, u32 texel)
{
    for (int i = 0; i < bytes; ++i)
        p[i] = static_cast<unsigned char>(texel >> (8 * i));
}

} // namespace

bool operator==(const sTexelFormat& a, const sTexelFormat& b)
{
    return a.bitsPerTexel == b.bitsPerTexel && a.redMask == b.redMask && a.greenMask == b.greenMask &&
           a.blueMask == b.blueMask && a.alphaMask == b.alphaMask;
}

sTexelFormat AlphaTexelFormat()
{
    return {16, 0x0F00u, 0x00F0u, 0x000Fu, 0xF000u};
}

u32 AlphaTexel(unsigned char alpha)
{
    // 0xFF gives 0xFFFF and 0x80 gives 0x8888: the colour fields equal the alpha.
    const u32 a = alpha >> 4;
    return a | a << 4 | a << 8 | a << 12;
}

u32 ConvertTexel(u32 texel, const sTexelFormat& from, const sTexelFormat& to)
{
    return WriteChannel(ReadChannel(texel, from.redMask, 0), to.redMask) |
           WriteChannel(ReadChannel(texel, from.greenMask, 0), to.greenMask) |
           WriteChannel(ReadChannel(texel, from.blueMask, 0), to.blueMask) |
           WriteChannel(ReadChannel(texel, from.alphaMask, 255), to.alphaMask);
}

void CopyTexels(const void* src, int srcPitch, const sTexelFormat& srcFormat, void* dst, int dstPitch,
                const sTexelFormat& dstFormat, int width, int height)
{
    // Byte counts are bits / 8, so a 24-bit layout moves 3 bytes a texel.
    const int srcBytes = srcFormat.bitsPerTexel / 8;
    const int dstBytes = dstFormat.bitsPerTexel / 8;
    const unsigned char* from = static_cast<const unsigned char*>(src);
    unsigned char* to = static_cast<unsigned char*>(dst);
    const bool same = srcFormat == dstFormat;
    // Only width texels of each row are written; any bytes beyond them up to the pitch are left
    // alone.
    for (int row = 0; row < height; ++row, from += srcPitch, to += dstPitch) {
        if (same) {
            std::memcpy(to, from, static_cast<size_t>(width) * srcBytes);
            continue;
        }
        for (int i = 0; i < width; ++i)
            WriteTexel(to + i * dstBytes, dstBytes,
                       ConvertTexel(ReadTexel(from + i * srcBytes, srcBytes), srcFormat, dstFormat));
    }
}
