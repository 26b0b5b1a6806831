#pragma once
// A game run as the main loop runs it, over fake screens: clock ticks, and
// between them what a frame does for the rules (the view follows the ship
// into its quadrant, the beam-drawn flag tells whether a beam still fires)
// and the player's orders as the panels give them. Free of GoogleTest, for
// tests and fuzzers alike.
#include "game/model/GameState.h"
#include "tests/game/support/FakeGameScene.h"
#include "tests/game/support/FakeGameScreens.h"

// A frame's part for the rules, through the game's installed screens.
void FollowShipAsAFrameDoes(cGameState& game);

class cGameDriver
{
public:
    // Installs the fake screens and the torpedo orders into the game.
    explicit cGameDriver(cGameState& game);
    ~cGameDriver();
    cGameDriver(const cGameDriver&) = delete;
    cGameDriver& operator=(const cGameDriver&) = delete;

    // The player's orders as the panels give them.
    enum eOrder
    {
        kHeading, // argument: degrees, modulo 360
        kImpulse, // 1 + argument modulo 9 sectors
        kWarp,    // 1 + argument modulo 4 quadrants
        kTorpedo, // along the heading
        kPhasers, // power: argument modulo (energy above the shields + 1); bit 16 fires at every cube
        kLand,
        kDock,    // bit 0 answers the repair question Yes
        kShields, // charge: argument modulo (energy + 1); bit 16 raises them
        kInspect, // an object of the shown quadrant, by index modulo their count
        kCourse,  // to sector (argument modulo 8, argument / 8 modulo 8) of the ship's quadrant
        kOrderCount
    };

    void Tick();
    bool InFlight() const;
    // One order of the player, chosen by code, with an argument that picks
    // its heading, distance, power or target within what the panels allow.
    void Order(unsigned code, unsigned argument);

    cFakeGameScene m_scene;
    cFakeGameInspector m_inspector;
    cFakeGameDialogs m_dialogs;

private:
    cGameState& m_game;
};
