// The tactical view's textures: the four planet skins (256 x 256, wrapping
// around the sphere), the star and black-hole skins, the station, the six
// faces of the enemy cube, debris, ship and torpedo (128 x 128 or 64 x 64),
// the two keyed fan bursts of explosions and supernovas, and the six strips
// of the nebula panorama (256 x 256 each, one seamless band of 1536 columns
// that closes on itself).
//
// The software rasterizer copies texels unlit while Direct3D multiplies them
// by the lit material colour (a red giant by pure red, a black hole by its
// dim ambient only), so each skin carries its own hue: it reads right either
// way.
#include <algorithm>
#include <cmath>
#include <string>

#include "BmpWriter.h"
#include "Generators.h"
#include "Noise.h"

namespace {

const double kPi = 3.14159265358979323846;
const sColour kBlack = {0, 0, 0};

// Noise that wraps around a sphere: x spans one turn (width pixels) with
// `cells` lattice cells; y runs at half the scale, since a row of a skin
// covers half the arc that a column does.
double SphereNoise(int x, int y, int width, int cells, int octaves, unsigned seed)
{
    const double scale = static_cast<double>(cells) / width;
    return PeriodicFractalNoise(x * scale, y * scale * 0.5, octaves, seed, cells);
}

// Latitude of a skin row: 1 at the poles, 0 at the equator.
double PolarDistance(int y, int height)
{
    return std::fabs((y + 0.5) / height * 2.0 - 1.0);
}

// A disc that wraps across the left and right edges of a sphere's skin.
void WrappedDisc(cImage& image, double cx, double cy, double radius, sColour c, double alpha)
{
    for (int shift : {-image.GetWidth(), 0, image.GetWidth()})
        image.Disc(cx + shift, cy, radius, c, alpha);
}

void Add(tAssets& assets, const char* name, const cImage& image)
{
    assets.push_back({std::string("bmp\\") + name + ".bmp", EncodeBmp24(image)});
}

// Continents and oceans under drifting clouds, white at the poles.
cImage InhabitedWorld()
{
    const int side = 256;
    cImage image(side, side);
    const sColour deepSea = {12, 34, 92}, shallows = {34, 96, 150};
    const sColour lowland = {52, 116, 48}, highland = {120, 104, 62}, ice = {228, 236, 244};
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const double land = SphereNoise(x, y, side, 6, 6, 101);
            const double polar = PolarDistance(y, side);
            sColour c;
            if (land < 0.5)
                c = Mix(deepSea, shallows, std::pow(land / 0.5, 3.0));
            else
                c = Mix(lowland, highland, std::min(1.0, (land - 0.5) * 4.0));
            if (polar > 0.82 + 0.08 * SphereNoise(x, y, side, 12, 3, 103))
                c = ice;
            const double cloud = SphereNoise(x, y, side, 10, 5, 107);
            c = Mix(c, {240, 244, 250}, std::max(0.0, cloud - 0.55) * 2.2);
            image.Set(x, y, c);
        }
    return image;
}

// Grey rock pocked with craters, darker rims and lighter floors.
cImage DeadWorld()
{
    const int side = 256;
    cImage image(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const double rock = SphereNoise(x, y, side, 8, 6, 201);
            image.Set(x, y, Mix({70, 66, 62}, {150, 144, 136}, rock));
        }
    cNoise noise(203);
    for (int i = 0; i < 90; ++i) {
        const double cx = noise.Next() * side, cy = 12 + noise.Next() * (side - 24);
        const double radius = 2.0 + 12.0 * noise.Next() * noise.Next();
        WrappedDisc(image, cx, cy, radius + 1.5, {48, 44, 42}, 0.6);
        WrappedDisc(image, cx + 0.6, cy + 0.6, radius, {120, 116, 110}, 0.7);
    }
    return image;
}

