#pragma once
// A rasterizer that keeps the triangles of a frame as drawplex's 16-bit
// software rasterizer would draw them: polygons as fans, quads as two
// triangles, each with its texture and the cull sign the rasterizer's scan
// converter gets. Triangles it would not draw (no texture, or a blend that
// takes no colour from the texture) are left out, and so are lines, sprites
// and pixels. Textures are the software rasterizer's own, so the texels and
// colour keys are those the game's frame draws with.
#include <vector>

#include "drivers/ddraw/QVSoftwareRasterizer.h"
#include "platform/core/QVRasterizer.h"

typedef cQVSoftwareRasterizerT<unsigned short> tSoftware16;

struct sCapturedTriangle
{
    cQVVertex v[3];
    int cullSign; // as cQVScanConverterT::DrawTriangle takes it
    const tSoftware16::SoftwareTexture* texture;
};

class cTriangleCapture final : public cQVRasterizer
{
public:
    void BeginScene() override {}
    void EndScene() override {}
    void DrawTriangle(const cQVVertex* v) override { Keep(v, 1); }
    void DrawPolygon(const cQVVertex* v, int count) override;
    void DrawQuad(const cQVVertex* v) override;
    void DrawSprite(const cQVVertex*) override {}
    void DrawLine(const cQVVertex*) override {}
    void SetPixel(int, int, int) override {}
    void SetRenderTarget(cIQVRenderTarget*) override {}
    void Reserved() override {}
    cIQVTexture* CreateTextureFromFile(const char* bmpName, int format) override;
    cIQVTexture* CreateTexture(int width, int height, int format) override;
    void DestroyTexture(cIQVTexture* texture) override;

    std::vector<sCapturedTriangle> m_triangles;

private:
    void Keep(const cQVVertex* v, int sign);

    tSoftware16 m_software; // makes the textures
};
