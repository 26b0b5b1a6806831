#pragma once
// Carries vertices from eye space to the screen: a model-view and a
// projection stack of transforms, a perspective frustum with its six clip
// planes, a depth range and a viewport. Eye space has the eye at the origin
// looking down -z with y up; screen y grows downwards.
#include <vector>

#include "framework/3d/QVTransform.h"
#include "framework/3d/QVVertex.h"

class cQVPipeline
{
public:
    enum Stack
    {
        kModelView = 0,
        kProjection = 1
    };

    // Working buffers of the clipper: the largest polygon it takes, and the
    // most any stage may leave.
    enum { kClipBufferSize = 128 };

    cQVPipeline();

    void LoadIdentity(int stack);
    void LoadTransform(int stack, const cQVTransform& transform);
    void MultMatrix(int stack, const cQVTransform& transform);
    void MultModelView(const cQVTransform& transform);
    // Copies the top into a new level; the arrays never shrink.
    void Push(int stack);
    // Does nothing at level 0.
    void Pop(int stack);
    void Translate(float x, float y, float z);
    void RotateX(float angle);
    void RotateY(float angle);

    void TransformPoint(int stack, const float in[4], float out[4]) const;
    // x, y, z, w through the model-view top; u, v and colour of out untouched.
    void TransformVertices(const cQVVertex* in, cQVVertex* out, int n) const;
    // x, y, z through the upper 3 x 3 of the model-view top, not renormalised;
    // the other fields of out untouched.
    void TransformNormals(const cQVVertex* in, cQVVertex* out, int n) const;
    // x, y, z, w through the projection top; u, v and colour copied.
    void ProjectVertices(const cQVVertex* in, cQVVertex* out, int n) const;

    // The OpenGL perspective frustum, set at projection level 0 whatever the
    // current level, with the near, far and side planes. A frustum without
    // width, height or depth has no matrix: the call is then ignored and the
    // previous frustum stays.
    void SetFrustum(float left, float right, float bottom, float top, float nearDistance, float farDistance);
    void SetDepthRange(float zmin, float zmax);
    void SetViewport(int x, int y, int width, int height);
    // In place: clip space to pixels snapped to 1/16, depth into the depth
    // range; w is kept. A vertex with w 0 is left as it is.
    void MapToViewport(cQVVertex* v, int n) const;

    // Clipping against the frustum (Sutherland-Hodgman, six stages: near,
    // far, left, right, bottom, top). The result count is returned; the
    // polygon is written to out only when every stage leaves at least three
    // vertices and the result fits in capacity. A polygon above 128 vertices,
    // a stage that would leave more than 128 and a result above capacity all
    // give 0: nothing is drawn, nothing is written past a buffer.
    int ClipIndexed(const cQVVertex* vertices, const int* indices, cQVVertex* out, int count, int capacity);
    int ClipPolygon(const cQVVertex* in, cQVVertex* out, int count, int capacity);
    // The stages: each writes at most kClipBufferSize vertices to out.
    int ClipNear(const cQVVertex* in, cQVVertex* out, int count) const;
    int ClipFar(const cQVVertex* in, cQVVertex* out, int count) const;
    int ClipPlane(const cQVVertex* in, cQVVertex* out, int count, const cQVVertex& plane) const;

    int GetLevel(int stack) const { return m_stacks[stack].level; }
    int GetDepth(int stack) const { return static_cast<int>(m_stacks[stack].transforms.size()); }
    cQVTransform& GetTop(int stack) { return m_stacks[stack].Top(); }

    // The frustum and viewport as the last set-up left them.
    float depthScale;
    float depthOffset;
    float nearZ;
    float farZ;
    cQVVertex leftPlane, rightPlane, topPlane, bottomPlane;
    float viewportX, viewportY, viewportWidth, viewportHeight;
    float centreX, centreY;

private:
    struct sStack
    {
        std::vector<cQVTransform> transforms;
        int level;
        cQVTransform& Top() { return transforms[level]; }
        const cQVTransform& Top() const { return transforms[level]; }
    };

    int ClipStage(int stage, const cQVVertex* in, cQVVertex* out, int count) const;
    unsigned OutsideMask(const cQVVertex& v) const;

    sStack m_stacks[2];
};