// Bands of cream, tan and rust that waver, and one great oval storm.
cImage GasGiant()
{
    const int side = 256;
    cImage image(side, side);
    const sColour colours[3] = {{226, 204, 160}, {186, 128, 74}, {140, 78, 44}};
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const double waver = SphereNoise(x, y, side, 8, 4, 301);
            const double band = 0.5 + 0.5 * std::sin((y / double(side)) * kPi * 11.0 + waver * 3.0);
            const double detail = SphereNoise(x, y, side, 24, 3, 303);
            sColour c = band < 0.5 ? Mix(colours[0], colours[1], band * 2.0) : Mix(colours[1], colours[2], band * 2.0 - 1.0);
            image.Set(x, y, Mix(c, {240, 226, 196}, detail * 0.25));
        }
    for (int ring = 0; ring < 6; ++ring) {
        const double r = 14.0 - ring * 2.0;
        for (int y = -12; y <= 12; ++y)
            for (int x = -24; x <= 24; ++x)
                if ((x * x) / (r * r * 3.4) + (y * y) / (r * r * 0.8) <= 1.0)
                    image.Blend(170 + x, 166 + y, ring % 2 ? sColour{214, 120, 80} : sColour{168, 70, 44}, 0.55);
    }
    return image;
}

// A world overgrown by the Collective: dark machine blocks and conduits
// with green lights, the old surface showing through in places.
cImage Cyberworld()
{
    const int side = 256;
    cImage image(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const double old = SphereNoise(x, y, side, 6, 5, 401);
            const int cell = ((x / 8) * 7 + (y / 8) * 13) % 5;
            sColour c = Mix({28, 34, 32}, {64, 72, 68}, cell / 5.0);
            if (x % 8 == 0 || y % 8 == 0)
                c = {20, 24, 22};
            if (old > 0.68)
                c = Mix(c, {90, 80, 66}, (old - 0.68) * 2.5);
            image.Set(x, y, c);
        }
    cNoise noise(403);
    for (int i = 0; i < 40; ++i) { // conduits along a row or a column
        const int at = static_cast<int>(noise.Next() * side);
        const bool horizontal = noise.Next() < 0.5;
        for (int t = 0; t < side; ++t)
            image.Set(horizontal ? t : at, horizontal ? at : t, {36, 92, 54});
    }
    for (int i = 0; i < 160; ++i)
        WrappedDisc(image, noise.Next() * side, noise.Next() * side, 1.4, {90, 255, 120}, 0.9);
    return image;
}

// A star's surface: granulation between two colours, brighter spots.
cImage StarSurface(sColour dark, sColour light, unsigned seed)
{
    const int side = 128;
    cImage image(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const double cells = SphereNoise(x, y, side, 10, 4, seed);
            const double flare = SphereNoise(x, y, side, 4, 3, seed + 7);
            image.Set(x, y, Mix(Mix(dark, light, cells), {255, 255, 240}, std::max(0.0, flare - 0.6) * 1.5));
        }
    return image;
}

// Nearly black, with a glowing violet and amber disc of matter at the
// equator: under its dim ambient light the hole stays dark.
cImage BlackHole()
{
    const int side = 128;
    cImage image(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const double fromEquator = std::fabs((y + 0.5) / side - 0.5) * 2.0;
            const double swirl = SphereNoise(x + y, y, side, 8, 4, 501);
            const double glow = std::max(0.0, 1.0 - fromEquator * 4.0) * (0.5 + 0.5 * swirl);
            sColour c = Mix({8, 4, 16}, {26, 10, 40}, swirl * 0.5);
            c = Mix(c, glow > 0.5 ? sColour{250, 170, 80} : sColour{150, 60, 200}, std::min(1.0, glow * 1.6));
            image.Set(x, y, c);
        }
    return image;
}

// Metal plates with seams and rows of lit windows.
cImage StationHull()
{
    const int side = 128;
    cImage image(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const double plate = ((x / 16) * 5 + (y / 16) * 3) % 4 / 4.0;
            const double grain = FractalNoise(x / 12.0, y / 12.0, 3, 601);
            sColour c = Mix({112, 118, 128}, {162, 168, 176}, plate * 0.6 + grain * 0.4);
            if (x % 16 == 0 || y % 16 == 0)
                c = {70, 74, 82};
            image.Set(x, y, c);
        }
    for (int y = 6; y < side; y += 16)
        for (int x = 3; x < side; x += 5)
            if ((x / 5 + y / 16) % 3)
                image.FillRect(x, y, x + 2, y + 2, {255, 224, 140});
    return image;
}

