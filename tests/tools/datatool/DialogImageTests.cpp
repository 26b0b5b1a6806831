// The menus' and dialogs' pictures: their sizes, their keying, and the
// wells, bands and frames that lie under the game's spots.
#include <algorithm>

#include "tests/tools/datatool/AssetFixture.h"

namespace {

// One pixel's channels split out as separate integers.
struct sRgb
{
    int r, g, b;
};

// Takes red from bits 16 and up without a mask, so it relies on cPlainSurface::Pixel having
// already cleared the top byte.
sRgb Split(u32 c)
{
    return {static_cast<int>(c >> 16), static_cast<int>((c >> 8) & 0xFF), static_cast<int>(c & 0xFF)};
}

class DialogImages : public GeneratedAssets
{
protected:
    // Mean brightness (0 to 255) over a rectangle, right and bottom exclusive.
    static double Brightness(const cPlainSurface& image, int left, int top, int right, int bottom)
    {
        // Sums the per-pixel mean of the three channels; an empty rectangle divides by zero, so
        // callers pass right > left and bottom > top.
        double sum = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) {
                const sRgb c = Split(image.Pixel(x, y));
                sum += (c.r + c.g + c.b) / 3.0;
            }
        return sum / ((right - left) * (bottom - top));
    }
};

struct sPicture
{
    const char* name;
    int width, height;
    bool keyed;
};

// Expected size of each picture; only the keyed ones get the transparency checks.
const sPicture kPictures[] = {
    {"bmp\\maindlg.bmp", 640, 480, false}, {"bmp\\escmenu.bmp", 288, 426, true},
    {"bmp\\mainbut.bmp", 828, 48, true},   {"bmp\\loadsave.bmp", 332, 360, true},
    {"bmp\\dlgbutt.bmp", 288, 32, true},   {"bmp\\newgame.bmp", 320, 240, true},
    {"bmp\\diffbutt.bmp", 60, 20, true},   {"bmp\\enddlg.bmp", 340, 260, true},
    {"bmp\\hiscore.bmp", 332, 372, true},  {"bmp\\msgbox.bmp", 320, 200, true},
};

TEST_F(DialogImages, SizesAndKeysAndNothingDrawnTurnsTransparent)
{
    for (const sPicture& picture : kPictures) {
        cPlainSurface image;
        LoadImage(picture.name, image);
        ASSERT_EQ(picture.width, image.GetWidth()) << picture.name;
        ASSERT_EQ(picture.height, image.GetHeight()) << picture.name;
        if (!picture.keyed)
            continue;
        // The key colour is pure black, and a keyed picture must show it at (0, 0).
        EXPECT_EQ(0u, image.Pixel(0, 0)) << picture.name << ": a cut corner";
        int transparent = 0;
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x) {
                const sRgb c = Split(image.Pixel(x, y));
                if (c.r == 0 && c.g == 0 && c.b == 0) {
                    ++transparent;
                    continue;
                }
                // Any non-black pixel needs every channel at 8 or more, so nothing drawn lies
                // close to the key.
                ASSERT_TRUE(c.r >= 8 && c.g >= 8 && c.b >= 8) << picture.name << " at " << x << ", " << y;
            }
        // Black must cover under a fiftieth of the area; for escmenu that is 288 × 426 / 50 = 2453
        // pixels with integer division.
        EXPECT_LT(transparent, picture.width * picture.height / 50) << picture.name << ": corners only";
    }
}

TEST_F(DialogImages, ButtonFramesAreNormalBrighterWhenPressedAndGreyWhenDisabled)
{
    for (const char* name : {"bmp\\mainbut.bmp", "bmp\\dlgbutt.bmp"}) {
        cPlainSurface strip;
        LoadImage(name, strip);
        // The strip holds three equal frames side by side; mainbut's are 828 / 3 = 276 pixels
        // wide.
        const int w = strip.GetWidth() / 3, h = strip.GetHeight();
        // The 4-pixel inset keeps each frame's border out of the mean.
        const double normal = Brightness(strip, 4, 4, w - 4, h - 4);
        const double pressed = Brightness(strip, w + 4, 4, 2 * w - 4, h - 4);
        EXPECT_GT(pressed, normal + 20) << name;
        for (int y = 0; y < h; ++y)
            for (int x = 2 * w + 3; x < 3 * w - 3; ++x) {
                const sRgb c = Split(strip.Pixel(x, y));
                ASSERT_LE(std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}), 6) << name << " disabled at " << x;
            }
        // The bottom-right pixel of every frame must be key black.
        for (int frame = 0; frame < 3; ++frame)
            EXPECT_EQ(0u, strip.Pixel(frame * w + w - 1, h - 1)) << name << " frame " << frame;
    }
}

TEST_F(DialogImages, SelectedDifficultyLampIsLit)
{
    cPlainSurface lamps;
    LoadImage("bmp\\diffbutt.bmp", lamps);
    // Green at x = 30, in the right half of the 60-pixel picture, must exceed green at x = 10 by
    // more than 100.
    EXPECT_GT(Split(lamps.Pixel(30, 10)).g, Split(lamps.Pixel(10, 10)).g + 100);
}

// Places in window pixels less the picture's own position.
TEST_F(DialogImages, SlotPanelHasALightTitleBandAndEightDarkWells)
{
    cPlainSurface panel;
    LoadImage("bmp\\loadsave.bmp", panel);
    // The rectangle under the title must average above 170.
    EXPECT_GT(Brightness(panel, 100, 3, 232, 20), 170) << "under the blue title";
    for (int slot = 0; slot < 8; ++slot)
        EXPECT_LT(Brightness(panel, 20, 45 + 36 * slot, 291, 66 + 36 * slot), 30) << "slot " << slot;
    // Rows 68 to 77 lie between slot 0 and slot 1, which starts at row 81.
    EXPECT_GT(Brightness(panel, 20, 68, 291, 78), 40) << "panel between the wells";
}

TEST_F(DialogImages, DigitWellsAreTheLcdColour)
{
    struct sWells
    {
        const char* name;
        int left, top, step, count;
    };
    // Each well is 36 × 16 pixels; enddlg has 6 of them spaced 25 rows apart, hiscore 10 spaced 24
    // apart. Every pixel must equal the colour the cockpit tests name kLcd.
    const sWells pictures[] = {{"bmp\\enddlg.bmp", 274, 76, 25, 6}, {"bmp\\hiscore.bmp", 274, 91, 24, 10}};
    for (const sWells& wells : pictures) {
        cPlainSurface image;
        LoadImage(wells.name, image);
        for (int k = 0; k < wells.count; ++k)
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 36; ++x)
                    ASSERT_EQ(0x0A1C10u, image.Pixel(wells.left + x, wells.top + wells.step * k + y))
                        << wells.name << " well " << k;
    }
}

TEST_F(DialogImages, MainMenuTitleStandsAboveTheButtons)
{
    cPlainSurface screen;
    LoadImage("bmp\\maindlg.bmp", screen);
    int bright = 0;
    for (int y = 0; y < 88; ++y)
        for (int x = 160; x < 480; ++x)
            bright += Brightness(screen, x, y, x + 1, y + 1) > 150;
    // More than 500 bright pixels must lie in the top 88 rows of the central 320 columns.
    EXPECT_GT(bright, 500);
}

} // namespace
