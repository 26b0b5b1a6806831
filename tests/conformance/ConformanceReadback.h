#pragma once
// Reads the window's back buffer and turns its pixels back into colours.
// The DirectDraw window lends its back buffer through its render-target
// Lock, in display pixels of the display format the driver reports (16-bit
// pixels and 32-bit packed colours are known). The OpenGL window lends
// nothing; its back buffer is read with glReadPixels on the driver's context,
// which is current on the program's thread. The Glide window lends nothing
// either; its back buffer is read through glide2x's grLfbReadRegion.
#include <cstdio>
#include <vector>

#include "platform/QVDisplayRecord.h"
#include "tests/conformance/ConformancePictures.h"

class cIQVPlatformWindow;

class cConformanceReadback
{
public:
    // Learns how the window's back buffer keeps colours; Capture does it too.
    void LearnFormat(cIQVPlatformWindow& window);
    // Copies the whole back buffer; false when the window gave no pixels.
    bool Capture(cIQVPlatformWindow& window);
    sRgb At(int x, int y) const;
    // The captured picture as rows of red, green and blue bytes, top row first.
    void WriteRgb(std::FILE* file) const;
    // The colour as the back buffer keeps it: each channel with the bits it
    // keeps, as the driver's way of storing colours leaves them.
    sRgb Quantize(sRgb colour) const;
    // The first error OpenGL had recorded when its back buffer was read, 0
    // for none.
    unsigned GetDriverError() const { return m_driverError; }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }

private:
    bool CaptureLocked(cIQVPlatformWindow& window);
    bool CaptureOpenGL();

    int m_format[kDisplayFormatSize] = {};
    int m_width = 0;
    int m_height = 0;
    int m_bitsPerPixel = 0;
    // OpenGL's bits of red, green and blue; 0 where the window is locked.
    int m_glBits[3] = {0, 0, 0};
    unsigned m_driverError = 0;
    std::vector<unsigned> m_pixels;
};
