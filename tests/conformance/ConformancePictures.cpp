/*
 * Gives the colour of each test image's pixels as a pure function of the coordinates, the one
 * definition shared by the data writer and the checks.
 */
#include "tests/conformance/ConformancePictures.h"

namespace ConformancePictures {

namespace {

const sRgb kBlack = {0, 0, 0};
const sRgb kYellow = {248, 252, 0};
const sRgb kMagenta = {248, 0, 248};

bool Inside(int value, int low, int high)
{
    return value >= low && value <= high;
}

} // namespace

sRgb BarsAt(int x, int)
{
    static const sRgb kBars[8] = {{248, 252, 248}, {248, 252, 0},  {0, 252, 248}, {0, 252, 0},
                                  {248, 0, 248},   {248, 0, 0},    {0, 0, 248},   {128, 128, 128}};
    // x / 16 picks the bar: x = 40 gives bar 2, (0, 252, 248); & 7 wraps x past 127.
    return kBars[(x / kBarWidth) & 7];
}

sRgb KeyedAt(int x, int y)
{
    if (Inside(x, 28, 35) && Inside(y, 28, 35))
        return kMagenta;
    if (Inside(x, 16, 47) && Inside(y, 16, 47))
        return kYellow;
    return kBlack;
}

sRgb CheckerAt(int u, int v)
{
    static const sRgb kCells[4] = {{200, 40, 16}, {16, 200, 40}, {40, 16, 200}, {232, 232, 96}};
    // Odd cell rows shift the colour by two: u = 20, v = 10 gives 2 + 2 = 4, & 3 = 0, (200, 40,
    // 16).
    return kCells[((u / kCheckerCell) + 2 * ((v / kCheckerCell) & 1)) & 3];
}

sRgb PanelAt(int x, int y)
{
    if (x < 4 || y < 4 || x >= kPanelWidth - 4 || y >= kPanelHeight - 4)
        return sRgb{96, 104, 120};
    // Inside a 4-pixel border, green steps by 4 every 4 rows, from 32 to 60.
    return sRgb{24, 32 + (y & 0x1C), 56};
}

sRgb BackgroundAt(int x, int y)
{
    return sRgb{(x / 5) & 0xF8, (y / 2) & 0xFC, ((x + y) / 9) & 0xF8};
}

} // namespace ConformancePictures
