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
