/*
 * Fills quadrant (2, 3) with stars, planets, a station and two cubes, readies the ship in it and
 * builds the view. It then adds torpedoes and beams straight into the game state and spawns an
 * explosion and a supernova through the view. A private random source is installed only around the
 * two spawns, so the effects look the same whatever seed the caller set.
 */
#include "tests/game/view/BusyQuadrant.h"

#include "framework/app/QVDisplayMirror.h"
#include "framework/app/QVRandom.h"
#include "game/model/GameState.h"
#include "game/view/TacticalScene.h"
#include "tests/game/support/SectorObjects.h"

namespace {

enum { kQuadrantX = 2, kQuadrantY = 3 };

// Hands out 14 first, so that the explosion has 24 pieces, then a fixed
// sequence.
class cBusyRandom : public cIQVRandomSource
{
public:
    int Next() override
    {
        if (m_first) {
            m_first = false;
            return 14;
        }
        // A linear congruential step on unsigned arithmetic, which wraps modulo 2^32; masking bits
        // 16 to 30 gives values from 0 to 32767.
        m_state = m_state * 1103515245u + 12345u;
        return static_cast<int>((m_state >> 16) & 0x7FFF);
    }

private:
    bool m_first = true;
    unsigned m_state = 2026;
};

void Put(int x, int y, int type, int subtype, int value = 0)
{
    PutSectorObject(gGame->galaxy, kQuadrantX, kQuadrantY, x, y, type, subtype, value);
}

float Centre(int sector)
{
    // Scene units for a sector's centre, 10 apart and centred on zero: sector 0 is at -35, sector
    // 6 at 25, sector 7 at 35.
    return 10.0f * sector - 35.0f;
}

void AddTorpedo(int sectorX, int sectorY)
{
    cGameState& game = *gGame;
    sTorpedo torpedo;
    // When the shown quadrant is (2, 3), sector (4, 4) gives galaxy position (20.5, 28.5), the
    // middle of the sector.
    torpedo.x = game.shownQuadrantX * 8 + sectorX + 0.5f;
    torpedo.y = game.shownQuadrantY * 8 + sectorY + 0.5f;
    // The origin is the position scaled by one eighth: 20.5 gives 2.5625.
    torpedo.originX = torpedo.x * 0.125f;
    torpedo.originY = torpedo.y * 0.125f;
    torpedo.instance = game.scene.CreateObject("PHOTON TORPEDO");
    const u32 white = MakeColor(255, 255, 255, 255);
    // The light goes on the front of the list, so begin() on the next line is the light just
    // added.
    game.scene.GetLights().emplace_front(cQVVector(0, 0, 0), white, white, 1.0f, 0.0f, 0.00125f, cQVLight::kPoint);
    torpedo.light = game.scene.GetLights().begin();
    game.torpedoes.push_back(torpedo);
}

void AddBeam(int fromX, int fromY, int toX, int toY)
{
    sPhaserBeam beam;
    beam.ends[0] = cQVVertex(Centre(fromX), 0, Centre(fromY), 1, 0, 0);
    beam.ends[1] = cQVVertex(Centre(toX), 0, Centre(toY), 1, 0, 0);
    beam.sourceX = fromX;
    beam.sourceY = fromY;
    beam.targetX = toX;
    beam.targetY = toY;
    beam.countdown = 1000000; // fires for the whole run
    gGame->beams.push_back(beam);
}

} // namespace

void MakeBusyQuadrant(cTacticalScene& view)
{
    cGameState& game = *gGame;
    // Cleared first, so the quadrant holds only the objects put here, whatever the galaxy held
    // before.
    game.galaxy.Quadrant(kQuadrantX, kQuadrantY).objects.clear();
    Put(1, 1, Star, YellowSun);
    Put(6, 1, Star, RedGiant);
    Put(2, 5, Planet, Inhabited, Friendly);
    Put(5, 6, Planet, GasGiant);
    Put(0, 6, Planet, DeadWorld);
    Put(7, 3, Planet, Cyberworld);
    Put(4, 1, Station, 0, 1);
    Put(3, 6, Cube, 0, 300);
    Put(6, 4, Cube, 0, 250);

    // Galaxy (19, 27) is sector (3, 3) of quadrant (2, 3), where both beams start.
    ReadyShip(kQuadrantX * 8 + 3, kQuadrantY * 8 + 3, 0.7f);
    game.selectedX = 6;
    game.selectedY = 4;
    // The scene must exist before the effects, because AddTorpedo creates its instance and light
    // in it.
    view.BuildQuadrantScene(kQuadrantX, kQuadrantY);
    AddBusyEffects(view);
}

void AddBusyEffects(cTacticalScene& view)
{
    AddTorpedo(4, 4);
    AddTorpedo(2, 2);
    AddBeam(3, 3, 3, 6);
    AddBeam(3, 3, 6, 4);
    cBusyRandom random;
    // Installed only for the two spawns and removed before anything else can draw from it.
    SetRandomSource(&random);
    view.SpawnExplosion(Centre(6), Centre(4));
    view.SpawnSupernova(Centre(6), Centre(1));
    SetRandomSource(nullptr);
    // As the game clock leaves them one tick after the blast.
    gGame->UpdateEffects();
}

void ReadyShip(int galaxyX, int galaxyY, float heading)
{
    cPlayerShip& ship = gGame->ship;
    ship.RepairAll();
    ship.sensors = 100;
    ship.shieldsUp = true;
    ship.heading = heading;
    ship.galaxyX = galaxyX;
    ship.galaxyY = galaxyY;
}
