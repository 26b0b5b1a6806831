/*
 * Keeps two transform stacks, the frustum planes, the depth range and the viewport, and carries
 * vertices through them. TransformVertices and TransformNormals use the model-view top,
 * ProjectVertices the projection top, and MapToViewport divides by w into pixels. Each stack is a
 * vector plus a level. Push copies the top one slot up and Pop only lowers the level, so slots
 * above it are kept and reused.
 */
#include "framework/3d/QVPipeline.h"

#include <cmath>

namespace {

// out = m x (x, y, z, w) of a column-major matrix; in and out may be the same.
void MultiplyPoint(const float* m, const cQVVertex& in, cQVVertex& out)
{
    const float x = in.x, y = in.y, z = in.z, w = in.w;
    out.x = m[0] * x + m[4] * y + m[8] * z + m[12] * w;
    out.y = m[1] * x + m[5] * y + m[9] * z + m[13] * w;
    out.z = m[2] * x + m[6] * y + m[10] * z + m[14] * w;
    out.w = m[3] * x + m[7] * y + m[11] * z + m[15] * w;
}

const cQVVertex kZeroPlane(0, 0, 0, 1, 0, 0, 0);

// Rounds to the nearest 1/16 for magnitudes below 2^18: adding 1.5 x 2^19
// leaves four fraction bits in a float's 24-bit mantissa.
float SnapToSixteenth(float value)
{
    // With default round-to-nearest, 3.04 becomes 786435.04, rounds to 786435.0625 and comes back
    // as 3.0625.
    const float kSnap = 786432.0f;
    const float sum = value + kSnap;
    return sum - kSnap;
}

cQVVertex UnitPlane(float x, float y, float z)
{
    cQVVertex plane(x, y, z, 1, 0, 0, 0);
    Normalize(plane, plane);
    return plane;
}

} // namespace

cQVPipeline::cQVPipeline()
    : depthScale(0.5f), depthOffset(0.5f), nearZ(0), farZ(0), leftPlane(kZeroPlane), rightPlane(kZeroPlane),
      topPlane(kZeroPlane), bottomPlane(kZeroPlane), viewportX(0), viewportY(0), viewportWidth(0),
      viewportHeight(0), centreX(0), centreY(0)
{
    // One slot at level 0, so Top is valid before any Push.
    for (sStack& stack : m_stacks) {
        stack.transforms.resize(1);
        stack.level = 0;
    }
}

void cQVPipeline::LoadIdentity(int stack)
{
    m_stacks[stack].Top().LoadIdentity();
}

void cQVPipeline::LoadTransform(int stack, const cQVTransform& transform)
{
    m_stacks[stack].Top() = transform;
}

void cQVPipeline::MultMatrix(int stack, const cQVTransform& transform)
{
    m_stacks[stack].Top().Multiply(transform);
}

void cQVPipeline::MultModelView(const cQVTransform& transform)
{
    MultMatrix(kModelView, transform);
}

void cQVPipeline::Push(int stack)
{
    sStack& s = m_stacks[stack];
    ++s.level;
    // Push, Push, Pop, Push: the third Push reuses slot 2 instead of growing the vector.
    if (static_cast<size_t>(s.level) == s.transforms.size())
        s.transforms.emplace_back();
    s.transforms[s.level] = s.transforms[s.level - 1];
}

void cQVPipeline::Pop(int stack)
{
    // The level never goes below 0, so Top always indexes a slot.
    if (m_stacks[stack].level > 0)
        --m_stacks[stack].level;
}

void cQVPipeline::Translate(float x, float y, float z)
{
    GetTop(kModelView).Translate(x, y, z);
}

void cQVPipeline::RotateX(float angle)
{
    GetTop(kModelView).RotateX(angle);
}

void cQVPipeline::RotateY(float angle)
{
    GetTop(kModelView).RotateY(angle);
}

void cQVPipeline::TransformPoint(int stack, const float in[4], float out[4]) const
{
    float m[16];
    m_stacks[stack].Top().CopyMatrix(m);
    const float x = in[0], y = in[1], z = in[2], w = in[3];
    for (int r = 0; r < 4; ++r)
        out[r] = m[r] * x + m[4 + r] * y + m[8 + r] * z + m[12 + r] * w;
}

