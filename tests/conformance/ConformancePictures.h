#pragma once
// The canonical images of the driver conformance test bed. Its data program
// writes them into the test bed's archive with the data tool's writers; its
// application draws them through a driver and checks the pixels against the
// same definitions. Every colour is exact in 5-6-5 and in 8-8-8, so a check
// compares values, not ranges.

struct sRgb
{
    int r, g, b;
};

inline bool operator==(sRgb a, sRgb b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

namespace ConformancePictures {

// "bmp\bars.bmp", 24-bit: eight vertical bars of 16 pixels.
const char* const kBarsName = "bmp\\bars.bmp";
const int kBarsWidth = 128;
const int kBarsHeight = 48;
const int kBarWidth = 16;
sRgb BarsAt(int x, int y);

// "bmp\keyed.bmp", 8-bit: black (the transparent colour) around a yellow
// square from 16 to 47 with a magenta core from 28 to 35.
const char* const kKeyedName = "bmp\\keyed.bmp";
const int kKeyedSide = 64;
sRgb KeyedAt(int x, int y);

// "bmp\checker.bmp", 24-bit texture: cells of 8 x 8 texels in four colours.
const char* const kCheckerName = "bmp\\checker.bmp";
const int kCheckerSide = 64;
const int kCheckerCell = 8;
sRgb CheckerAt(int u, int v);

// "bmp\panel.bmp", 24-bit: the 2-D panel of the performance picture.
const char* const kPanelName = "bmp\\panel.bmp";
const int kPanelWidth = 200;
const int kPanelHeight = 120;
sRgb PanelAt(int x, int y);

// "bmp\background.bmp", 24-bit: the full-screen tiled background of the
// performance picture.
const char* const kBackgroundName = "bmp\\background.bmp";
const int kBackgroundWidth = 640;
const int kBackgroundHeight = 480;
sRgb BackgroundAt(int x, int y);

} // namespace ConformancePictures
