/*
 * Tests CopyTexels and ConvertTexel, which move texels between layouts described by a bit count
 * and red, green, blue and alpha masks, and also AlphaTexel. Rows are addressed by each side's own
 * pitch in bytes. A channel is widened by repeating its bits at the top and narrowed by keeping
 * only its top bits.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "drivers/ddraw/QVD3DTexels.h"

namespace {

const sTexelFormat k565 = {16, 0xF800, 0x07E0, 0x001F, 0};
const sTexelFormat k1555 = {16, 0x7C00, 0x03E0, 0x001F, 0x8000};
const sTexelFormat k8888 = {32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
const sTexelFormat k888 = {24, 0xFF0000, 0x00FF00, 0x0000FF, 0};

// A target pitch of 16 bytes holds eight 16-bit texels, so each row gets three copied texels and
// keeps five of 0xABCD.
TEST(D3DTexels, SameLayoutCopiesRowsAtEachSidesPitchAndLeavesThePaddingAlone)
{
    // 3 x 2 texels kept 6 bytes a row, copied into rows 16 bytes apart.
    const std::uint16_t source[] = {0x1111, 0x2222, 0x3333, 0x4444, 0x5555, 0x6666};
    std::vector<std::uint16_t> surface(16, 0xABCD);
    CopyTexels(source, 6, k565, surface.data(), 16, k565, 3, 2);
    const std::vector<std::uint16_t> expected = {0x1111, 0x2222, 0x3333, 0xABCD, 0xABCD, 0xABCD, 0xABCD, 0xABCD,
                                                 0x4444, 0x5555, 0x6666, 0xABCD, 0xABCD, 0xABCD, 0xABCD, 0xABCD};
    EXPECT_EQ(expected, surface);
}

// For 0xFF123456 to 565, red 0x12, green 0x34 and blue 0x56 keep their top 5, 6 and 5 bits, which
// are 2, 13 and 10, giving 0x1000 + 0x1A0 + 0xA = 0x11AA. For 0x0821 to 8888, a red of 1 in five
// bits becomes 0x08 in eight.
TEST(D3DTexels, ChannelsWidenAndNarrowBetweenLayouts)
{
    const struct {
        u32 texel;
        sTexelFormat from, to;
        u32 expected;
    } cases[] = {
        {0xFFFF, k565, k8888, 0xFFFFFFFF},      // white stays white, opaque
        {0xF800, k565, k8888, 0xFFFF0000},      // full red
        {0x0821, k565, k8888, 0xFF080408},      // 1, 1, 1 widen by repeating bits
        {0x0000, k565, k1555, 0x8000},          // black, opaque
        {0x07E0, k565, k1555, 0x83E0},          // full green
        {0xFF123456, k8888, k565, 0x11AA},      // cut to the top bits
        {0x80FF8000, k8888, k1555, 0xFE00},     // alpha half: top bit set
        {0x7FFF8000, k8888, k1555, 0x7E00},
        {0xF000, AlphaTexelFormat(), k8888, 0xFF000000},
        {0x8765, AlphaTexelFormat(), k1555, 0xB98A},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, ConvertTexel(c.texel, c.from, c.to)) << std::hex << c.texel;
}

// Widening puts the original bits at the top, and narrowing keeps exactly those bits, so each of
// the 65536 texels must come back unchanged in both 16-bit layouts.
TEST(D3DTexels, ConversionRoundTripsEverySixteenBitTexelThroughWiderLayouts)
{
    for (u32 texel = 0; texel < 0x10000; ++texel) {
        ASSERT_EQ(texel, ConvertTexel(ConvertTexel(texel, k565, k8888), k8888, k565));
        ASSERT_EQ(texel, ConvertTexel(ConvertTexel(texel, k1555, k8888), k8888, k1555));
    }
}

// The 888 target stores each texel as three bytes with blue first, so the red 0xF800 becomes 00 00
// FF. Two texels fill six of each row's eight bytes, and the last two bytes keep 0xEE.
TEST(D3DTexels, ConvertedRowsLandAtTheTargetPitch)
{
    const std::uint16_t source[] = {0xF800, 0x001F, 0x07E0, 0xFFFF};
    std::vector<unsigned char> surface(2 * 8, 0xEE);
    CopyTexels(source, 4, k565, surface.data(), 8, k888, 2, 2);
    const std::vector<unsigned char> expected = {0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0xEE, 0xEE,
                                                 0x00, 0xFF, 0x00, 0xFF, 0xFF, 0xFF, 0xEE, 0xEE};
    EXPECT_EQ(expected, surface);
}

// 0xAB has top four bits 0xA, which fills all four fields; 0x0F has top bits 0.
TEST(D3DTexels, AlphaTexelsRepeatTheTopFourBitsInEachField)
{
    EXPECT_EQ(0x0000u, AlphaTexel(0x0F));
    EXPECT_EQ(0xAAAAu, AlphaTexel(0xAB));
    EXPECT_EQ(0xFFFFu, AlphaTexel(0xFF));
}

} // namespace
