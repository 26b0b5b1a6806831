/*
 * Builds the high-score panel from gGame's table as it stands at construction. Ok ends the
 * dialog's loop. Credits runs a nested message box and then leaves the table open.
 */
#include "game/menus/HighScoreDialog.h"

#include <algorithm>

#include "framework/gui/QVButtonSpot.h"
#include "game/menus/DialogParts.h"
#include "framework/gui/QVPictureSpot.h"
#include "framework/gui/QVTextWindowSpot.h"
#include "game/menus/GameMessageBox.h"
#include "game/menus/NumberSpot.h"
#include "game/model/GameState.h"

// The blank before each newline makes the newline lead the next word, which is where
// BreakMessageLines breaks.
const char kCreditsText[] = "Corvane \nVersion 1.0 \nCopyright (c) the Corvane authors";

namespace {

const int kDialogRect[4] = {154, 54, 486, 426};
const int kRowStep = 24;

} // namespace

// Each name is drawn twice, black and then red one pixel up and to the left,
// so that it stands on a shadow.
cHighScoreDialog::cHighScoreDialog(cQVCommandInterpreter* parent) : cGameModal(parent)
{
    std::copy(kDialogRect, kDialogRect + 4, m_rect);
    AddSpot(new cQVPictureSpot(kDialogRect[0], kDialogRect[1], "bmp\\hiscore.bmp", kDialogKey));
    AddSpot(MakeDialogButton(374, 386, "bmp\\dlgbutt.bmp", "Ok", kOk));
    AddSpot(MakeDialogButton(264, 386, "bmp\\dlgbutt.bmp", "Credits", kCredits));
    // Rows start at y 144 and step 24. With ten entries, the last row spans 360 to 384, just above
    // the buttons at y 386.
    int top = 144;
    for (const sHighScore& entry : gGame->highScores) {
        const int shadow[4] = {179, top + 1, 407, top + 1 + kRowStep};
        AddSpot(new cQVTextWindowSpot(shadow, entry.name.c_str(), nDialogColour::kBlack, 0));
        const int name[4] = {178, top, 407, top + kRowStep};
        AddSpot(new cQVTextWindowSpot(name, entry.name.c_str(), nDialogColour::kRed, 0));
        const int score[4] = {428, top + 1, 464, top + 1 + kRowStep};
        // The score is clamped to 0 to 999 for display.
        AddSpot(new cNumberSpot(score, entry.score));
        top += kRowStep;
    }
}

void cHighScoreDialog::OnSpotReleased(int id)
{
    if (!IsReleaseOfPress(id))
        return;
    if (id == kOk) {
        m_running = false;
        return;
    }
    // The credits box runs modally with this dialog as its parent. Once it closes, the table keeps
    // running.
    cGameMessageBox credits(this, kCreditsText, cGameMessageBox::kOk);
    credits.DoModal();
}
