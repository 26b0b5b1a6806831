#include "tests/game/support/GameFixture.h"

#include "framework/app/QVGlobals.h"
#include "game/save/FileMove.h"

namespace {

sMemoryFiles* sFiles = nullptr;

bool MoveInMemory(const char* from, const char* to)
{
    auto found = sFiles->files.find(from);
    if (found == sFiles->files.end())
        return false;
    tBytes bytes = found->second;
    sFiles->files.erase(found);
    sFiles->files[to] = bytes;
    return true;
}

} // namespace

cGameFixture::cGameFixture() : m_ship(m_game.ship)
{
    gGame = &m_game;
    gPlatformFactory = &m_factory;
    sFiles = &m_factory.m_files;
    SetFileMover(MoveInMemory);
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
    SetFileMover(nullptr);
    sFiles = nullptr;
}

sSectorObject& cGameFixture::Put(int qx, int qy, int x, int y, int type, int subtype, int value)
{
    sSectorObject object;
    object.x = x;
    object.y = y;
    object.type = type;
    object.subtype = subtype;
    object.value = value;
    cQuadrant& quadrant = m_game.galaxy.Quadrant(qx, qy);
    quadrant.objects.push_back(object);
    return quadrant.objects.back();
}

void cGameFixture::PlaceShip(int gx, int gy)
{
    m_ship.galaxyX = gx;
    m_ship.galaxyY = gy;
}
