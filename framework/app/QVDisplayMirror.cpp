#include "framework/app/QVDisplayMirror.h"

#include <algorithm>

namespace {

DisplayFormat sFormat;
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
    sRecord.width = sFormat[kFormatWidth];
    sRecord.height = sFormat[kFormatHeight];
    sRecord.pitch = sFormat[kFormatPitch];
    sRecord.bitsPerPixel = sFormat[kFormatBitsPerPixel];
    sRecord.centreX = sFormat[kFormatCentreX];
    sRecord.centreY = sFormat[kFormatCentreY];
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
    return (r << Shift(kFormatPackedRedShift)) | (g << Shift(kFormatPackedGreenShift)) |
           (b << Shift(kFormatPackedBlueShift)) | (a << Shift(kFormatPackedAlphaShift));
}

u32 GetRed(u32 colour) { return colour >> Shift(kFormatPackedRedShift); }
u32 GetGreen(u32 colour) { return colour >> Shift(kFormatPackedGreenShift); }
u32 GetBlue(u32 colour) { return colour >> Shift(kFormatPackedBlueShift); }
u32 GetAlpha(u32 colour) { return colour >> Shift(kFormatPackedAlphaShift); }
