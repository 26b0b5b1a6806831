// The polygon clipper of cQVPipeline: Sutherland-Hodgman against the near
// and far planes, then the four side planes, carrying every vertex field
// through each cut.
#include "framework/3d/QVPipeline.h"

namespace {

enum
{
    kStageNear,
    kStageFar,
    kStageLeft,
    kStageRight,
    kStageBottom,
    kStageTop,
    kStageCount
};

// The working buffers, shared by every pipeline; clipping runs on the one
// thread and is never re-entered.
struct sClipBuffers
{
    sClipBuffers()
    {
        for (cQVVertex* buffer : {input, stageA, stageB})
            for (int i = 0; i < cQVPipeline::kClipBufferSize; ++i)
                buffer[i] = cQVVertex(0, 0, 0, 1, 0, 0, 0);
    }
    cQVVertex input[cQVPipeline::kClipBufferSize];
    cQVVertex stageA[cQVPipeline::kClipBufferSize];
    cQVVertex stageB[cQVPipeline::kClipBufferSize];
};

sClipBuffers& Buffers()
{
    static sClipBuffers buffers;
    return buffers;
}

float Dot(const cQVVertex& plane, const cQVVertex& v)
{
    return plane.x * v.x + plane.y * v.y + plane.z * v.z;
}

// Each byte of the packed colour is interpolated on its own, whatever
// channel it holds.
u32 LerpColour(u32 a, u32 b, float t)
{
    const float kByteScale = 0.003921569f; // 1/255
    u32 result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const float sa = static_cast<float>((a >> shift) & 255u) * kByteScale;
        const float sb = static_cast<float>((b >> shift) & 255u) * kByteScale;
        float s = sa + (sb - sa) * t;
        if (s >= 1.0f)
            s = 1.0f;
        else if (!(s > 0.0f))
            s = 0.0f;
        result |= static_cast<u32>(s * 255.0f) << shift;
    }
    return result;
}

cQVVertex Lerp(const cQVVertex& a, const cQVVertex& b, float t)
{
    return cQVVertex(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t,
                     a.u + (b.u - a.u) * t, a.v + (b.v - a.v) * t, LerpColour(a.colour, b.colour, t));
}

// One stage over a polygon: inside(v) says whether a vertex is kept, and
// Crossing(a, b) where the edge from a to b meets the plane. A stage that
// would leave more than the buffers hold drops the polygon.
template <class tInside, class tCrossing>
int RunStage(const cQVVertex* in, cQVVertex* out, int count, tInside inside, tCrossing crossing)
{
    if (count < 1)
        return 0;
    int written = 0;
    bool insideI = inside(in[0]);
    for (int i = 0; i < count; ++i) {
        const int j = i + 1 == count ? 0 : i + 1;
        const bool insideJ = inside(in[j]);
        const int needed = (insideI ? 1 : 0) + (insideI != insideJ ? 1 : 0);
        if (written + needed > cQVPipeline::kClipBufferSize)
            return 0;
        if (insideI)
            out[written++] = in[i];
        if (insideI != insideJ)
            out[written++] = Lerp(in[i], in[j], crossing(in[i], in[j]));
        insideI = insideJ;
    }
    return written;
}

} // namespace

int cQVPipeline::ClipNear(const cQVVertex* in, cQVVertex* out, int count) const
{
    const float z = nearZ;
    return RunStage(
        in, out, count, [z](const cQVVertex& v) { return v.z < z; },
        [z](const cQVVertex& a, const cQVVertex& b) -> float { return (z - a.z) / (b.z - a.z); });
}

int cQVPipeline::ClipFar(const cQVVertex* in, cQVVertex* out, int count) const
{
    const float z = farZ;
    return RunStage(
        in, out, count, [z](const cQVVertex& v) { return v.z > z; },
        [z](const cQVVertex& a, const cQVVertex& b) -> float { return (z - a.z) / (b.z - a.z); });
}

int cQVPipeline::ClipPlane(const cQVVertex* in, cQVVertex* out, int count, const cQVVertex& plane) const
{
    return RunStage(
        in, out, count, [&plane](const cQVVertex& v) { return Dot(plane, v) > 0; },
        [&plane](const cQVVertex& a, const cQVVertex& b) -> float {
            const float da = Dot(plane, a), db = Dot(plane, b);
            return da / (da - db);
        });
}

int cQVPipeline::ClipStage(int stage, const cQVVertex* in, cQVVertex* out, int count) const
{
    switch (stage) {
    case kStageNear:
        return ClipNear(in, out, count);
    case kStageFar:
        return ClipFar(in, out, count);
    case kStageLeft:
        return ClipPlane(in, out, count, leftPlane);
    case kStageRight:
        return ClipPlane(in, out, count, rightPlane);
    case kStageBottom:
        return ClipPlane(in, out, count, bottomPlane);
    default:
        return ClipPlane(in, out, count, topPlane);
    }
}

// Bit s set: the vertex is outside the plane of stage s, by the same tests
// the stages make.
unsigned cQVPipeline::OutsideMask(const cQVVertex& v) const
{
    unsigned mask = 0;
    if (!(v.z < nearZ))
        mask |= 1u << kStageNear;
    if (!(v.z > farZ))
        mask |= 1u << kStageFar;
    if (!(Dot(leftPlane, v) > 0))
        mask |= 1u << kStageLeft;
    if (!(Dot(rightPlane, v) > 0))
        mask |= 1u << kStageRight;
    if (!(Dot(bottomPlane, v) > 0))
        mask |= 1u << kStageBottom;
    if (!(Dot(topPlane, v) > 0))
        mask |= 1u << kStageTop;
    return mask;
}

int cQVPipeline::ClipIndexed(const cQVVertex* vertices, const int* indices, cQVVertex* out, int count, int capacity)
{
    if (count > kClipBufferSize)
        return 0;
    cQVVertex* input = Buffers().input;
    for (int i = 0; i < count; ++i)
        input[i] = vertices[indices[i]];
    return ClipPolygon(input, out, count, capacity);
}

// A stage that finds every vertex inside passes the polygon on unchanged,
// and one that finds every vertex outside leaves nothing; either can be told
// from the vertices' outside masks without running it. So the stages are
// skipped or cut short until the first one that really cuts, and the six
// stages run from there on. The result is the same as running all six.
int cQVPipeline::ClipPolygon(const cQVVertex* in, cQVVertex* out, int count, int capacity)
{
    if (count > kClipBufferSize || count < 1)
        return 0;
    unsigned anyOutside = 0, allOutside = ~0u;
    for (int i = 0; i < count; ++i) {
        const unsigned mask = OutsideMask(in[i]);
        anyOutside |= mask;
        allOutside &= mask;
    }
    int stage = 0;
    while (stage < kStageCount && !(anyOutside & (1u << stage)))
        ++stage;
    // The first stage passed the polygon through, and too few vertices end
    // the clipping after any stage.
    if (stage > 0 && count < 3)
        return count;
    if (stage < kStageCount && (allOutside & (1u << stage)))
        return 0;

    sClipBuffers& buffers = Buffers();
    const cQVVertex* polygon = in;
    cQVVertex* target = buffers.stageA;
    for (; stage < kStageCount; ++stage) {
        count = ClipStage(stage, polygon, target, count);
        if (count < 3)
            return count;
        polygon = target;
        target = target == buffers.stageA ? buffers.stageB : buffers.stageA;
    }
    if (count > capacity)
        return 0;
    for (int i = 0; i < count; ++i)
        out[i] = polygon[i];
    return count;
}
