#pragma once
// The canonical pictures of the test bed, drawn through a driver's window and
// rasterizer: tiled or blitted surfaces with and without a colour key, filled
// and framed rectangles, a line, text, a textured polygon, a rasterizer line
// and a sprite, some of them crossing the display's edges; the 3-D states
// picture; and the performance picture. Each drawing comes with the colours
// it must leave at chosen points.
#include <vector>

#include "platform/IQVRasterizer.h"
#include "tests/conformance/ConformancePictures.h"

class cIQVPlatformWindow;
class cIQVGraphicSurface;

struct sCheckPoint
{
    const char* name;
    int x, y;
    sRgb colour;
    int tolerance = 0; // per channel, where blending or interpolation rounds
};

// A rectangle in which the drawn text must have left at least some pixels
// of its colour.
struct sTextArea
{
    int left, top, right, bottom;
    sRgb colour;
    int minimumPixels;
};

class cConformanceScene
{
public:
    void Load(cIQVPlatformWindow& window);
    void Release(cIQVPlatformWindow& window);

    void DrawCanonical(cIQVPlatformWindow& window);
    std::vector<sCheckPoint> CanonicalPoints() const;
    std::vector<sTextArea> CanonicalTexts() const;

    // What rasterizers with 3-D states show alike: Gouraud shading, textures
    // modulated by vertex colours and by the constant colour, alpha blending
    // over 2-D drawing, the depth test, keyed texels and a line.
    void DrawStates(cIQVPlatformWindow& window);
    std::vector<sCheckPoint> StatesPoints() const;

    // Tiled background, four panels, ten lines of text and 2000 textured
    // triangles.
    void DrawPerformance(cIQVPlatformWindow& window);
    std::vector<sCheckPoint> PerformancePoints() const;
    std::vector<sTextArea> PerformanceTexts() const;

private:
    void DrawRasterized(cIQVRasterizer& rasterizer);
    void DrawAcrossEdges(cIQVPlatformWindow& window);

    cIQVGraphicSurface* m_bars = nullptr;
    cIQVGraphicSurface* m_keyed = nullptr;
    cIQVGraphicSurface* m_panel = nullptr;
    cIQVGraphicSurface* m_background = nullptr;
    cIQVRasterizer::cIQVTexture* m_checker = nullptr;
    cIQVRasterizer::cIQVTexture* m_keyedTexture = nullptr;
};
