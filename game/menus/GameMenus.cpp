/*
 * Builds the main menu and the in-game Esc menu from tables of labels and command ids. A button's
 * id is handled only when its release ends a press on the same spot. Load Game, High Scores /
 * Credits and Quit go through one shared handler in both menus. m_result keeps the last chosen id,
 * and m_running is cleared when the menu should close.
 */
#include "game/menus/GameMenus.h"

#include <algorithm>

#include "framework/gui/QVButtonSpot.h"
#include "game/menus/DialogParts.h"
#include "framework/gui/QVPictureSpot.h"
#include "game/menus/GameMessageBox.h"
#include "game/menus/HighScoreDialog.h"
#include "game/menus/MenuActions.h"

namespace {

const char kButtonImage[] = "bmp\\mainbut.bmp";
// The Esc menu's left, top, right and bottom edges.
const int kEscMenuRect[4] = {176, 27, 464, 453};
// The character code of the Escape key.
const int kEscape = 27;

struct sMenuButton
{
    const char* label;
    int id;
};

// The buttons stand 62 pixels apart from y 90, so Quit lands at y 276.
const sMenuButton kMainButtons[] = {
    {"New Game", kMenuNewGame},
    {"Load Game", kMenuLoadGame},
    {"High Scores / Credits", kMenuHighScores},
    {"Quit", kMenuQuit},
};

// The buttons stand 54 pixels apart from y 87, so Quit lands at y 357.
const sMenuButton kEscButtons[] = {
    {"New Game", kMenuNewGame},
    {"Load Game", kMenuLoadGame},
    {"Save Game", kMenuSaveGame},
    {"High Scores / Credits", kMenuHighScores},
    {"Return To Game", kMenuReturnToGame},
    {"Quit", kMenuQuit},
};

bool ConfirmQuit(cQVCommandInterpreter* menu)
{
    cGameMessageBox question(menu, "Quit?  Are you sure?", cGameMessageBox::kYes | cGameMessageBox::kNo);
    return question.DoModal() == cGameMessageBox::kYes;
}

// Load Game, High Scores / Credits and Quit, alike in both menus: true when
// the choice was carried through and the menu closes.
bool CarryOutSharedChoice(cQVCommandInterpreter* menu, int id)
{
    switch (id) {
    case kMenuLoadGame:
        // The menu closes only when the load dialog returns 1.
        return gMenuActions->OpenLoadGameDialog() == 1;
    case kMenuHighScores: {
        cHighScoreDialog scores(menu);
        scores.DoModal();
        // High scores never close the menu, and the player returns to it afterwards.
        return false;
    }
    case kMenuQuit:
        return ConfirmQuit(menu);
    }
    return false;
}

} // namespace

cMainMenu::cMainMenu(cQVCommandInterpreter* parent) : cGameModal(parent)
{
    m_drawnSpots.clear();
    AddSpot(new cQVPictureSpot(0, 0, "bmp\\maindlg.bmp"));
    int y = 90;
    for (const sMenuButton& button : kMainButtons) {
        AddSpot(MakeDialogButton(185, y, kButtonImage, button.label, button.id));
        y += 62;
    }
}

void cMainMenu::OnSpotPressed(int id)
{
    RememberPress(id);
}

void cMainMenu::OnSpotReleased(int id)
{
    if (!IsReleaseOfPress(id))
        return;
    m_result = id;
    // m_result is set before the check, so it keeps the id even when the menu stays open. New Game
    // closes the menu only when its dialog returns 1.
    if (id == kMenuNewGame ? gMenuActions->RunNewGameDialog() == 1 : CarryOutSharedChoice(this, id))
        m_running = false;
}

cEscMenu::cEscMenu(cQVCommandInterpreter* parent) : cGameModal(parent)
{
    std::copy(kEscMenuRect, kEscMenuRect + 4, m_rect);
    AddSpot(new cQVPictureSpot(kEscMenuRect[0], kEscMenuRect[1], "bmp\\escmenu.bmp", kDialogKey));
    int y = 87;
    for (const sMenuButton& button : kEscButtons) {
        AddSpot(MakeDialogButton(182, y, kButtonImage, button.label, button.id));
        y += 54;
    }
}

void cEscMenu::OnChar(int character)
{
    // Escape acts like Return To Game.
    if (character != kEscape)
        return;
    m_result = kMenuReturnToGame;
    m_running = false;
}

void cEscMenu::OnSpotReleased(int id)
{
    if (!IsReleaseOfPress(id))
        return;
    m_result = id;
    switch (id) {
    case kMenuNewGame:
        StartNewGame();
        break;
    case kMenuSaveGame:
        // Saving leaves the menu open.
        gMenuActions->OpenSaveGameDialog();
        break;
    case kMenuReturnToGame:
        m_running = false;
        break;
    default:
        if (CarryOutSharedChoice(this, id))
            m_running = false;
    }
}

// The running game may be saved first, whatever the player then does in the
// save dialog; only a new game confirmed with Ok closes the menu.
void cEscMenu::StartNewGame()
{
    int answer;
    {
        // The question box lives in its own scope, so it is gone before the save and new-game
        // dialogs run.
        cGameMessageBox question(this, "Do you want to save your current game?",
                                 cGameMessageBox::kYes | cGameMessageBox::kNo);
        answer = question.DoModal();
    }
    if (answer == cGameMessageBox::kYes)
        gMenuActions->OpenSaveGameDialog();
    // A new-game dialog that returns anything but 1 keeps the menu running.
    m_running = gMenuActions->RunNewGameDialog() != 1;
}
