/*
 * Checks how the display format module derives each channel's loss and shift from the red, green
 * and blue masks, packs 8-bit colours into display pixels, and packs driver colours by the
 * layout's packed shifts. It also checks that it fills the twenty-integer display format. The
 * layout is module-wide state returned by reference from GetPixelLayout, so each test sets the
 * masks or shifts it relies on before reading them.
 */
#include <gtest/gtest.h>

#include "platform/core/QVDisplayFormat.h"

namespace {

TEST(DisplayFormat, PackColorOnA565Display)
{
    SetPixelMasks(0xF800, 0x07E0, 0x001F);
    const sPixelLayout& layout = GetPixelLayout();
    EXPECT_EQ(3, layout.redLoss);
    EXPECT_EQ(11, layout.redShift);
    EXPECT_EQ(2, layout.greenLoss);
    EXPECT_EQ(5, layout.greenShift);
    EXPECT_EQ(3, layout.blueLoss);
    EXPECT_EQ(0, layout.blueShift);
    EXPECT_EQ(0xFFFF, PackColor(255, 255, 255, 0));
    // Worked case: red 8 >> 3 is 1, shifted by 11 gives 0x0800. Green 4 >> 2 is 1, shifted by 5
    // gives 0x0020. Blue 8 >> 3 is 1 at shift 0. Together that is 0x0821.
    EXPECT_EQ(0x0821, PackColor(8, 4, 8, 0));
    EXPECT_EQ(0, PackColor(7, 3, 7, 0)) << "darker colours pack to black on 5-6-5";
}

TEST(DisplayFormat, MasksOfOtherDisplays)
{
    struct sCase
    {
        u32 red, green, blue;
        int redLoss, redShift, greenLoss, greenShift, blueLoss, blueShift;
    };
    // Loss is 8 minus the mask's bit count and shift is its lowest set bit: 5-5-5 red 0x7C00 has 5
    // bits from bit 10, giving 3 and 10. A zero mask has no bits, so it loses all 8.
    const sCase cases[] = {
        {0x7C00, 0x03E0, 0x001F, 3, 10, 3, 5, 3, 0},       // 5-5-5
        {0xFF0000, 0xFF00, 0xFF, 0, 16, 0, 8, 0, 0},       // 32-bit
        {0, 0, 0, 8, 0, 8, 0, 8, 0},                       // palettized: no masks
    };
    for (const sCase& c : cases) {
        SetPixelMasks(c.red, c.green, c.blue);
        const sPixelLayout& l = GetPixelLayout();
        EXPECT_EQ(c.redLoss, l.redLoss);
        EXPECT_EQ(c.redShift, l.redShift);
        EXPECT_EQ(c.greenLoss, l.greenLoss);
        EXPECT_EQ(c.greenShift, l.greenShift);
        EXPECT_EQ(c.blueLoss, l.blueLoss);
        EXPECT_EQ(c.blueShift, l.blueShift);
    }
}

TEST(DisplayFormat, MakeDriverColorByPackedShifts)
{
    sPixelLayout& layout = GetPixelLayout();
    layout.packedBlueShift = 16;
    layout.packedRedShift = 0;
    layout.packedGreenShift = 8;
    layout.packedAlphaShift = 24;
    // Each byte lands at its own shift: red 1 at bit 0, green 2 at bit 8, blue 3 at bit 16 and
    // alpha 4 at bit 24 give 0x04030201.
    EXPECT_EQ(0x04030201u, MakeDriverColor(1, 2, 3, 4));
    layout.packedRedShift = 24;
    layout.packedAlphaShift = 0;
    // Moving red to 24 and alpha to 0 swaps those two bytes, giving 0x01030204.
    EXPECT_EQ(0x01030204u, MakeDriverColor(1, 2, 3, 4));
}

TEST(DisplayFormat, TwentyIntegersInTheDriversOrder)
{
    SetPixelMasks(0xF800, 0x07E0, 0x001F);
    sPixelLayout& layout = GetPixelLayout();
    layout.packedBlueShift = 16;
    layout.packedRedShift = 24;
    layout.packedGreenShift = 8;
    layout.packedAlphaShift = 0;
    SetDisplaySize(800, 600);
    SetBitsPerPixel(16);

    int format[kDisplayFormatSize];
    PackDisplayFormat(format);
    // After the six losses and shifts and the three masks come the packed shifts in blue, red,
    // green, alpha order. Then the values follow from the setup: 400 and 300 are half of 800 and
    // 600, and 1600 is 800 pixels at 2 bytes each.
    const int expected[kDisplayFormatSize] = {3, 11, 2, 5, 3, 0, 0xF800, 0x07E0, 0x001F, 16, 24, 8, 0,
                              16, 600, 400, 300, 1600, 800, 16};
    for (int i = 0; i < kDisplayFormatSize; ++i)
        EXPECT_EQ(expected[i], format[i]) << "element " << i + 1;
}

} // namespace
