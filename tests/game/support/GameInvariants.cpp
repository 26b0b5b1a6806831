/*
 * Checks the game's state rule by rule and answers the first broken one, in the order ship,
 * quadrants, enemies, or an empty string when all hold. The enemy check compares only the shown
 * quadrant's cubes that have an instance.
 */
#include "tests/game/support/GameInvariants.h"

#include <set>

#include "game/model/GameState.h"

namespace {

bool InRange(int value, int low, int high)
{
    return value >= low && value <= high;
}

std::string CheckShip(const cPlayerShip& ship)
{
    // Energy and shields share one range, each from 0 to the full energy.
    if (!InRange(ship.energy, 0, cPlayerShip::kFullEnergy) || !InRange(ship.shields, 0, cPlayerShip::kFullEnergy))
        return "energy or shields outside 0-999";
    if (!InRange(ship.torpedoes, 0, cPlayerShip::kFullTorpedoes))
        return "torpedoes outside 0-10";
    for (int i = 0; i < cPlayerShip::kSystemCount; ++i) {
        // Every system index up to the count is checked, each from 0 to 100.
        if (!InRange(ship.System(i), 0, 100))
            return "a system outside 0-100";
    }
    if (!InRange(ship.galaxyX, 0, 63) || !InRange(ship.galaxyY, 0, 63))
        return "the ship outside the galaxy";
    return "";
}

std::string CheckQuadrants(const cGalaxy& galaxy)
{
    for (const cQuadrant& quadrant : galaxy.quadrants) {
        // A fresh grid per quadrant, so two objects on one sector count only within the same
        // quadrant.
        bool taken[8][8] = {};
        for (const sSectorObject& object : quadrant.objects) {
            if (!InRange(object.x, 0, 7) || !InRange(object.y, 0, 7))
                return "an object outside its quadrant";
            // Bounds are checked before the grid is indexed, which keeps the lookup inside 8 by 8.
            if (taken[object.x][object.y])
                return "two objects on one sector";
            taken[object.x][object.y] = true;
        }
    }
    return "";
}

std::string CheckEnemies(cGameState& game)
{
    // Cubes without an instance are left out, so destroyed cubes must also be gone from the enemy
    // list.
    std::set<const sSectorObject*> live;
    for (const sSectorObject& object : game.galaxy.Quadrant(game.shownQuadrantX, game.shownQuadrantY).objects) {
        if (object.type == Cube && object.instance)
            live.insert(&object);
    }
    std::set<const sSectorObject*> listed;
    for (const sEnemyCube& enemy : game.enemyCubes) {
        // A repeat pointer fails here, before the sets are compared, because a set would hide the
        // duplicate.
        if (!listed.insert(enemy.cube).second)
            return "a cube listed twice as an enemy";
    }
    if (live != listed)
        return "the enemy list is not the shown quadrant's live cubes";
    return "";
}

} // namespace

std::string CheckGameInvariants(cGameState& game)
{
    std::string broken = CheckShip(game.ship);
    if (broken.empty())
        broken = CheckQuadrants(game.galaxy);
    if (broken.empty())
        broken = CheckEnemies(game);
    return broken;
}
