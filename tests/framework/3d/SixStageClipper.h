#pragma once
// The clipper as its six plain stages in a row, each result checked and out
// written only when every stage left three vertices or more: what
// cQVPipeline::ClipPolygon, with its shortcuts, must reproduce exactly.
#include "framework/3d/QVPipeline.h"

inline int ClipBySixStages(const cQVPipeline& p, const cQVVertex* in, cQVVertex* out, int count)
{
    static cQVVertex a[cQVPipeline::kClipBufferSize], b[cQVPipeline::kClipBufferSize];
    if ((count = p.ClipNear(in, a, count)) < 3)
        return count;
    if ((count = p.ClipFar(a, b, count)) < 3)
        return count;
    if ((count = p.ClipPlane(b, a, count, p.leftPlane)) < 3)
        return count;
    if ((count = p.ClipPlane(a, b, count, p.rightPlane)) < 3)
        return count;
    if ((count = p.ClipPlane(b, a, count, p.bottomPlane)) < 3)
        return count;
    if ((count = p.ClipPlane(a, b, count, p.topPlane)) < 3)
        return count;
    for (int i = 0; i < count; ++i)
        out[i] = b[i];
    return count;
}
