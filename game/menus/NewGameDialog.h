#pragma once
// The new-game dialog: the player's name and one of the three difficulty
// levels. Answers 1 (Ok) or 2 (Cancel); the owner then reads the name and
// the difficulty, whichever it answered.
#include <string>

#include "game/menus/GameModal.h"

class cQVCheckBoxSpot;
class cQVEditSpot;

class cNewGameDialog : public cGameModal
{
public:
    enum eButton { kOk = 1, kCancel = 2 };

    explicit cNewGameDialog(cQVCommandInterpreter* parent);

    // Every character goes to the name; Escape and Enter mean nothing here.
    void OnChar(int character) override;
    // A press on a difficulty box selects that level alone.
    void OnSpotPressed(int id) override;
    void OnSpotReleased(int id) override;

    // The name as it stood when the dialog closed.
    const std::string& GetName() const { return m_name; }
    int GetDifficulty() const { return m_difficulty; }

private:
    cQVEditSpot* m_nameField;
    // The boxes of difficulties 100, 101 and 102.
    cQVCheckBoxSpot* m_boxes[3];
    std::string m_name;
    int m_difficulty;
};
