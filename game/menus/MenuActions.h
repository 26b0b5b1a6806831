#pragma once
// What the menus and the save dialog ask of the game's rules: the new-game,
// save and load flows and the save itself. The game application installs
// the one implementation at start-up; the menus' tests install fakes.

class cIMenuActions
{
public:
    // The new-game dialog; 1 when the player chose Ok.
    virtual int RunNewGameDialog() = 0;
    // The save dialog; 1 only when a game was saved.
    virtual int OpenSaveGameDialog() = 0;
    // The load dialog; 1 only when a game was loaded whole. A failed load
    // tells the player itself.
    virtual int OpenLoadGameDialog() = 0;
    // False when any part of the file could not be written; the player has
    // then been told why.
    virtual bool SaveGame(const char* fileName, const char* label) = 0;

protected:
    ~cIMenuActions() {}
};

extern cIMenuActions* gMenuActions;
