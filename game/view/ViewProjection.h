#pragma once
// The one projection the tactical view's line drawing shares (grid,
// starfield, cursors, phaser beams): eye space to window pixels. A point at
// or behind the near plane has no meaningful window position (the mapping
// throws it out to hundreds of millions of pixels, or mirrors it), so every
// line with such an end is left out.
#include "framework/3d/QVPipeline.h"

// Projects n eye-space points and maps them to the viewport, into out.
void ProjectToWindow(const cQVPipeline& pipeline, const cQVVertex* eye, cQVVertex* out, int n);

// Whether a projected point lies beyond the near plane: its clip w, which
// the mapping keeps, above the near distance.
inline bool IsInFront(const cQVPipeline& pipeline, const cQVVertex& projected)
{
    return projected.w > -pipeline.nearZ;
}

inline bool IsInFront(const cQVPipeline& pipeline, const cQVVertex& a, const cQVVertex& b)
{
    return IsInFront(pipeline, a) && IsInFront(pipeline, b);
}