// One face of the enemy cube: dense machinery in six variants.
cImage CubePanel(unsigned seed)
{
    const int side = 128;
    cImage image(side, side, {34, 38, 36});
    cNoise noise(seed);
    for (int i = 0; i < 70; ++i) { // boxes of machinery, raised or sunk
        const int x = static_cast<int>(noise.Next() * side), y = static_cast<int>(noise.Next() * side);
        const int w = 4 + static_cast<int>(noise.Next() * 26), h = 4 + static_cast<int>(noise.Next() * 26);
        const double shade = noise.Next();
        image.FillRect(x, y, x + w, y + h, Mix({24, 28, 26}, {78, 86, 82}, shade));
        image.Line(x, y, x + w - 1, y, {96, 104, 100});
        image.Line(x, y + h - 1, x + w - 1, y + h - 1, {16, 18, 17});
    }
    for (int i = 0; i < 10; ++i) { // pipes
        const int at = 4 + static_cast<int>(noise.Next() * (side - 8));
        const bool horizontal = noise.Next() < 0.5;
        for (int t = 0; t < side; ++t)
            for (int d = -1; d <= 1; ++d)
                image.Set(horizontal ? t : at + d, horizontal ? at + d : t, d ? sColour{44, 50, 48} : sColour{88, 96, 92});
    }
    for (int i = 0; i < 24; ++i)
        image.Disc(noise.Next() * side, noise.Next() * side, 1.6, {80, 255, 120});
    // A dark frame, so the six faces read as the cube's edges.
    for (int t = 0; t < side; ++t)
        for (int d = 0; d < 2; ++d) {
            image.Set(t, d, {14, 16, 15});
            image.Set(t, side - 1 - d, {14, 16, 15});
            image.Set(d, t, {14, 16, 15});
            image.Set(side - 1 - d, t, {14, 16, 15});
        }
    return image;
}

// Scorched, torn metal with glowing embers.
cImage Debris()
{
    const int side = 64;
    cImage image(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const double burn = FractalNoise(x / 10.0, y / 10.0, 4, 701);
            sColour c = Mix({40, 34, 30}, {120, 112, 104}, burn);
            if (burn > 0.72)
                c = Mix(c, {255, 140, 40}, (burn - 0.72) * 3.0);
            image.Set(x, y, c);
        }
    return image;
}

// The starship's hull: pale plating, panel lines, window rows and a red
// band, read at a distance.
cImage ShipHull()
{
    const int side = 128;
    cImage image(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const double grain = FractalNoise(x / 16.0, y / 16.0, 3, 801);
            sColour c = Mix({150, 156, 166}, {200, 204, 212}, grain);
            if (x % 32 == 0 || y % 21 == 0)
                c = {118, 122, 132};
            image.Set(x, y, c);
        }
    image.FillRect(0, 60, side, 64, {180, 40, 36});
    for (int y : {30, 92})
        for (int x = 2; x < side; x += 6)
            image.FillRect(x, y, x + 3, y + 2, {120, 200, 255});
    return image;
}

// The photon torpedo: a white-hot core in an orange plasma.
cImage TorpedoGlow()
{
    const int side = 64;
    cImage image(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const double flicker = FractalNoise(x / 8.0, y / 8.0, 3, 901);
            const double heat = 0.55 + 0.45 * flicker;
            image.Set(x, y, Mix({230, 80, 20}, {255, 240, 200}, heat));
        }
    return image;
}

