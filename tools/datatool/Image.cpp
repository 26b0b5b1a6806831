/*
 * Pixels are stored row by row in one vector; Set drops writes outside the picture and Get reads
 * black there, so every drawing routine clips through those two.
 */
#include "Image.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Rounds to nearest and clamps to 0 to 255, so mixes with t outside 0 to 1 still stay in range.
int Channel(double value)
{
    return std::min(255, std::max(0, static_cast<int>(std::lround(value))));
}

} // namespace

sColour Mix(sColour a, sColour b, double t)
{
    return {Channel(a.r + (b.r - a.r) * t), Channel(a.g + (b.g - a.g) * t), Channel(a.b + (b.b - a.b) * t)};
}

cImage::cImage(int width, int height, sColour fill)
    : m_width(width), m_height(height), m_pixels(static_cast<size_t>(width) * height, fill)
{
}

sColour cImage::Get(int x, int y) const
{
    // Reads outside the picture give black; a Blend there is computed, then discarded by Set.
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return {0, 0, 0};
    return m_pixels[static_cast<size_t>(y) * m_width + x];
}

void cImage::Set(int x, int y, sColour c)
{
    if (x >= 0 && y >= 0 && x < m_width && y < m_height)
        m_pixels[static_cast<size_t>(y) * m_width + x] = c;
}

void cImage::Blend(int x, int y, sColour c, double alpha)
{
    if (alpha > 0)
        Set(x, y, Mix(Get(x, y), c, std::min(alpha, 1.0)));
}

void cImage::FillRect(int left, int top, int right, int bottom, sColour c)
{
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            Set(x, y, c);
}

void cImage::Line(int x0, int y0, int x1, int y1, sColour c)
{
    // Integer Bresenham for every direction: dy is kept negative so one error term decides each
    // step, and both endpoints are drawn.
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        Set(x0, y0, c);
        if (x0 == x1 && y0 == y1)
            return;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x0 += sx;
        }
        if (twice <= dx) {
            error += dx;
            y0 += sy;
        }
    }
}

void cImage::Disc(double cx, double cy, double radius, sColour c, double alpha)
{
    for (int y = static_cast<int>(cy - radius) - 1; y <= static_cast<int>(cy + radius) + 1; ++y)
        for (int x = static_cast<int>(cx - radius) - 1; x <= static_cast<int>(cx + radius) + 1; ++x) {
            // Coverage is the radius minus the distance to the pixel centre, clamped: a centre 0.3
            // inside the edge gets 0.3 of alpha.
            const double distance = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            const double coverage = std::min(1.0, std::max(0.0, radius - distance));
            Blend(x, y, c, coverage * alpha);
        }
}
