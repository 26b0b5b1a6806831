#pragma once
// An RGB picture the generators draw into, with the few primitives they
// share. Coordinates are pixels, (0, 0) at the top left; drawing outside the
// picture is clipped.
#include <vector>

struct sColour
{
    int r, g, b;
};

sColour Mix(sColour a, sColour b, double t); // t = 0 gives a, 1 gives b

class cImage
{
public:
    cImage(int width, int height, sColour fill = {0, 0, 0});

    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    sColour Get(int x, int y) const;
    void Set(int x, int y, sColour c);
    // Blends c over the pixel with opacity alpha (0 to 1).
    void Blend(int x, int y, sColour c, double alpha);
    void FillRect(int left, int top, int right, int bottom, sColour c); // right, bottom exclusive
    void Line(int x0, int y0, int x1, int y1, sColour c);
    // A soft disc: full opacity inside radius - 1, fading over the last pixel.
    void Disc(double cx, double cy, double radius, sColour c, double alpha = 1.0);

private:
    int m_width;
    int m_height;
    std::vector<sColour> m_pixels;
};
