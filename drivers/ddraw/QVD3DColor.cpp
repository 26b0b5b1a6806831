/*
 * Converts the driver's packed colours and vertices into Direct3D transformed-and-lit vertices.
 * Each vertex gets its shifted screen position, its reciprocal w, a colour from the vertex or the
 * style's constant, and texel coordinates scaled into 0..1 by the texture size. A sprite is built
 * as a four-corner fan from two opposite corners.
 */
#include "drivers/ddraw/QVD3DColor.h"

#include <cstdlib>

namespace {

// One channel through the unit range and back, truncated, in double
// precision: 33 becomes 32, 0, 128 and 255 stay.
u32 ThroughUnitRange(u32 channel)
{
    const double unit = static_cast<double>(channel) * (1.0 / 255.0);
    return static_cast<u32>(unit * 255.0);
}

u32 Channel(u32 packed, int shift)
{
    return ThroughUnitRange((packed >> shift) & 0xFFu);
}

const u32 kOpaqueWhite = 0xFFFFFFFFu;

} // namespace

u32 ToD3DColor(u32 packed)
{
    const u32 red = Channel(packed, 24);
    const u32 blue = Channel(packed, 16);
    const u32 green = Channel(packed, 8);
    const u32 alpha = Channel(packed, 0);
    // Reordered from red, blue, green, alpha into alpha, red, green, blue.
    return alpha << 24 | red << 16 | green << 8 | blue;
}

sD3DTLVertex ToD3DVertex(const cQVVertex& v, const sD3DVertexStyle& style)
{
    sD3DTLVertex out;
    out.sx = v.x + style.shift;
    out.sy = v.y + style.shift;
    out.sz = v.z;
    // w must be non-zero; a w of 1 gives an rhw of 1.
    out.rhw = 1.0f / v.w;
    out.color = style.vertexColours ? ToD3DColor(v.colour) : style.constantColour;
    out.specular = 0;
    // Texel coordinates arrive in texels; dividing by the size maps them into 0..1, so u 32 on a
    // 64-wide texture becomes 0.5.
    out.tu = style.textured ? v.u / style.textureWidth : 0.0f;
    out.tv = style.textured ? v.v / style.textureHeight : 0.0f;
    return out;
}

void ToD3DVertices(const cQVVertex* v, int count, const sD3DVertexStyle& style, sD3DTLVertex* out)
{
    for (int i = 0; i < count; ++i)
        out[i] = ToD3DVertex(v[i], style);
}

void MakeD3DSpriteFan(const cQVVertex* v, const sD3DVertexStyle& style, sD3DTLVertex* out)
{
    const float xa = v[0].x, ya = v[0].y, xb = v[1].x, yb = v[1].y;
    // The sprite's size in texels is its size on the screen, cut to whole texels.
    const float du = static_cast<float>(std::abs(static_cast<int>(xb - xa)));
    const float dv = static_cast<float>(std::abs(static_cast<int>(yb - ya)));
    const float us = v[0].u, vs = v[0].v;
    // The corners go around the rectangle starting at v[0]'s corner, the order a four-vertex
    // triangle fan needs.
    const float corners[4][4] = {
        {xa, ya, us, vs}, {xb, ya, us + du, vs}, {xb, yb, us + du, vs + dv}, {xa, yb, us, vs + dv}};
    for (int i = 0; i < 4; ++i) {
        out[i].sx = corners[i][0] + style.shift;
        out[i].sy = corners[i][1] + style.shift;
        out[i].sz = 1.0f;
        out[i].rhw = 1.0f;
        // Sprites ignore the style's colours: every corner is opaque white with depth 1 and rhw 1.
        out[i].color = kOpaqueWhite;
        out[i].specular = 0;
        out[i].tu = style.textured ? corners[i][2] / style.textureWidth : 0.0f;
        out[i].tv = style.textured ? corners[i][3] / style.textureHeight : 0.0f;
    }
}
