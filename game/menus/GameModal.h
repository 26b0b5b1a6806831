#pragma once
// The base of the game's menus and dialogs. The framework reports a button's
// release wherever its press began, and gives a release to the first spot
// under it that reports an id: a press on one button and a release over
// another would act on the second. So a dialog remembers the id pressed,
// acts on a release only when it is the same, and forgets it at every
// release; and no button stays pressed once the mouse is released.
#include "framework/gui/QVModalInterpreter.h"

class cGameModal : public cQVModalInterpreter
{
public:
    explicit cGameModal(cQVCommandInterpreter* parent) : cQVModalInterpreter(parent) {}

    void OnMouseUp(int x, int y, unsigned buttons) override;
    // Clicks and remembers the id.
    void OnSpotPressed(int id) override;

protected:
    void RememberPress(int id) { m_pressedId = id; }
    // True when id is the one pressed last; forgets it either way.
    bool IsReleaseOfPress(int id);

private:
    int m_pressedId = 0;
};
