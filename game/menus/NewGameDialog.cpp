/*
 * Builds the new-game panel: a pre-filled active name field, Ok, Cancel and one check box per
 * difficulty, with medium selected at start. Every key goes to the name field. A press on a box
 * selects that level alone and records it. Releasing Ok or Cancel copies the name and closes the
 * dialog.
 */
#include "game/menus/NewGameDialog.h"

#include <algorithm>

#include "framework/gui/QVButtonSpot.h"
#include "game/menus/DialogParts.h"
#include "framework/gui/QVCheckBoxSpot.h"
#include "framework/gui/QVEditSpot.h"
#include "framework/gui/QVPictureSpot.h"
#include "game/model/GameState.h"

namespace {

const int kDialogRect[4] = {160, 120, 480, 360};
const int kNameRect[4] = {249, 166, 460, 195};
const int kBoxX = 246;
const int kFirstBoxY = 234;
const int kBoxStep = 24;
const int kEasiest = cGameState::kEasy;
// The difficulty values double as the boxes' ids, and m_boxes is indexed by level minus kEasiest.
const int kHardest = cGameState::kHard;

bool IsDifficulty(int id)
{
    // This range test is what tells a box from Ok and Cancel, so the levels must not share ids 1
    // or 2.
    return id >= kEasiest && id <= kHardest;
}

} // namespace

cNewGameDialog::cNewGameDialog(cQVCommandInterpreter* parent)
    : cGameModal(parent), m_difficulty(cGameState::kMedium)
{
    std::copy(kDialogRect, kDialogRect + 4, m_rect);
    AddSpot(new cQVPictureSpot(kDialogRect[0], kDialogRect[1], "bmp\\newgame.bmp", kDialogKey));
    AddSpot(MakeDialogButton(325, 318, "bmp\\dlgbutt.bmp", "Ok", kOk));
    AddSpot(MakeDialogButton(225, 318, "bmp\\dlgbutt.bmp", "Cancel", kCancel));
    m_nameField = new cQVEditSpot(kNameRect, 0);
    m_nameField->SetActive(true);
    m_nameField->SetColors(nDialogColour::kRed, nDialogColour::kDarkRed);
    m_nameField->SetText("Player Name");
    AddSpot(m_nameField);
    for (int level = kEasiest; level <= kHardest; ++level) {
        // Boxes stack downward 24 apart; the second level sits at y 234 + 24 = 258.
        cQVCheckBoxSpot* box = new cQVCheckBoxSpot(kBoxX, kFirstBoxY + kBoxStep * (level - kEasiest),
                                                   "bmp\\diffbutt.bmp", "", level, kDialogKey);
        AddSpot(box);
        m_boxes[level - kEasiest] = box;
    }
    // m_difficulty must lie within the levels, or this index leaves the three-entry array.
    m_boxes[m_difficulty - kEasiest]->SetState(cQVButtonSpot::kPressed);
}

void cNewGameDialog::OnChar(int character)
{
    m_nameField->OnChar(character);
}

// The box's own toggling on the press has happened already; the dialog
// overrides it so that exactly one level shows selected.
void cNewGameDialog::OnSpotPressed(int id)
{
    cGameModal::OnSpotPressed(id);
    if (!IsDifficulty(id))
        return;
    for (int level = kEasiest; level <= kHardest; ++level)
        m_boxes[level - kEasiest]->SetState(level == id ? cQVButtonSpot::kPressed : cQVButtonSpot::kNormal);
    m_difficulty = id;
}

void cNewGameDialog::OnSpotReleased(int id)
{
    // A box's release does nothing, because its press has already acted. The release still clears
    // the remembered press.
    if (!IsReleaseOfPress(id) || IsDifficulty(id))
        return;
    m_result = id;
    // The name is copied for Cancel as well as for Ok.
    m_name = m_nameField->GetText();
    m_running = false;
}
