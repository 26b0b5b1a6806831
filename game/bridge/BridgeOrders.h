#pragma once
// What the bridge asks of the rest of the game: the rules' orders that the
// panels and the in-game menu give, and the in-game menu itself. The game
// application installs the one implementation; native tests install a fake.
// Until one is installed the orders do nothing and the menu answers 6, as
// Return To Game does.
class cQVCommandInterpreter;

class cIBridgeOrders
{
public:
    // Phaser fire in mode 0 (at the inspected object) or 1, with the power.
    virtual void FirePhasers(int mode, int power) = 0;
    virtual void Dock() = 0;
    virtual void Land() = 0;
    // A new game with the difficulty and name the menu's dialog set.
    virtual void StartNewGame() = 0;
    // Makes the in-game menu over the parent, runs it, deletes it and answers
    // its result.
    virtual int RunEscMenu(cQVCommandInterpreter* parent) = 0;

protected:
    ~cIBridgeOrders() {}
};

extern cIBridgeOrders* gBridgeOrders;
