#pragma once

// The display's size and layout, as the driver and the program both keep it.
struct DisplayRecord
{
    int width;
    int height;
    int pitch; // bytes per row of a display-sized buffer
    int bitsPerPixel;
    int centreX;
    int centreY;
};

// The display format: the 20 ints the factory's GetDisplayFormat copies out,
// positions counted from 0. Elements 13 to 18 are the display record, in an
// order of their own.
enum eDisplayFormatPosition
{
    kFormatRedLoss = 0,
    kFormatRedShift = 1,
    kFormatGreenLoss = 2,
    kFormatGreenShift = 3,
    kFormatBlueLoss = 4,
    kFormatBlueShift = 5,
    kFormatRedMask = 6,
    kFormatGreenMask = 7,
    kFormatBlueMask = 8,
    kFormatPackedBlueShift = 9,
    kFormatPackedRedShift = 10,
    kFormatPackedGreenShift = 11,
    kFormatPackedAlphaShift = 12,
    kFormatBitsPerPixel = 13,
    kFormatHeight = 14,
    kFormatCentreX = 15,
    kFormatCentreY = 16,
    kFormatPitch = 17,
    kFormatWidth = 18,
    kFormatDriverBitsPerPixel = 19, // the driver-wide copy its shared code reads
    kDisplayFormatSize = 20
};

// The whole display-format record, indexed by the positions above.
using DisplayFormat = int[kDisplayFormatSize];
