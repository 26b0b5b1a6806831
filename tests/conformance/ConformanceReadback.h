#pragma once
// Reads the window's back buffer through its render-target Lock and turns
// display pixels back into colours with the display format the driver
// reports. Only 16-bit display pixels and 32-bit packed colours are known.
#include <vector>

#include "platform/QVDisplayRecord.h"
#include "tests/conformance/ConformancePictures.h"

class cIQVPlatformWindow;

class cConformanceReadback
{
public:
    // Locks the back buffer, copies it and unlocks it; false when the window
    // gave no pixels.
    bool Capture(cIQVPlatformWindow& window);
    sRgb At(int x, int y) const;
    // The colour as the display keeps it: the bits each channel loses dropped.
    sRgb Quantize(sRgb colour) const;
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }

private:
    int m_format[kDisplayFormatSize] = {};
    int m_width = 0;
    int m_height = 0;
    int m_bitsPerPixel = 0;
    std::vector<unsigned> m_pixels;
};
