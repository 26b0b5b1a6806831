/*
 * Gives every game dialog a click on each press, a remembered press id that IsReleaseOfPress
 * checks and clears, and a release of pressed spots on every mouse-up.
 */
#include "game/menus/GameModal.h"

#include "game/menus/DialogParts.h"

void cGameModal::OnMouseUp(int x, int y, unsigned buttons)
{
    cQVModalInterpreter::OnMouseUp(x, y, buttons);
    ReleasePressedSpots(m_ownSpots, x, y);
}

void cGameModal::OnSpotPressed(int id)
{
    PlayClickSound();
    RememberPress(id);
}

bool cGameModal::IsReleaseOfPress(int id)
{
    const bool same = id == m_pressedId;
    m_pressedId = 0;
    return same;
}
