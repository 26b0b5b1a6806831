#pragma once
// The seven-field vertex: model positions, normals, clip planes, clip-space
// and screen-space vertices. Arrays of it cross into the drivers, so its
// layout is fixed at 28 bytes with no padding.
#include "platform/QVTypes.h"

class cQVVertex
{
public:
    cQVVertex() = default;
    cQVVertex(float x_, float y_, float z_, float w_, float u_, float v_)
        : x(x_), y(y_), z(z_), w(w_), u(u_), v(v_) {}
    cQVVertex(float x_, float y_, float z_, float w_, float u_, float v_, u32 colour_)
        : x(x_), y(y_), z(z_), w(w_), u(u_), v(v_), colour(colour_) {}

    float x = 0, y = 0, z = 0, w = 0;
    float u = 0, v = 0;
    u32 colour = 0;
};

static_assert(sizeof(cQVVertex) == 28, "cQVVertex crosses module boundaries as 28 bytes");

// a x b over x, y, z; w 1.0, u, v and colour 0.
cQVVertex CrossProduct(const cQVVertex& a, const cQVVertex& b);
// out's x, y, z become in's divided by its length; out is left alone when the
// length is 0. in and out may be the same vertex.
void Normalize(const cQVVertex& in, cQVVertex& out);
float Length(const cQVVertex& v);
