/*
 * Checks the display mirror. UnpackDisplayFormat reads a driver format array into state that
 * MakeColor and the channel getters use to place colour channels at the driver's packed shifts.
 * GetDisplayRecord returns the same numbers in its own field order, and PackDisplayFormat writes
 * them back as 20 ints. SetMirror fixes a 640 by 480, 16-bit mode and varies only the four shifts.
 */
#include <gtest/gtest.h>

#include "framework/app/QVDisplayMirror.h"

namespace {

// The driver's order: losses and shifts, masks, packed shifts of blue, red,
// green and alpha, then bits per pixel, height, centre x, centre y, pitch,
// width, bits per pixel.
void SetMirror(int blue, int red, int green, int alpha)
{
    const int format[kDisplayFormatSize] = {3, 11, 2, 5, 3, 0, 0xF800, 0x07E0, 0x001F, blue, red, green, alpha,
                            16, 480, 320, 240, 1280, 640, 16};
    UnpackDisplayFormat(format);
}

TEST(DisplayMirror, MakeColorPlacesChannelsByTheDriversShifts)
{
    SetMirror(16, 24, 8, 0);
    EXPECT_EQ(0xFF0000FFu, MakeColor(255, 0, 0, 255));
    EXPECT_EQ(255u, GetRed(MakeColor(255, 0, 0, 255)) & 255);
    // Red 1 at shift 24, green 2 at 8, blue 3 at 16 and alpha 4 at 0 give 0x01030204.
    EXPECT_EQ(0x01030204u, MakeColor(1, 2, 3, 4));

    SetMirror(16, 0, 8, 24);
    EXPECT_EQ(0xFF0000FFu, MakeColor(255, 0, 0, 255));
    EXPECT_EQ(0x00FF0000u, MakeColor(0, 0, 255, 0));
    EXPECT_EQ(0x04030201u, MakeColor(1, 2, 3, 4));
    const u32 colour = MakeColor(10, 20, 30, 40);
    // The getters are masked to their low byte, so only that byte is checked.
    EXPECT_EQ(10u, GetRed(colour) & 255);
    EXPECT_EQ(20u, GetGreen(colour) & 255);
    EXPECT_EQ(30u, GetBlue(colour) & 255);
    EXPECT_EQ(40u, GetAlpha(colour) & 255);
}

TEST(DisplayMirror, RecordIsHandedOutInItsOwnOrder)
{
    SetMirror(16, 24, 8, 0);
    const DisplayRecord* record = GetDisplayRecord();
    EXPECT_EQ(640, record->width);
    EXPECT_EQ(480, record->height);
    EXPECT_EQ(1280, record->pitch);
    EXPECT_EQ(16, record->bitsPerPixel);
    EXPECT_EQ(320, record->centreX);
    EXPECT_EQ(240, record->centreY);

    const std::vector<int> packed = PackDisplayFormat();
    ASSERT_EQ(20u, packed.size());
    // Index 13 (bits per pixel) and 18 (width) sit where SetMirror put them, so packing restores
    // the driver's order.
    EXPECT_EQ(16, packed[13]);
    EXPECT_EQ(640, packed[18]);
}

} // namespace
