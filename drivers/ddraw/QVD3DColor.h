#pragma once
// Colours and vertices in the form the Direct3D device takes them:
// transformed-and-lit vertices with Direct3D colours.
#include "platform/QVTypes.h"
#include "platform/QVVertex.h"

// A transformed-and-lit vertex, laid out as the device reads it (the fields
// of D3DTLVERTEX, in its order).
struct sD3DTLVertex
{
    float sx, sy, sz, rhw;
    u32 color, specular;
    float tu, tv;
};

static_assert(sizeof(sD3DTLVertex) == 32, "the device reads 32-byte transformed-and-lit vertices");

// A Direct3D colour (alpha, red, green, blue from the high byte down) from a
// packed colour of this driver (red in bits 24-31, blue 16-23, green 8-15,
// alpha 0-7). Each channel goes through the unit range and back as the
// D3DRGBA macro takes it, whose truncation turns a few values into one less.
u32 ToD3DColor(u32 packed);

// Direct3D samples each pixel at its integer position. A picture drawn 1:1
// (tiles, sprites) then samples every pixel on the edge between two texels,
// and Wine takes the row above there. Filled primitives move half a pixel up
// and to the left: each pixel samples the middle of its own texel, and edges
// at whole pixels lie between pixel centres. Lines stay on the centres.
const float kD3DFillShift = -0.5f;

// How the rasterizer's current state turns vertices into device vertices.
struct sD3DVertexStyle
{
    bool vertexColours;   // each vertex brings its own colour
    u32 constantColour;   // a Direct3D colour, used when vertexColours is off
    bool textured;        // a texture is set: texel coordinates are scaled
    float textureWidth;
    float textureHeight;
    float shift;          // added to the screen position: kD3DFillShift or 0
};

sD3DTLVertex ToD3DVertex(const cQVVertex& v, const sD3DVertexStyle& style);
void ToD3DVertices(const cQVVertex* v, int count, const sD3DVertexStyle& style, sD3DTLVertex* out);

// The four corners of a sprite, as a fan, from the screen rectangle between
// the corners v[0] and v[1]; texels are copied 1:1 from v[0]'s u and v.
// The texture size scales the texel coordinates; without a texture they are 0.
void MakeD3DSpriteFan(const cQVVertex* v, const sD3DVertexStyle& style, sD3DTLVertex* out);
