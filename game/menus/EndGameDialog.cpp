/*
 * Builds the end-of-game statistics dialog from the game state and, on Ok, shows the high scores
 * before closing.
 */
#include "game/menus/EndGameDialog.h"

#include <algorithm>

#include "framework/gui/QVButtonSpot.h"
#include "game/menus/DialogParts.h"
#include "framework/gui/QVPictureSpot.h"
#include "game/menus/HighScoreDialog.h"
#include "game/menus/NumberSpot.h"
#include "game/model/GameState.h"

namespace {

const int kDialogRect[4] = {150, 110, 490, 370};
const int kOk = 1;

} // namespace

cEndGameDialog::cEndGameDialog(cQVCommandInterpreter* parent) : cGameModal(parent)
{
    std::copy(kDialogRect, kDialogRect + 4, m_rect);
    AddSpot(new cQVPictureSpot(kDialogRect[0], kDialogRect[1], "bmp\\enddlg.bmp", kDialogKey));
    AddSpot(MakeDialogButton(272, 332, "bmp\\dlgbutt.bmp", "Ok", kOk));
    // The values are read once, here, so the dialog shows the figures as they stood when it was
    // built.
    const int values[] = {gGame->cubesDestroyed,      gGame->hoursUsed,       gGame->planetsAssimilated,
                          gGame->worldsStruck,        gGame->starbaseAttacks, gGame->score};
    for (int row = 0; row < 6; ++row) {
        // Rows are 25 pixels apart, so row 2's number box is 424, 236, 460, 252.
        const int rect[4] = {424, 186 + 25 * row, 460, 202 + 25 * row};
        AddSpot(new cNumberSpot(rect, values[row]));
    }
}

void cEndGameDialog::OnSpotReleased(int id)
{
    // A release that does not end a press begun on the same spot is ignored.
    if (!IsReleaseOfPress(id))
        return;
    // The high-score dialog runs modally over this one, and this dialog closes only after it
    // returns.
    cHighScoreDialog scores(this);
    scores.DoModal();
    m_running = false;
}
