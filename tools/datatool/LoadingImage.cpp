// The loading picture "bmp\loading.bmp", 320 x 240, shown centred at
// (160, 120) while the game loads: deep space with soft nebulae, a ringed
// world lit from the upper left, the game's name and a thin trim frame.
#include <algorithm>
#include <cmath>

#include "BmpWriter.h"
#include "DialogPanels.h"
#include "Generators.h"
#include "Noise.h"
#include "PixelFont.h"

namespace {

const int kWidth = 320;
const int kHeight = 240;
const double kPi = 3.14159265358979323846;

void PaintSpace(cImage& image)
{
    const sColour deep = {3, 4, 14};
    const sColour violet = {74, 36, 110};
    const sColour teal = {18, 88, 96};
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const double u = x / 80.0, v = y / 80.0;
            const double cloud = FractalNoise(u, v, 5, 11);
            const double tint = FractalNoise(u * 0.7 + 9, v * 0.7 + 3, 4, 23);
            const double density = std::max(0.0, cloud - 0.4) * 1.9;
            sColour c = Mix(deep, Mix(teal, violet, tint), std::min(0.85, density * density * 3.0));
            c = Mix(c, {0, 0, 0}, 0.25 * y / kHeight);
            image.Set(x, y, c);
        }
}

void PaintStars(cImage& image)
{
    cNoise noise(7);
    for (int i = 0; i < 260; ++i) {
        const int x = static_cast<int>(noise.Next() * kWidth);
        const int y = static_cast<int>(noise.Next() * kHeight);
        const double brightness = 0.35 + 0.65 * noise.Next() * noise.Next();
        image.Blend(x, y, {255, 255, 255}, brightness);
    }
    for (int i = 0; i < 12; ++i) { // a few bright ones with a cross of light
        const int x = static_cast<int>(noise.Next() * kWidth);
        const int y = static_cast<int>(noise.Next() * kHeight);
        image.Set(x, y, {255, 255, 255});
        for (int d : {-1, 1}) {
            image.Blend(x + d, y, {200, 220, 255}, 0.55);
            image.Blend(x, y + d, {200, 220, 255}, 0.55);
        }
    }
}

// A gas world with bands, shaded by a light from the upper left, with a thin
// atmosphere at its lit rim and a ring in front of it.
void PaintWorld(cImage& image)
{
    const double cx = 236, cy = 150, radius = 62;
    const double lx = -0.6, ly = -0.55, lz = 0.58;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const double nx = (x + 0.5 - cx) / radius, ny = (y + 0.5 - cy) / radius;
            const double r2 = nx * nx + ny * ny;
            if (r2 > 1.0)
                continue;
            const double nz = std::sqrt(1.0 - r2);
            const double light = std::max(0.0, nx * lx + ny * ly + nz * lz);
            const double band = FractalNoise(nx * 1.5, ny * 9 + nx * 0.8, 4, 31);
            const sColour surface = Mix({150, 110, 70}, {226, 196, 150}, band);
            const sColour lit = Mix({4, 4, 10}, surface, std::min(1.0, 0.06 + light * 1.1));
            const double edge = std::min(1.0, (1.0 - std::sqrt(r2)) * radius); // soft silhouette
            image.Blend(x, y, lit, edge);
            const double rim = std::pow(1.0 - nz, 3) * light * 1.8;
            image.Blend(x, y, {120, 190, 255}, std::min(0.7, rim));
        }
    for (double a = 0; a < 2 * kPi; a += 0.0015) { // the ring, tilted, the far half hidden
        for (double r = 1.35; r < 1.75; r += 0.012) {
            const double x = cx + std::cos(a) * radius * r;
            const double y = cy + std::sin(a) * radius * r * 0.28 - std::cos(a) * 10;
            const bool behind = std::sin(a) < 0 && std::hypot(x - cx, y - cy) < radius;
            if (behind)
                continue;
            const double shade = 0.35 + 0.3 * std::sin(r * 40.0);
            image.Blend(static_cast<int>(x), static_cast<int>(y), {200, 180, 150}, shade * 0.5);
        }
    }
}

void PaintTitle(cImage& image)
{
    const sColour pale = {210, 216, 222};
    const sColour trim = {70, 200, 220};
    const int scale = 4;
    const int x = (kWidth - CaptionWidth("CORVANE", scale)) / 2;
    DrawCaption(image, x + 2, 42, "CORVANE", {2, 2, 6}, scale); // drop shadow
    DrawCaption(image, x, 40, "CORVANE", pale, scale);
    image.FillRect(x, 74, x + CaptionWidth("CORVANE", scale), 75, trim);
    DrawCaption(image, 12, kHeight - 18, "LOADING", trim);
}

void PaintFrame(cImage& image)
{
    const sColour light = {96, 104, 116};
    const sColour dark = {26, 28, 34};
    image.FillRect(0, 0, kWidth, 1, light);
    image.FillRect(0, 0, 1, kHeight, light);
    image.FillRect(0, kHeight - 1, kWidth, kHeight, dark);
    image.FillRect(kWidth - 1, 0, kWidth, kHeight, dark);
    for (int x = 4; x < kWidth - 4; ++x) {
        image.Blend(x, 4, {70, 200, 220}, 0.5);
        image.Blend(x, kHeight - 5, {70, 200, 220}, 0.5);
    }
}

} // namespace

void AddLoadingImage(tAssets& assets)
{
    cImage image(kWidth, kHeight);
    PaintSpace(image);
    PaintStars(image);
    PaintWorld(image);
    PaintTitle(image);
    PaintFrame(image);
    // The game draws the picture keyed on black: every pixel is to show.
    FinishKeyed(image, 0);
    assets.push_back({"bmp\\loading.bmp", EncodeBmp24(image)});
}
