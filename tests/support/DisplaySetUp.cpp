/*
 * Sets the display format's colour masks and depth; only the 32-bit set-up also sets packed
 * shifts.
 */
#include "tests/support/DisplaySetUp.h"

#include "platform/core/QVDisplayFormat.h"

void Use565Display()
{
    SetPixelMasks(0xF800, 0x07E0, 0x001F);
    SetBitsPerPixel(16);
}

void Use32BitDisplay()
{
    SetPixelMasks(0xFF0000, 0xFF00, 0xFF);
    SetPackedShifts(16, 8, 0, 24);
    SetBitsPerPixel(32);
}
