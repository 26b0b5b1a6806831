#pragma once
// The table of the ten best scores as it stands when the dialog is built,
// with a credits box. Ok closes it.
#include "game/menus/GameModal.h"

class cHighScoreDialog : public cGameModal
{
public:
    enum eButton { kOk = 1, kCredits = 2 };

    explicit cHighScoreDialog(cQVCommandInterpreter* parent);

    void OnSpotReleased(int id) override;
};

// The credits box's text: title, version and copyright, each line led by a
// newline so that the box breaks there.
extern const char kCreditsText[];
