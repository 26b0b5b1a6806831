/*
 * Projects eye-space points through the pipeline, then maps them to window pixels.
 */
#include "game/view/ViewProjection.h"

void ProjectToWindow(const cQVPipeline& pipeline, const cQVVertex* eye, cQVVertex* out, int n)
{
    pipeline.ProjectVertices(eye, out, n);
    pipeline.MapToViewport(out, n);
}
