/*
 * Runs each game dialog modally over the window's current command interpreter and passes its
 * answers back to the caller.
 */
#include "game/menus/GameDialogs.h"

#include "platform/QVParamException.h"
#include "game/menus/EndGameDialog.h"
#include "game/menus/GameMessageBox.h"
#include "game/menus/LoadGameDialog.h"
#include "game/menus/NewGameDialog.h"
#include "game/menus/SaveGameDialog.h"
#include "platform/IQVPlatformWindow.h"

cQVCommandInterpreter* cGameDialogs::Parent()
{
    // An installed interpreter that is not a cQVCommandInterpreter is treated the same as none and
    // throws.
    cQVCommandInterpreter* parent = dynamic_cast<cQVCommandInterpreter*>(m_window.GetCommandInterpreter());
    if (!parent)
        throw cQVParamException("Game dialog without a screen to return to");
    return parent;
}

cIGameDialogs::sNewGameAnswer cGameDialogs::RunNewGame()
{
    cNewGameDialog dialog(Parent());
    sNewGameAnswer answer;
    answer.result = dialog.DoModal();
    // The name and difficulty are read whatever the result, including a cancelled dialog.
    answer.name = dialog.GetName();
    answer.difficulty = dialog.GetDifficulty();
    return answer;
}

void cGameDialogs::RunEndGame()
{
    cEndGameDialog dialog(Parent());
    dialog.DoModal();
}

int cGameDialogs::ShowMessage(const char* text, int buttons)
{
    cGameMessageBox box(Parent(), text, buttons);
    return box.DoModal();
}

int cGameDialogs::RunSaveGame()
{
    cSaveGameDialog dialog(Parent());
    return dialog.DoModal();
}

int cGameDialogs::RunLoadGame(std::string& fileName)
{
    cLoadGameDialog dialog(Parent());
    const int result = dialog.DoModal();
    // fileName is left untouched unless the player chose Load.
    if (result == cLoadGameDialog::kLoad)
        fileName = dialog.GetFileName();
    return result;
}
