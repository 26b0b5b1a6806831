/*
 * Turns draw calls into sCapturedTriangle records: DrawTriangle, DrawPolygon and DrawQuad pass
 * three vertices at a time to Keep, which uses the current state to drop triangles and pick the
 * cull sign. Texture calls go to the owned software rasterizer, so each kept texture pointer is
 * one of its textures.
 */
#include "tests/bench/TriangleCapture.h"

void cTriangleCapture::DrawPolygon(const cQVVertex* v, int count)
{
    // A fan from v[0]: count 5 keeps (0,1,2), (0,2,3), (0,3,4); a count below 3 keeps nothing.
    for (int k = 1; k + 1 < count; ++k) {
        const cQVVertex fan[3] = {v[0], v[k], v[k + 1]};
        Keep(fan, 1);
    }
}

void cTriangleCapture::DrawQuad(const cQVVertex* v)
{
    // Two triangles sharing the edge v[1]-v[2]: (0,1,2) with sign -1, then (1,2,3) with sign 1.
    Keep(v, -1);
    Keep(v + 1, 1);
}

cIQVRasterizer::cIQVTexture* cTriangleCapture::CreateTextureFromFile(const char* bmpName, int format)
{
    return m_software.CreateTextureFromFile(bmpName, format);
}

cIQVRasterizer::cIQVTexture* cTriangleCapture::CreateTexture(int width, int height, int format)
{
    return m_software.CreateTexture(width, height, format);
}

void cTriangleCapture::DestroyTexture(cIQVTexture* texture)
{
    DropTexture(texture);
    m_software.DestroyTexture(texture);
}

void cTriangleCapture::Keep(const cQVVertex* v, int sign)
{
    const sRasterizerState& state = GetCurrentState();
    if (!state.texture || !tSoftware16::TakesTexture(state.sourceA, state.sourceB, state.mode))
        return;
    sCapturedTriangle triangle;
    for (int i = 0; i < 3; ++i)
        triangle.v[i] = v[i];
    // With culling off the sign is 0, whatever the caller passed.
    triangle.cullSign = GetRenderState(kRenderCull) ? sign : 0;
    triangle.texture = static_cast<const tSoftware16::SoftwareTexture*>(state.texture);
    m_triangles.push_back(triangle);
}
