#pragma once
// The save dialog: the player picks one of the eight slots, edits its label
// and saves the running game there. Answers 1 when the game was saved and 2
// after Cancel, Escape or a save that failed.
#include <string>
#include <vector>

#include "game/menus/GameModal.h"

class cQVButtonSpot;
class cQVEditSpot;

class cSaveGameDialog : public cGameModal
{
public:
    enum eButton { kSave = 1, kCancel = 2 };

    explicit cSaveGameDialog(cQVCommandInterpreter* parent);

    // A click on a slot selects it for editing; a click on another slot or
    // off the slots and buttons gives up the edit of the selected one.
    void OnMouseDown(int x, int y, unsigned buttons) override;
    // Typing edits the selected slot; Enter saves it, Escape cancels.
    void OnChar(int character) override;
    void OnSpotReleased(int id) override;

private:
    void Select(int slot);
    void GiveUpEdit();

    std::vector<cQVEditSpot*> m_slots;
    cQVEditSpot* m_selected = nullptr;
    // The selected slot's text when it was selected.
    std::string m_remembered;
    cQVButtonSpot* m_save;
    cQVButtonSpot* m_cancel;
    int m_selectedIndex = -1;
};
