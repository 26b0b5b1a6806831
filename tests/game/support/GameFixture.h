#pragma once
// A game state installed as the program's one game, with a board helper, and
// a factory whose data streams read and write files held in memory (and can
// be made to fail their writes); files are moved over each other there too.
#include <gtest/gtest.h>

#include "game/model/GameState.h"
#include "tests/game/support/FailingFactory.h"

class cGameFixture : public ::testing::Test
{
protected:
    cGameFixture();
    ~cGameFixture() override;

    // Puts an object on a sector of quadrant (qx, qy).
    sSectorObject& Put(int qx, int qy, int x, int y, int type, int subtype = 0, int value = 0);
    // Places the ship on galaxy sector (gx, gy).
    void PlaceShip(int gx, int gy);
    // A file mover that refuses every move, for SetFileMover.
    static bool FailToMove(const char* from, const char* to);

    cGameState m_game;
    cPlayerShip& m_ship;
    cFailingWriteFactory m_factory;
};
