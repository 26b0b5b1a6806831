#pragma once
// The load dialog: the player picks a slot that holds a file. Answers 1 after
// Load (or Enter) with a slot chosen, whose file name GetFileName then gives,
// and 2 after Cancel or Escape. The caller loads the game.
#include <string>
#include <vector>

#include "game/menus/GameModal.h"
#include "game/menus/SaveSlots.h"
#include "game/save/SlotFiles.h"

class cQVButtonSpot;
class cQVTextWindowSpot;

class cLoadGameDialog : public cGameModal
{
public:
    enum eButton { kLoad = 1, kCancel = 2 };

    explicit cLoadGameDialog(cQVCommandInterpreter* parent);

    // Every click away from Load clears the choice; a click on a slot whose
    // file opened when the dialog was built chooses it.
    void OnMouseDown(int x, int y, unsigned buttons) override;
    void OnChar(int character) override;
    void OnSpotReleased(int id) override;

    // The chosen slot's file name; meaningful after the answer 1.
    const std::string& GetFileName();

private:
    std::vector<cQVTextWindowSpot*> m_slots;
    bool m_exists[kSaveSlotCount];
    int m_selectedIndex = -1;
    cQVButtonSpot* m_load;
    std::string m_fileName;
};
