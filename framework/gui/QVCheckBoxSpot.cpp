#include "framework/gui/QVCheckBoxSpot.h"

cQVCheckBoxSpot::cQVCheckBoxSpot(int x, int y, const char* imageFile, const char* label, int id, u32 colourKey)
    : cQVButtonSpot(x, y, imageFile, label, id, colourKey)
{
}

// A check box has no disabled state: any state but checked becomes checked.
int cQVCheckBoxSpot::OnMouseDown(int, int)
{
    m_pressed = true;
    m_state = m_state == kChecked ? kNormal : kChecked;
    return GetId();
}

int cQVCheckBoxSpot::OnMouseUp(int, int)
{
    m_pressed = false;
    return GetId();
}
