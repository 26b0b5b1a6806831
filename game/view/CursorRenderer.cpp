/*
 * Projects a cursor's eight box corners to the window and draws the twelve edges as lines in
 * pulsing red or blue. Any edge that IsInFront rejects is skipped.
 */
#include "game/view/CursorRenderer.h"

#include <algorithm>

#include "framework/3d/QVSceneObject.h"
#include "framework/app/QVDisplayMirror.h"
#include "game/view/ViewProjection.h"
#include "platform/IQVRasterizer.h"

cCursorRenderer::cCursorRenderer()
{
    std::fill(m_points, m_points + kPoints, cQVVertex(0, 0, 0, 1, 0, 0, 0));
}

// Each end value is shown twice: 240, 240, 224 ... 128, 128, 144.
void cCursorRenderer::AdvancePulse()
{
    m_pulse += m_pulseStep;
    if (m_pulse > 255 || m_pulse < 128) {
        m_pulseStep = -m_pulseStep;
        m_pulse += m_pulseStep;
    }
}

void cCursorRenderer::Draw(cQVSceneObject* object, cIQVRasterizer* rasterizer, cQVPipeline* pipeline,
                           std::vector<cQVVertex>* eyeVertices, int count)
{
    // Eye vertices past kPoints are ignored.
    const int n = std::min(count, static_cast<int>(kPoints));
    ProjectToWindow(*pipeline, eyeVertices->data(), m_points, n);
    // The pulse moves on even when too few points arrive to draw a box.
    AdvancePulse();
    const u32 colour = object->GetUserValue() ? MakeColor(m_pulse, 0, 0, 255) : MakeColor(0, 0, m_pulse, 255);
    if (n < kBoxPoints)
        return;
    rasterizer->BeginScene();
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        // Points 0 to 3 and 4 to 7 are the two faces. For i 3, j is 0, which gives edges 3-0, 7-4
        // and the upright 7-3.
        const int edges[3][2] = {{i, j}, {4 + i, 4 + j}, {4 + i, i}};
        for (const auto& edge : edges) {
            const cQVVertex& a = m_points[edge[0]];
            const cQVVertex& b = m_points[edge[1]];
            if (!IsInFront(*pipeline, a, b))
                continue;
            const cQVVertex line[2] = {cQVVertex(a.x, a.y, a.z, a.w, 0, 0, colour),
                                       cQVVertex(b.x, b.y, b.z, b.w, 0, 0, colour)};
            rasterizer->DrawLine(line);
        }
    }
    rasterizer->EndScene();
}
