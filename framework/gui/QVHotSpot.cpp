/*
 * A hot spot keeps its rectangle, tag and id. Moving shifts all four edges together, so the size
 * stays the same, and the default handlers report nothing.
 */
#include "framework/gui/QVHotSpot.h"

// A default spot has an empty rectangle at the origin and id -1.
cQVHotSpot::cQVHotSpot() : m_rect{0, 0, 0, 0}, m_tag(0), m_id(-1)
{
}

cQVHotSpot::cQVHotSpot(const int* rectangle, int id)
    : m_rect{rectangle[0], rectangle[1], rectangle[2], rectangle[3]}, m_tag(0), m_id(id)
{
}

void cQVHotSpot::Offset(int dx, int dy)
{
    m_rect[0] += dx;
    m_rect[2] += dx;
    m_rect[1] += dy;
    m_rect[3] += dy;
}

void cQVHotSpot::MoveTo(int x, int y)
{
    // Example: (10,20,30,40) moved to (0,0) becomes (0,0,20,20).
    Offset(x - m_rect[0], y - m_rect[1]);
}

bool cQVHotSpot::HitTest(int x, int y)
{
    // Both edges count as inside, so a rectangle from 0 to 20 hits 21 columns.
    return m_rect[0] <= x && x <= m_rect[2] && m_rect[1] <= y && y <= m_rect[3];
}

bool cQVHotSpot::IsPressed() { return false; }
int cQVHotSpot::OnMouseDown(int, int) { return 0; }
int cQVHotSpot::OnMouseUp(int, int) { return 0; }
bool cQVHotSpot::TestPoint(int, int) { return false; }
// The first argument is ignored.
void cQVHotSpot::SetTag(int, int value) { m_tag = value; }
int cQVHotSpot::GetId() { return m_id; }
void cQVHotSpot::SetId(int id) { m_id = id; }
