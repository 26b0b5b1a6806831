#pragma once
// The seven-field vertex: model positions, normals, clip planes, clip-space
// and screen-space vertices. Arrays of it cross into the drivers, so its
// layout is fixed at 28 bytes with no padding. The vector arithmetic on it
// belongs to the program's 3-D core (framework/3d/QVVertex.h).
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
