/*
 * Draws the grid's lines in green, finds from the pointer's window position the cell it lies in,
 * and places or hides the hover cursor to match. Column line i joins points i and 9 + i; row line
 * i joins points 18 + i and 27 + i.
 */
#include "game/view/GridRenderer.h"

#include <algorithm>

#include "framework/3d/QVSceneObject.h"
#include "framework/app/QVDisplayMirror.h"
#include "game/model/TacticalSpace.h"
#include "game/view/ViewProjection.h"
#include "platform/IQVRasterizer.h"

namespace {

// Zero on either side counts as no change, so a pointer exactly on a line picks no cell there.
bool SignChanged(long long previous, long long now)
{
    return (previous < 0 && now > 0) || (previous > 0 && now < 0);
}

} // namespace

cGridRenderer::cGridRenderer()
{
    std::fill(m_points, m_points + kPoints, cQVVertex(0, 0, 0, 1, 0, 0, 0));
}

// The sign says which side of the line through b and a the pointer is on, and 0 means the line is
// not in front. Long long keeps the products from overflowing int.
long long cGridRenderer::Side(const cQVPipeline& pipeline, const cQVVertex& a, const cQVVertex& b) const
{
    if (!IsInFront(pipeline, a, b))
        return 0;
    // Window positions truncated to whole pixels, as the pointer's are.
    const long long bx = static_cast<int>(b.x), by = static_cast<int>(b.y);
    const long long dx = static_cast<int>(a.x - b.x), dy = static_cast<int>(a.y - b.y);
    return (m_mouseY - by) * dx - dy * (m_mouseX - bx);
}

void cGridRenderer::Draw(cQVSceneObject*, cIQVRasterizer* rasterizer, cQVPipeline* pipeline,
                         std::vector<cQVVertex>* eyeVertices, int count)
{
    const int n = std::min(count, static_cast<int>(kPoints));
    ProjectToWindow(*pipeline, eyeVertices->data(), m_points, n);
    // With too few points nothing is drawn, and the last frame's cell and cursor stay.
    if (n < kPoints)
        return;

    const u32 green = MakeColor(0, 255, 0, 255);
    cQVVertex line[2];
    int column = -1, row = -1;
    long long previousColumn = Side(*pipeline, m_points[0], m_points[9]);
    long long previousRow = Side(*pipeline, m_points[18], m_points[27]);
    rasterizer->SetBlendMode(kSourceVertex, kSourceVertex, kSourceVertex, kBlendSourceA);
    rasterizer->BeginScene();
    for (int i = 0; i < kLines; ++i) {
        const struct
        {
            const cQVVertex& a;
            const cQVVertex& b;
            long long& previous;
            int& pick;
        } lines[2] = {{m_points[i], m_points[9 + i], previousColumn, column},
                      {m_points[18 + i], m_points[27 + i], previousRow, row}};
        for (const auto& l : lines) {
            const long long side = Side(*pipeline, l.a, l.b);
            if (SignChanged(l.previous, side))
                l.pick = i - 1;
            l.previous = side;
            if (!IsInFront(*pipeline, l.a, l.b))
                continue;
            line[0] = cQVVertex(l.a.x, l.a.y, l.a.z, l.a.w, 0, 0, green);
            line[1] = cQVVertex(l.b.x, l.b.y, l.b.z, l.b.w, 0, 0, green);
            rasterizer->DrawLine(line);
        }
    }
    rasterizer->EndScene();

    // A pick past cell 7 counts as none.
    m_column = column > 7 ? -1 : column;
    m_row = row > 7 ? -1 : row;
    PlaceHoverCursor();
}

void cGridRenderer::PlaceHoverCursor()
{
    if (!m_hoverCursor)
        return;
    if (m_column == -1 || m_row == -1) {
        m_hoverCursor->visible = false;
        return;
    }
    m_hoverCursor->visible = true;
    cQVTransform& transform = m_hoverCursor->GetTransform();
    transform.LoadIdentity();
    transform.Translate(SectorToWorld(m_column), 0.1f, SectorToWorld(m_row));
}
