#pragma once
// Vector arithmetic on the vertex record over x, y and z.
#include "platform/QVVertex.h"

// a x b over x, y, z; w 1.0, u, v and colour 0.
cQVVertex CrossProduct(const cQVVertex& a, const cQVVertex& b);
// out's x, y, z become in's divided by its length; out is left alone when the
// length is 0. in and out may be the same vertex.
void Normalize(const cQVVertex& in, cQVVertex& out);
float Length(const cQVVertex& v);
