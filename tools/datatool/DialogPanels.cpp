/*
 * Draws the shared dialog art: brushed metal plates with a bevel, trim and corner rivets, recessed
 * wells, button places and shadowed captions, plus a final pass for images keyed on black. Callers
 * paint a plate first, then wells and captions over it, and call FinishKeyed last. FinishKeyed
 * raises every channel to at least 8, so afterwards only the cut corners are pure black.
 */
#include "DialogPanels.h"

#include <algorithm>
#include <cmath>

#include "Noise.h"
#include "PixelFont.h"

using namespace nDialogArt;

namespace {

// The floor FinishKeyed gives each channel, so that drawn pixels never equal the black key.
const int kShowable = 8;

// A dark disc offset half a pixel down-right acts as a shadow under a lighter head, with one
// highlight pixel up-left, matching light from the top-left.
void DrawRivet(cImage& image, int x, int y)
{
    image.Disc(x + 0.5, y + 0.5, 2.2, kBevelShade);
    image.Disc(x, y, 1.6, {150, 158, 168});
    image.Set(static_cast<int>(x) - 1, static_cast<int>(y) - 1, {210, 216, 224});
}

} // namespace

void DrawPlate(cImage& image, int left, int top, int right, int bottom, sColour face, sColour trim, int inset)
{
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const double grain = FractalNoise(x / 40.0, y / 3.0, 3, 5) - 0.5; // brushed along x
            // The sheen fades from 0.08 on the top row towards 0 on the bottom row; right and
            // bottom are exclusive.
            const double light = 0.08 * (1.0 - double(y - top) / std::max(1, bottom - top));
            image.Set(x, y, Mix(face, grain > 0 ? sColour{90, 98, 108} : sColour{20, 22, 26}, std::abs(grain) * 0.22));
            image.Blend(x, y, {150, 160, 172}, light);
        }
    for (int i = 0; i < 2; ++i) {
        image.Line(left + i, top + i, right - 1 - i, top + i, kBevelLight);
        image.Line(left + i, top + i, left + i, bottom - 1 - i, kBevelLight);
        image.Line(left + i, bottom - 1 - i, right - 1 - i, bottom - 1 - i, kBevelShade);
        image.Line(right - 1 - i, top + i, right - 1 - i, bottom - 1 - i, kBevelShade);
    }
    // Trim stops 6 pixels short of each corner, leaving room for the rivets placed at the inset
    // corners.
    for (int x = left + inset + 6; x < right - inset - 6; ++x) {
        image.Blend(x, top + inset, trim, 0.55);
        image.Blend(x, bottom - 1 - inset, trim, 0.55);
    }
    for (int y = top + inset + 6; y < bottom - inset - 6; ++y) {
        image.Blend(left + inset, y, trim, 0.55);
        image.Blend(right - 1 - inset, y, trim, 0.55);
    }
    for (int x : {left + inset, right - 1 - inset})
        for (int y : {top + inset, bottom - 1 - inset})
            DrawRivet(image, x, y);
}

void DrawWell(cImage& image, int left, int top, int right, int bottom, sColour inside)
{
    image.FillRect(left, top, right, bottom, inside);
    // Shade on the top and left, light on the bottom and right, so the well reads as sunken; those
    // edges lie one pixel outside the filled rectangle.
    image.Line(left - 1, top - 1, right, top - 1, kBevelShade);
    image.Line(left - 1, top - 1, left - 1, bottom, kBevelShade);
    image.Line(left - 1, bottom, right, bottom, {88, 96, 106});
    image.Line(right, top - 1, right, bottom, {88, 96, 106});
    for (int x = left; x < right; ++x) // a faint glass sheen along the top
        image.Blend(x, top, {120, 140, 130}, 0.12);
}

void DrawButtonPlace(cImage& image, int x, int y, int width, int height)
{
    DrawWell(image, x - 2, y - 2, x + width + 2, y + height + 2, kPlateDark);
}

void DrawShadowedCaption(cImage& image, int x, int y, const char* text, sColour colour, int scale)
{
    DrawCaption(image, x + scale, y + scale, text, {12, 12, 16}, scale);
    DrawCaption(image, x, y, text, colour, scale);
}

void FinishKeyed(cImage& image, int cornerRadius)
{
    const int width = image.GetWidth();
    const int height = image.GetHeight();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const sColour c = image.Get(x, y);
            image.Set(x, y, {std::max(c.r, kShowable), std::max(c.g, kShowable), std::max(c.b, kShowable)});
        }
    // Each corner pixel whose centre falls outside a circle of this radius turns black. For a
    // radius of 4, pixel (0,0) has dx = dy = 3.5, so 24.5 > 16 and it is cut, while (1,1) gives
    // 12.5 and stays.
    for (int y = 0; y < cornerRadius; ++y)
        for (int x = 0; x < cornerRadius; ++x) {
            const double dx = cornerRadius - x - 0.5, dy = cornerRadius - y - 0.5;
            if (dx * dx + dy * dy <= cornerRadius * cornerRadius)
                continue;
            for (int px : {x, width - 1 - x})
                for (int py : {y, height - 1 - y})
                    image.Set(px, py, {0, 0, 0});
        }
}
