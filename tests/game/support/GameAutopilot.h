#pragma once
// A small autopilot that plays a whole game through the driver's orders
// only. It reads the game as the panels and the galaxy map show it, and
// changes it by nothing but orders: it warps towards the nearest quadrant
// holding cubes, fires a torpedo along a line it has checked or phasers at a
// cube a beam reaches, moves to another sector when neither connects, and
// docks at a friendly starbase when energy, torpedoes or systems run low.
// Free of GoogleTest.
#include <vector>

#include "game/model/GameState.h"
#include "tests/game/support/GameDriver.h"

class cGameAutopilot
{
public:
    // What the autopilot ordered, counted when the order took effect.
    struct sOrders
    {
        int torpedoes = 0;
        int volleys = 0;
        int warps = 0;
        int impulses = 0;
        int docks = 0;
        // Hours the moves charged when they were ordered.
        int moveHours = 0;
    };

    cGameAutopilot(cGameState& game, cGameDriver& driver);

    // Gives orders and ticks the clock until the game ends or the ticks run
    // out; answers the ticks played.
    int Play(int tickLimit);

    const sOrders& Orders() const { return m_orders; }

private:
    void Act();
    bool NeedsDock() const;
    bool GoDock();
    bool Attack();
    bool FireTorpedoAt(const sSectorObject& cube);
    bool FirePhasersAt(const sSectorObject& cube);
    bool WarpTowards(int qx, int qy);
    // A course to the first of the sectors that the computer can plot.
    bool CourseToAnyOf(const std::vector<sGridCell>& sectors);
    // Another sector of the quadrant, from which the targets may be in view.
    bool Reposition();
    // The nearest quadrant holding an object the test accepts; false if none.
    template <class tTest>
    bool Nearest(tTest test, int& qx, int& qy) const;

    cGameState& m_game;
    cGameDriver& m_driver;
    sOrders m_orders;
    // Turns the order in which Reposition tries sectors.
    unsigned m_turn = 0;
};
