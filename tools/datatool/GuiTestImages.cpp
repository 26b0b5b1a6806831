// Images for testing the framework's push buttons and check boxes with real
// files: "bmp\testbutton.bmp" and "bmp\testcheck.bmp", each a strip of three
// frames side by side (normal, pressed, checked or disabled). Black is
// transparent (the cut corners); every drawn colour stays at least 8 in each
// channel. The game's own dialog art is made with the dialogs.
#include "BmpWriter.h"
#include "Generators.h"

namespace {

const sColour kLight = {118, 128, 140}; // bevel lit from the top-left
const sColour kShade = {24, 28, 34};
const sColour kCyan = {70, 200, 220};
const sColour kAmber = {230, 160, 50};
const sColour kGlyph = {80, 255, 120};

struct sFrameLook
{
    sColour face;
    sColour trim; // a line along the bottom, or the face colour for none
    bool sunken;
};

// A bevelled plate filling the frame at x0, with its four corners left black.
void DrawPlate(cImage& image, int x0, int width, int height, const sFrameLook& look)
{
    const int right = x0 + width - 1;
    const int bottom = height - 1;
    image.FillRect(x0, 0, x0 + width, height, look.face);
    const sColour topLeft = look.sunken ? kShade : kLight;
    const sColour bottomRight = look.sunken ? kLight : kShade;
    image.Line(x0, 0, right, 0, topLeft);
    image.Line(x0, 0, x0, bottom, topLeft);
    image.Line(x0, bottom, right, bottom, bottomRight);
    image.Line(right, 0, right, bottom, bottomRight);
    image.Line(x0 + 3, bottom - 3, right - 3, bottom - 3, look.trim);
    for (int x : {x0, right})
        for (int y : {0, bottom})
            image.Set(x, y, {0, 0, 0});
}

// The lit frame glows inside its rectangle, never outside it: a soft rim of
// light just inside the bevel.
void DrawHalo(cImage& image, int x0, int width, int height)
{
    const sColour glow = {170, 220, 235};
    for (int inset = 1; inset <= 4; ++inset) {
        const double alpha = 0.45 / inset;
        for (int x = x0 + inset; x < x0 + width - inset; ++x) {
            image.Blend(x, inset, glow, alpha);
            image.Blend(x, height - 1 - inset, glow, alpha);
        }
        for (int y = inset + 1; y < height - 1 - inset; ++y) {
            image.Blend(x0 + inset, y, glow, alpha);
            image.Blend(x0 + width - 1 - inset, y, glow, alpha);
        }
    }
}

void AddButtonStrip(tAssets& assets)
{
    const int width = 96;
    const int height = 28;
    const sFrameLook looks[3] = {
        {{58, 64, 72}, kCyan, false},
        {{88, 98, 110}, kCyan, true},
        {{40, 44, 50}, kAmber, false},
    };
    cImage image(3 * width, height);
    for (int frame = 0; frame < 3; ++frame)
        DrawPlate(image, frame * width, width, height, looks[frame]);
    DrawHalo(image, width, width, height);
    assets.push_back({"bmp\\testbutton.bmp", EncodeBmp24(image)});
}

void AddCheckStrip(tAssets& assets)
{
    const int side = 20;
    const sColour well = {30, 36, 34};
    const sColour litWell = {60, 70, 66};
    const sFrameLook looks[3] = {{well, well, true}, {litWell, litWell, true}, {well, well, true}};
    cImage image(3 * side, side);
    for (int frame = 0; frame < 3; ++frame)
        DrawPlate(image, frame * side, side, side, looks[frame]);
    const int x0 = 2 * side;
    image.Line(x0 + 4, 10, x0 + 8, 14, kGlyph);
    image.Line(x0 + 8, 14, x0 + 15, 5, kGlyph);
    image.Line(x0 + 4, 11, x0 + 8, 15, kGlyph);
    image.Line(x0 + 8, 15, x0 + 15, 6, kGlyph);
    assets.push_back({"bmp\\testcheck.bmp", EncodeBmp24(image)});
}

} // namespace

void AddGuiTestImages(tAssets& assets)
{
    AddButtonStrip(assets);
    AddCheckStrip(assets);
}
