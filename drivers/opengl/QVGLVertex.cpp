/*
 * Turns framework vertices, texel coordinates and packed colours into OpenGL immediate-mode
 * values.
 */
#include "drivers/opengl/QVGLVertex.h"

sGLPosition ToGLPosition(const cQVVertex& v, float offset)
{
    // For example, x 10, offset 0.5 and w 0.5 give 5.25, and OpenGL's division by w turns that
    // back into 10.5.
    return {(v.x + offset) * v.w, (v.y + offset) * v.w, v.z * v.w, v.w};
}

sGLTexCoord ToGLTexCoord(float u, float v, float textureWidth, float textureHeight)
{
    return {u / textureWidth, 1.0f - v / textureHeight};
}

sGLColour ToGLColour(u32 packed)
{
    return {static_cast<unsigned char>(packed & 0xFFu), static_cast<unsigned char>(packed >> 8 & 0xFFu),
            static_cast<unsigned char>(packed >> 16 & 0xFFu), static_cast<unsigned char>(packed >> 24 & 0xFFu)};
}
