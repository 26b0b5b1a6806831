/*
 * Draws an interpreter's spots into its window, and lets the default interpreter quit the
 * application on Escape.
 */
#include "framework/gui/QVCommandInterpreter.h"

#include "framework/app/QVGlobals.h"
#include "framework/gui/QVHotSpot.h"
#include "platform/IQVApplication.h"

namespace {
// The key code this interpreter reads as Escape.
const int kKeyEscape = 1;
}

void cQVCommandInterpreter::Draw()
{
    tHotSpotList* spots = GetHotSpotList();
    if (!spots)
        return;
    for (cQVHotSpot* spot : *spots)
        spot->Draw(m_window);
}

void CDefaultCommandInterpreter::OnKeyDown(int key)
{
    if (key == kKeyEscape)
        gApplication->Quit();
}
