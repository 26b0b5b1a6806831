#pragma once
// The ready-made dialog: it remembers the id of the spot pressed last and
// closes, answering that id, when the same spot is released.
#include "framework/gui/QVModalInterpreter.h"

class cQVMessageBoxModal : public cQVModalInterpreter
{
public:
    explicit cQVMessageBoxModal(cQVCommandInterpreter* parent) : cQVModalInterpreter(parent) {}

    void OnSpotPressed(int id) override;
    void OnSpotReleased(int id) override;
};