void cQVPipeline::TransformVertices(const cQVVertex* in, cQVVertex* out, int n) const
{
    float m[16];
    m_stacks[kModelView].Top().CopyMatrix(m);
    for (int i = 0; i < n; ++i) {
        MultiplyPoint(m, in[i], out[i]);
    }
}

void cQVPipeline::TransformNormals(const cQVVertex* in, cQVVertex* out, int n) const
{
    float m[16];
    m_stacks[kModelView].Top().CopyMatrix(m);
    for (int i = 0; i < n; ++i) {
        const float x = in[i].x, y = in[i].y, z = in[i].z;
        // No w column, so translation does not move normals.
        out[i].x = m[0] * x + m[4] * y + m[8] * z;
        out[i].y = m[1] * x + m[5] * y + m[9] * z;
        out[i].z = m[2] * x + m[6] * y + m[10] * z;
    }
}

void cQVPipeline::ProjectVertices(const cQVVertex* in, cQVVertex* out, int n) const
{
    float m[16];
    m_stacks[kProjection].Top().CopyMatrix(m);
    for (int i = 0; i < n; ++i) {
        MultiplyPoint(m, in[i], out[i]);
        out[i].u = in[i].u;
        out[i].v = in[i].v;
        out[i].colour = in[i].colour;
    }
}

void cQVPipeline::SetFrustum(float l, float r, float b, float t, float n, float f)
{
    // Each test guards one of the divisors below.
    if (l == r || b == t || n == f)
        return;
    float p[16] = {};
    // Left -1, right 1 and near 1 give p[0] = 1.
    p[0] = 2 * n / (r - l);
    p[5] = 2 * n / (t - b);
    p[8] = (r + l) / (r - l);
    p[9] = (t + b) / (t - b);
    // Division by w = -z maps z = -n to -1 and z = -f to 1.
    p[10] = -(f + n) / (f - n);
    p[11] = -1;
    p[14] = -2 * f * n / (f - n);
    // A higher projection level keeps its own copy until popped back to 0.
    m_stacks[kProjection].transforms[0].SetMatrix(p);
    nearZ = -n;
    farZ = -f;
    // Each plane passes through the eye with an inward normal: for n > 0, a point (x, 0, -n) gives
    // n(x - l) against the left plane, positive when x > l.
    leftPlane = UnitPlane(n, 0, l);
    rightPlane = UnitPlane(-n, 0, -r);
    topPlane = UnitPlane(0, -n, -t);
    bottomPlane = UnitPlane(0, n, b);
}

void cQVPipeline::SetDepthRange(float zmin, float zmax)
{
    // The defaults map z from -1..1 onto 0..1.
    depthScale = (zmax - zmin) * 0.5f;
    depthOffset = (zmin + zmax) * 0.5f;
}

void cQVPipeline::SetViewport(int x, int y, int width, int height)
{
    viewportX = static_cast<float>(x);
    viewportY = static_cast<float>(y);
    viewportWidth = static_cast<float>(width);
    viewportHeight = static_cast<float>(height);
    centreX = static_cast<float>(width) * 0.5f + static_cast<float>(x);
    centreY = static_cast<float>(height) * 0.5f + static_cast<float>(y);
}

void cQVPipeline::MapToViewport(cQVVertex* v, int n) const
{
    for (int i = 0; i < n; ++i) {
        const float w = v[i].w;
        // Skipped to avoid dividing by zero.
        if (w == 0.0f)
            continue;
        const float twoW = 2 * w;
        // x = w gives centreX plus half the width; y is subtracted because screen y grows
        // downwards.
        v[i].x = SnapToSixteenth(viewportWidth * v[i].x / twoW + centreX);
        v[i].y = SnapToSixteenth(centreY - viewportHeight * v[i].y / twoW);
        v[i].z = depthScale * v[i].z / w + depthOffset;
    }
}
