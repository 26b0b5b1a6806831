/*
 * Cross product, length and normalisation over a vertex's x, y and z, with other fields set to
 * fixed values or left alone.
 */
#include "framework/3d/QVVertex.h"

#include <cmath>

cQVVertex CrossProduct(const cQVVertex& a, const cQVVertex& b)
{
    return cQVVertex(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x, 1.0f, 0.0f, 0.0f, 0);
}

void Normalize(const cQVVertex& in, cQVVertex& out)
{
    const float length = Length(in);
    // The negated test also skips a NaN length.
    if (!(length > 0.0f))
        return;
    const float x = in.x / length, y = in.y / length, z = in.z / length;
    out.x = x;
    out.y = y;
    out.z = z;
}

float Length(const cQVVertex& v)
{
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}