// A radial burst on exact black, for a colour-keyed fan: rays of light
// fading outwards from a hot centre. Every shown pixel stays at least 8 in
// each channel, so none turns transparent on a 5-6-5 display.
cImage Burst(sColour core, sColour mid, sColour rim, int rays, unsigned seed)
{
    const int side = 128;
    const double half = side / 2.0;
    cImage image(side, side);
    cNoise noise(seed);
    double rayLength[64];
    for (int i = 0; i < rays; ++i)
        rayLength[i] = 0.55 + 0.45 * noise.Next();
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const double dx = x + 0.5 - half, dy = y + 0.5 - half;
            const double r = std::hypot(dx, dy) / half;
            const double turn = (std::atan2(dy, dx) + kPi) / (2 * kPi) * rays;
            const int ray = static_cast<int>(turn) % rays;
            const double across = std::fabs(turn - std::floor(turn) - 0.5) * 2.0; // 0 on a ray's axis
            const double reach = 0.35 + (rayLength[ray] - 0.35) * (1.0 - across * across);
            const double light = r < reach ? 1.0 - r / reach : 0.0;
            if (light < 0.04)
                continue;
            sColour c = light > 0.5 ? Mix(mid, core, (light - 0.5) * 2.0) : Mix(rim, mid, light * 2.0);
            c = {std::max(c.r, 8), std::max(c.g, 8), std::max(c.b, 8)};
            image.Set(x, y, c);
        }
    return image;
}

// The nebula panorama, 1536 x 256, around the whole turn of the camera.
// Clouds of violet and teal on deep blue-black fill the top and bottom; the
// band between, behind the sector grid, stays nearly black so that the
// one-pixel grid and stars read against it.
cImage NebulaPanorama()
{
    const int width = 1536, height = 256, cells = 12;
    cImage image(width, height);
    const sColour deep = {3, 4, 14}, violet = {92, 44, 136}, teal = {22, 104, 112};
    const double scale = static_cast<double>(cells) / width;
    for (int y = 0; y < height; ++y) {
        // Full clouds above row 40 and below row 230, faint between 64 and 206.
        const double top = std::clamp((64.0 - y) / 24.0, 0.0, 1.0);
        const double bottom = std::clamp((y - 206.0) / 24.0, 0.0, 1.0);
        const double envelope = 0.08 + 0.92 * std::max(top, bottom);
        for (int x = 0; x < width; ++x) {
            const double cloud = PeriodicFractalNoise(x * scale, y * scale, 5, 1001, cells);
            const double tint = PeriodicFractalNoise(x * scale * 0.5, y * scale * 0.5 + 5, 3, 1003, cells / 2);
            const double density = std::max(0.0, cloud - 0.38) * 2.0;
            const sColour c = Mix(deep, Mix(teal, violet, tint), 0.9 * (1.0 - std::exp(-density * density * 5.0)));
            image.Set(x, y, Mix(kBlack, c, envelope));
        }
    }
    cNoise noise(1005);
    for (int i = 0; i < 500; ++i) {
        const int x = static_cast<int>(noise.Next() * width), y = static_cast<int>(noise.Next() * height);
        const double brightness = 0.3 + 0.6 * noise.Next();
        if (y < 56 || y > 214)
            image.Blend(x, y, {230, 236, 255}, brightness);
    }
    return image;
}

} // namespace

void AddSceneImages(tAssets& assets)
{
    Add(assets, "planet1", InhabitedWorld());
    Add(assets, "gasgiant", GasGiant());
    Add(assets, "deadwrld", DeadWorld());
    Add(assets, "bergwrld", Cyberworld());
    Add(assets, "star1", StarSurface({255, 196, 40}, {255, 244, 160}, 1101));
    Add(assets, "redgiant", StarSurface({170, 24, 12}, {255, 96, 48}, 1103));
    Add(assets, "whtdwarf", StarSurface({190, 206, 255}, {255, 255, 255}, 1105));
    Add(assets, "blakhole", BlackHole());
    Add(assets, "base", StationHull());
    for (int face = 1; face <= 6; ++face)
        Add(assets, ("berg" + std::to_string(face)).c_str(), CubePanel(1200 + face));
    Add(assets, "debris", Debris());
    Add(assets, "ship", ShipHull());
    Add(assets, "torptex", TorpedoGlow());
    Add(assets, "explode1", Burst({255, 250, 220}, {255, 170, 50}, {170, 40, 16}, 18, 1301));
    Add(assets, "suprnova", Burst({255, 255, 255}, {150, 200, 255}, {60, 60, 200}, 32, 1303));

    const cImage panorama = NebulaPanorama();
    for (int strip = 0; strip < 6; ++strip) {
        cImage part(256, 256);
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x)
                part.Set(x, y, panorama.Get(strip * 256 + x, y));
        Add(assets, ("neb" + std::to_string(strip + 1)).c_str(), part);
    }
}
