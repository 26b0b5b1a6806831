#pragma once
// A check box: a button that toggles between unchecked (state 0, frame 0) and
// checked (state 2, frame 2) on every press, and reports its id on every press
// and release.
#include "framework/gui/QVButtonSpot.h"

class cQVCheckBoxSpot : public cQVButtonSpot
{
public:
    cQVCheckBoxSpot(int x, int y, const char* imageFile, const char* label, int id, u32 colourKey);

    int OnMouseDown(int x, int y) override;
    int OnMouseUp(int x, int y) override;
};
