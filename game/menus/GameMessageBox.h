#pragma once
// The game's one notice and question box: a panel with a text broken into
// lines and up to four buttons. It closes when the button pressed last is
// released, and answers that button's id.
#include <string>
#include <vector>

#include "framework/gui/QVMessageBoxModal.h"

class cIQVPlatformWindow;

class cGameMessageBox : public cQVMessageBoxModal
{
public:
    // Button flags, which are also the buttons' ids and the box's results.
    enum eButton { kOk = 1, kCancel = 2, kYes = 4, kNo = 8 };

    // At least one flag must be set, or the box cannot close.
    cGameMessageBox(cQVCommandInterpreter* parent, const char* text, int flags);

    // A release also ends any other press, as in every game dialog.
    void OnMouseUp(int x, int y, unsigned buttons) override;
    void OnSpotPressed(int id) override;
};

// Breaks a text into the lines of a message box, measured in the window's
// font: words join with single blanks while the line, a blank and the next
// word, each measured on its own, stay narrower than the limit; a word wider
// than the limit stands alone on its line; every newline that starts a word
// ends a line, the word's first one included.
std::vector<std::string> BreakMessageLines(const std::string& text, cIQVPlatformWindow& window);
