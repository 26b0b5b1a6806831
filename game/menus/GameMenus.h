#pragma once
// The game's two menus. Each runs the sub-dialogs behind its buttons itself
// and closes only when a choice has been carried through; its result tells
// the caller what is left to do.
#include "game/menus/GameModal.h"

// Button ids, which are also the menus' results: 1 a new game was set up,
// 2 a game was loaded, 5 the player confirmed Quit, 6 back to the game.
enum eMenuChoice
{
    kMenuNewGame = 1,
    kMenuLoadGame = 2,
    kMenuSaveGame = 3,
    kMenuHighScores = 4,
    kMenuQuit = 5,
    kMenuReturnToGame = 6
};

// The full-screen menu at start and after every finished game: it hides the
// screen underneath, shows at once, plays no click and takes no keys.
class cMainMenu : public cGameModal
{
public:
    explicit cMainMenu(cQVCommandInterpreter* parent);

    void OnSpotPressed(int id) override;
    void OnSpotReleased(int id) override;
    void PlayOpenAnimation(cIQVPlatformWindow*) override {}
};

// The menu that Escape opens over a running game, drawn over the bridge.
// Escape closes it as Return To Game does.
class cEscMenu : public cGameModal
{
public:
    explicit cEscMenu(cQVCommandInterpreter* parent);

    void OnChar(int character) override;
    void OnSpotReleased(int id) override;

private:
    void StartNewGame();
};
