#pragma once
// The statistics of a won game: cubes destroyed, hours used, planets
// assimilated, worlds struck, starbase attacks and the score, read from the
// game state when the dialog is built. Ok shows the high scores, then the
// dialog closes.
#include "game/menus/GameModal.h"

class cEndGameDialog : public cGameModal
{
public:
    explicit cEndGameDialog(cQVCommandInterpreter* parent);

    void OnSpotReleased(int id) override;
};
