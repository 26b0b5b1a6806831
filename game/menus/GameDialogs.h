#pragma once
// The dialogs as the rules ask for them. Each runs modally over the
// interpreter installed in the window at the moment of the call, so it is
// drawn over whatever screen or menu asked.
#include "game/model/GameScreens.h"

class cIQVPlatformWindow;
class cQVCommandInterpreter;

class cGameDialogs final : public cIGameDialogs
{
public:
    explicit cGameDialogs(cIQVPlatformWindow& window) : m_window(window) {}

    sNewGameAnswer RunNewGame() override;
    void RunEndGame() override;
    int ShowMessage(const char* text, int buttons) override;
    int RunSaveGame() override;
    int RunLoadGame(std::string& fileName) override;

private:
    cQVCommandInterpreter* Parent();

    cIQVPlatformWindow& m_window;
};
