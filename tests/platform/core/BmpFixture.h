#pragma once
// BMP files built in the test, and a surface that keeps its pixels in memory
// with a pitch wider than its rows, so that a reader that ignores the pitch
// shows.
#include <vector>

#include "platform/core/QVGraphicSurface.h"
#include "tests/support/DisplaySetUp.h"
#include "tests/support/MemoryStream.h"

struct sBmpPicture
{
    int width = 2;
    int height = 2;      // negative: stored top row first
    int bitsPerPixel = 24;
    unsigned infoSize = 40;
    unsigned coloursUsed = 0;   // as written in the header
    int paletteEntries = 0;     // entries actually written
    unsigned compression = 0;
    unsigned gapBeforePixels = 0;
    // Stored rows as the file holds them, without padding: width x 3 bytes
    // (blue, green, red) or width indices each.
    std::vector<tBytes> rows;
    std::vector<unsigned> palette; // 0x00RRGGBB
};

tBytes MakeBmp(const sBmpPicture& picture);

class cTestSurface : public cQVGraphicSurface
{
public:
    enum { kPitchSlack = 6 };
    void SetDimensions(int width, int height, bool keyed) override;
    void Unlock() override { ++m_unlocks; }
    // Pixel of row y (top is 0), column x, in the display's bits per pixel.
    unsigned Pixel(int x, int y) const;

    int m_bytesPerPixel = 2;
    int m_unlocks = 0;

private:
    std::vector<unsigned char> m_block;
};
