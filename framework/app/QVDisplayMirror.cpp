#include "framework/app/QVDisplayMirror.h"

#include <algorithm>

namespace {

// Positions in the 20-integer format, counted from 0.
enum
{
    kPackedBlueShift = 9,
    kPackedRedShift = 10,
    kPackedGreenShift = 11,
    kPackedAlphaShift = 12,
    kBitsPerPixel = 13,
    kHeight = 14,
    kCentreX = 15,
    kCentreY = 16,
    kPitch = 17,
    kWidth = 18
};

int sFormat[kDisplayFormatSize];
// Kept beside the mirror in its own order: the mirror holds the same values
// in the driver's order, which starts with bits per pixel, not width.
DisplayRecord sRecord;

// Shifts outside 0-31 would be undefined; a sane driver never sends them.
unsigned Shift(int index)
{
    return static_cast<unsigned>(sFormat[index]) & 31u;
}

} // namespace

void UnpackDisplayFormat(const int* format)
{
    std::copy(format, format + kDisplayFormatSize, sFormat);
    sRecord.width = sFormat[kWidth];
    sRecord.height = sFormat[kHeight];
    sRecord.pitch = sFormat[kPitch];
    sRecord.bitsPerPixel = sFormat[kBitsPerPixel];
    sRecord.centreX = sFormat[kCentreX];
    sRecord.centreY = sFormat[kCentreY];
}

std::vector<int> PackDisplayFormat()
{
    return std::vector<int>(sFormat, sFormat + kDisplayFormatSize);
}

DisplayRecord* GetDisplayRecord()
{
    return &sRecord;
}

u32 MakeColor(unsigned r, unsigned g, unsigned b, unsigned a)
{
    return (r << Shift(kPackedRedShift)) | (g << Shift(kPackedGreenShift)) | (b << Shift(kPackedBlueShift)) |
           (a << Shift(kPackedAlphaShift));
}

u32 GetRed(u32 colour) { return colour >> Shift(kPackedRedShift); }
u32 GetGreen(u32 colour) { return colour >> Shift(kPackedGreenShift); }
u32 GetBlue(u32 colour) { return colour >> Shift(kPackedBlueShift); }
u32 GetAlpha(u32 colour) { return colour >> Shift(kPackedAlphaShift); }
