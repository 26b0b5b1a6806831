#pragma once
// What a framework vertex becomes in OpenGL immediate mode.
#include "platform/QVVertex.h"

// Homogeneous: after OpenGL divides by w the point lies at (x, y) of the
// pixel projection with depth z, and texture coordinates are interpolated
// with perspective correction. offset moves x and y first (half a pixel puts
// a line through pixel centres).
struct sGLPosition
{
    float x, y, z, w;
};
sGLPosition ToGLPosition(const cQVVertex& v, float offset = 0.0f);

// Texels to texture coordinates. Texels are stored bottom row first, so
// t = 1 is the image's top row.
struct sGLTexCoord
{
    float s, t;
};
sGLTexCoord ToGLTexCoord(float u, float v, float textureWidth, float textureHeight);

// A packed colour's four bytes in memory order: glowplex packs red, green,
// blue and alpha from the low byte up.
struct sGLColour
{
    unsigned char red, green, blue, alpha;
};
sGLColour ToGLColour(u32 packed);
