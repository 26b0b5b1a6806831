/*
 * Closes the dialog when the spot pressed last is released.
 */
#include "framework/gui/QVMessageBoxModal.h"

void cQVMessageBoxModal::OnSpotPressed(int id)
{
    m_result = id;
}

void cQVMessageBoxModal::OnSpotReleased(int id)
{
    if (id == m_result)
        m_running = false;
}
