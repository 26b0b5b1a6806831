/*
 * Installs the fixture's game and failing-write factory as the program's globals and sends file
 * moves to the factory's in-memory files. The destructor checks that every data stream was
 * released, and none released while open, before it clears the globals.
 */
#include "tests/game/support/GameFixture.h"

#include "framework/app/QVGlobals.h"
#include "tests/game/support/MemoryFileMove.h"
#include "tests/game/support/SectorObjects.h"

cGameFixture::cGameFixture() : m_ship(m_game.ship)
{
    gGame = &m_game;
    gPlatformFactory = &m_factory;
    UseMemoryFileMoves(&m_factory.m_files);
}

bool cGameFixture::FailToMove(const char*, const char*)
{
    return false;
}

cGameFixture::~cGameFixture()
{
    EXPECT_EQ(0, m_factory.m_liveStreams) << "a data stream was not released";
    EXPECT_EQ(0, m_factory.m_destroyedOpen) << "a data stream was released while open";
    gGame = nullptr;
    gPlatformFactory = nullptr;
    UseMemoryFileMoves(nullptr);
}

sSectorObject& cGameFixture::Put(int qx, int qy, int x, int y, int type, int subtype, int value)
{
    // Objects go into the fixture's own galaxy.
    return PutSectorObject(m_game.galaxy, qx, qy, x, y, type, subtype, value);
}

void cGameFixture::PlaceShip(int gx, int gy)
{
    m_ship.galaxyX = gx;
    m_ship.galaxyY = gy;
}
