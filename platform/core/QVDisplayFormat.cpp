/*
 * Keeps the driver's display layout in file-local state that is filled once through the setters
 * and read by the packing calls and PackDisplayFormat. Until SetBitsPerPixel runs, the depth is
 * 16; until SetPixelMasks and SetPackedShifts run, every loss and shift is 0.
 */
#include "platform/core/QVDisplayFormat.h"

namespace {

sPixelLayout sLayout;
DisplayRecord sRecord;
int sBitsPerPixel = 16;

// Shifts outside 0-31 would be undefined behaviour; no display has them.
unsigned Bits(int shift)
{
    // Only the low five bits count, so a shift of 33 acts as 1.
    return static_cast<unsigned>(shift) & 31u;
}

void MaskToLossAndShift(u32 mask, int& loss, int& shift)
{
    shift = 0;
    loss = 8;
    if (mask == 0)
        return;
    // Shift counts the zero bits below the mask: for 0xF800 that is 11, and the run of ones that
    // follows is 5 wide, so loss becomes 3.
    while (!(mask & 1u)) {
        mask >>= 1;
        ++shift;
    }
    int width = 0;
    while (mask & 1u) {
        mask >>= 1;
        ++width;
    }
    // A mask 8 or more bits wide keeps every channel bit. A zero mask keeps loss 8, so that
    // channel always packs to 0.
    loss = width >= 8 ? 0 : 8 - width;
}

} // namespace

sPixelLayout& GetPixelLayout()
{
    return sLayout;
}

DisplayRecord* GetDriverDisplayRecord()
{
    return &sRecord;
}

int GetBitsPerPixel()
{
    return sBitsPerPixel;
}

void SetBitsPerPixel(int bits)
{
    sBitsPerPixel = bits;
}

void SetDisplaySize(int width, int height)
{
    sRecord.width = width;
    sRecord.height = height;
    // The record always describes 16 bits, whatever SetBitsPerPixel holds.
    sRecord.pitch = width * 2;
    sRecord.bitsPerPixel = 16;
    sRecord.centreX = width / 2;
    sRecord.centreY = height / 2;
}

void SetPixelMasks(u32 redMask, u32 greenMask, u32 blueMask)
{
    MaskToLossAndShift(redMask, sLayout.redLoss, sLayout.redShift);
    MaskToLossAndShift(greenMask, sLayout.greenLoss, sLayout.greenShift);
    MaskToLossAndShift(blueMask, sLayout.blueLoss, sLayout.blueShift);
    sLayout.redMask = static_cast<int>(redMask);
    sLayout.greenMask = static_cast<int>(greenMask);
    sLayout.blueMask = static_cast<int>(blueMask);
}

void SetPackedShifts(int red, int green, int blue, int alpha)
{
    sLayout.packedRedShift = red;
    sLayout.packedGreenShift = green;
    sLayout.packedBlueShift = blue;
    sLayout.packedAlphaShift = alpha;
}

int PackColor(int r, int g, int b, int)
{
    // Worked with red mask 0xF800: red 255 drops 3 bits to 31, then shifts 11 to 0xF800.
    const unsigned red = (static_cast<unsigned>(r) >> Bits(sLayout.redLoss)) << Bits(sLayout.redShift);
    const unsigned green = (static_cast<unsigned>(g) >> Bits(sLayout.greenLoss)) << Bits(sLayout.greenShift);
    const unsigned blue = (static_cast<unsigned>(b) >> Bits(sLayout.blueLoss)) << Bits(sLayout.blueShift);
    return static_cast<int>(red | green | blue);
}

u32 MakeDriverColor(int r, int g, int b, int a)
{
    return (static_cast<u32>(r) << Bits(sLayout.packedRedShift)) |
           (static_cast<u32>(g) << Bits(sLayout.packedGreenShift)) |
           (static_cast<u32>(b) << Bits(sLayout.packedBlueShift)) |
           (static_cast<u32>(a) << Bits(sLayout.packedAlphaShift));
}

// out needs a slot for every kFormat index; the record values come from the last SetDisplaySize.
void PackDisplayFormat(int* out)
{
    out[kFormatRedLoss] = sLayout.redLoss;
    out[kFormatRedShift] = sLayout.redShift;
    out[kFormatGreenLoss] = sLayout.greenLoss;
    out[kFormatGreenShift] = sLayout.greenShift;
    out[kFormatBlueLoss] = sLayout.blueLoss;
    out[kFormatBlueShift] = sLayout.blueShift;
    out[kFormatRedMask] = sLayout.redMask;
    out[kFormatGreenMask] = sLayout.greenMask;
    out[kFormatBlueMask] = sLayout.blueMask;
    out[kFormatPackedBlueShift] = sLayout.packedBlueShift;
    out[kFormatPackedRedShift] = sLayout.packedRedShift;
    out[kFormatPackedGreenShift] = sLayout.packedGreenShift;
    out[kFormatPackedAlphaShift] = sLayout.packedAlphaShift;
    out[kFormatBitsPerPixel] = sRecord.bitsPerPixel;
    out[kFormatHeight] = sRecord.height;
    out[kFormatCentreX] = sRecord.centreX;
    out[kFormatCentreY] = sRecord.centreY;
    out[kFormatPitch] = sRecord.pitch;
    out[kFormatWidth] = sRecord.width;
    out[kFormatDriverBitsPerPixel] = sBitsPerPixel;
}
