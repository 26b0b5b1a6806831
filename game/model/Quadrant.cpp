/*
 * Looks up and generates the objects of one quadrant. Lookups scan the object list and take the
 * first match. ObjectAt answers the running ship's header first when the ship's galaxy position
 * modulo 8 matches the sector. GenerateQuadrant fills a cleared quadrant with stars, then planets,
 * each on a sector taken from a grid made for this call.
 */
#include "game/model/Quadrant.h"

#include "framework/app/QVRandom.h"
#include "game/model/PlayerShip.h"
#include "game/model/RunningGame.h"
#include "game/model/SectorGrid.h"

void cQuadrant::Clear()
{
    objects.clear();
    visited = false;
}

int cQuadrant::CountType(int type) const
{
    int count = 0;
    for (const sSectorObject& object : objects) {
        if (object.type == type)
            ++count;
    }
    return count;
}

int cQuadrant::TypeAt(int x, int y) const
{
    for (const sSectorObject& object : objects) {
        if (object.x == x && object.y == y)
            return object.type;
    }
    return NoObject;
}

sSectorObject* cQuadrant::ObjectAt(int x, int y)
{
    cPlayerShip& ship = RunningShip();
    if (ship.galaxyX % 8 == x && ship.galaxyY % 8 == y)
        return &ship.header;
    for (sSectorObject& object : objects) {
        if (object.x == x && object.y == y)
            return &object;
    }
    return nullptr;
}

namespace {

void AddObject(cQuadrant& quadrant, sGridCell sector, int type, int subtype, int value)
{
    sSectorObject object;
    object.x = sector.x;
    object.y = sector.y;
    object.type = type;
    object.subtype = subtype;
    object.value = value;
    quadrant.objects.push_back(object);
}

} // namespace

void GenerateQuadrant(cQuadrant& quadrant)
{
    quadrant.Clear();
    // When Random() % 4 is 0 the quadrant stays empty, and Clear has left it unvisited.
    if (Random() % 4 == 0)
        return;
    const int stars = Random() % 2 + 1;
    cSectorGrid grid;
    // Only a second star can be anything but a yellow sun: each star draws
    // the kind of the next one after it is placed.
    int kind = YellowSun;
    for (int i = 0; i < stars; ++i) {
        AddObject(quadrant, grid.TakeFreeSector(), Star, kind, 0);
        // The draw after the last star is made all the same, so the planet draws below always
        // follow it.
        kind = Random() % 4;
    }
    const int planets = Random() % 3 + 2;
    for (int i = 0; i < planets; ++i) {
        const int planetKind = Random() % 3;
        // Only inhabited planets draw a value; the others get 0 without a draw.
        const int value = planetKind == Inhabited ? Random() % 3 : 0;
        AddObject(quadrant, grid.TakeFreeSector(), Planet, planetKind, value);
    }
}
