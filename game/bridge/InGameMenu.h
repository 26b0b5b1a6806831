#pragma once
// The in-game menu that the bridge opens on Escape. The menus make it; the
// game application installs the one runner, which makes the menu over its
// parent, runs it, deletes it and answers its result. Until one is installed
// Escape answers 6, as Return To Game does.
class cQVCommandInterpreter;

class cIInGameMenu
{
public:
    virtual int Run(cQVCommandInterpreter* parent) = 0;

protected:
    ~cIInGameMenu() {}
};

extern cIInGameMenu* gInGameMenu;
