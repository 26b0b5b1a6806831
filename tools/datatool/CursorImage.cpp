// The mouse cursor "bmp\cursor.bmp": an arrow whose tip is the top-left
// pixel. Black is transparent, so every drawn colour stays at least 8, 4, 8
// in red, green and blue and never packs to black on a 5-6-5 display.
#include <cmath>
#include <vector>

#include "BmpWriter.h"
#include "Generators.h"

namespace {

const int kSize = 32;

struct sPoint
{
    double x, y;
};

// The arrow's outline through pixel centres, clockwise from the tip.
const std::vector<sPoint> kArrow = {{0, 0}, {14, 14}, {8, 14}, {12, 23}, {9, 24}, {5, 15}, {0, 20}};

double DistanceToSegment(sPoint p, sPoint a, sPoint b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy);
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Inside the outline, or on it.
bool InArrow(int x, int y)
{
    const sPoint p = {static_cast<double>(x), static_cast<double>(y)};
    bool inside = false;
    for (size_t i = 0, j = kArrow.size() - 1; i < kArrow.size(); j = i++) {
        const sPoint a = kArrow[i], b = kArrow[j];
        if (DistanceToSegment(p, a, b) <= 0.5)
            return true;
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

} // namespace

void AddCursorImage(tAssets& assets)
{
    const sColour rim = {52, 60, 70};      // gunmetal outline
    const sColour top = {236, 250, 255};   // lit face
    const sColour bottom = {110, 196, 228}; // cyan towards the tail
    cImage image(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            if (!InArrow(x, y))
                continue;
            const bool edge = !InArrow(x - 1, y) || !InArrow(x + 1, y) || !InArrow(x, y - 1) || !InArrow(x, y + 1);
            image.Set(x, y, edge ? rim : Mix(top, bottom, y / 24.0));
        }
    image.Set(0, 0, rim); // the hot spot is always drawn
    assets.push_back({"bmp\\cursor.bmp", EncodeBmp8(ToIndexed(image))});
}
