/*
 * Projects the starfield's eye-space points to window pixels each frame and draws every star in
 * front of the camera as a white dash one pixel long.
 */
#include "game/view/StarfieldRenderer.h"

#include <algorithm>

#include "framework/app/QVDisplayMirror.h"
#include "game/view/ViewProjection.h"
#include "platform/IQVRasterizer.h"

cStarfieldRenderer::cStarfieldRenderer()
{
    // All points start at the origin with w = 1 until the first Draw projects over them.
    std::fill(m_points, m_points + kPoints, cQVVertex(0, 0, 0, 1, 0, 0, 0));
}

void cStarfieldRenderer::Draw(cQVSceneObject*, cIQVRasterizer* rasterizer, cQVPipeline* pipeline,
                              std::vector<cQVVertex>* eyeVertices, int count)
{
    // The count is capped at 400 so the fixed buffer is never overrun; points past the cap are not
    // drawn.
    const int n = std::min(count, static_cast<int>(kPoints));
    ProjectToWindow(*pipeline, eyeVertices->data(), m_points, n);
    const u32 white = MakeColor(255, 255, 255, 255);
    rasterizer->SetBlendMode(kSourceVertex, kSourceVertex, kSourceVertex, kBlendSourceA);
    rasterizer->BeginScene();
    for (int i = 0; i < n; ++i) {
        const cQVVertex& p = m_points[i];
        if (!IsInFront(*pipeline, p))
            continue;
        const cQVVertex dash[2] = {cQVVertex(p.x, p.y, p.z, p.w, 0, 0, white),
                                   cQVVertex(p.x + 1.0f, p.y, p.z, p.w, 0, 0, white)};
        // All the dashes share one BeginScene and EndScene pair.
        rasterizer->DrawLine(dash);
    }
    rasterizer->EndScene();
}
