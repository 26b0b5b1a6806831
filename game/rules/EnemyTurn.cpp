// The enemy's turn, once per game hour: each cube of the ship's quadrant
// fires at the ship, assimilates a neighbouring inhabited planet, or walks
// one sector towards the nearest one.
#include "framework/app/QVRandom.h"
#include "game/model/EnemyPathCosts.h"
#include "game/model/GameScreens.h"
#include "game/model/GameSounds.h"
#include "game/model/GameState.h"
#include "game/rules/RuleSupport.h"

namespace {

const int kEnemyBeamCountdown = 20;

bool IsInhabitedPlanet(const sSectorObject* object)
{
    return object && object->type == Planet && object->subtype == Inhabited;
}

void FireAtShip(cGameState& game, const sSectorObject& cube)
{
    const int sx = game.ship.galaxyX % 8;
    const int sy = game.ship.galaxyY % 8;
    int hx, hy;
    game.TraceBeam(cube.x, cube.y, sx, sy, &hx, &hy);
    // A beam stopped by an object on the way is drawn but does no harm.
    const int damage = hx == sx && hy == sy ? 100 + Random() % 50 : 0;
    game.beams.push_back(MakePhaserBeam(cube.x, cube.y, hx, hy, kEnemyBeamCountdown, damage, true));
}

// The last inhabited planet of the four neighbours, in the order left, right,
// up, down.
sSectorObject* AssimilationCandidate(cQuadrant& quadrant, const sSectorObject& cube)
{
    const int neighbours[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    sSectorObject* candidate = nullptr;
    for (const int* offset : neighbours) {
        const int x = cube.x + offset[0];
        const int y = cube.y + offset[1];
        if (x < 0 || x > 7 || y < 0 || y > 7)
            continue;
        sSectorObject* object = quadrant.ObjectAt(x, y);
        if (IsInhabitedPlanet(object))
            candidate = object;
    }
    return candidate;
}

void Walk(cGameState& game, cQuadrant& quadrant, sEnemyCube& enemy)
{
    sSectorObject& cube = *enemy.cube;
    if (enemy.path.empty()) {
        // This hour the cube only finds its way: the path without its own
        // cell and without the planet.
        const int start[2] = {cube.x, cube.y};
        cEnemyPathCosts costs(quadrant);
        if (FindGridPath(enemy.path, start, &costs)) {
            enemy.path.pop_back();
            if (!enemy.path.empty())
                enemy.path.pop_front();
        }
        return;
    }
    const sGridCell next = enemy.path.front();
    if (quadrant.ObjectAt(next.x, next.y)) {
        enemy.path.clear();
        return;
    }
    cube.x = next.x;
    cube.y = next.y;
    if (cube.instance) {
        float matrix[16];
        cube.instance->GetTransform().CopyMatrix(matrix);
        matrix[12] = SectorToWorld(cube.x);
        matrix[14] = SectorToWorld(cube.y);
        cube.instance->GetTransform().SetMatrix(matrix);
    }
    enemy.path.pop_front();
}

} // namespace

void cGameState::MoveEnemies()
{
    if (enemyCubes.empty() || !IsShipInShownQuadrant(*this))
        return;
    cQuadrant& quadrant = galaxy.Quadrant(shownQuadrantX, shownQuadrantY);
    bool fired = false;
    for (sEnemyCube& enemy : enemyCubes) {
        if (Random() % 2 == 1) {
            FireAtShip(*this, *enemy.cube);
            fired = true;
            continue;
        }
        sSectorObject* planet = AssimilationCandidate(quadrant, *enemy.cube);
        if (planet) {
            LogMessage(ship, "Planet at %d, %d assimilated", planet->x, planet->y);
            ChangeSectorObject(*planet, Planet, Cyberworld, 0);
            ++planetsAssimilated;
            continue;
        }
        Walk(*this, quadrant, enemy);
    }
    if (fired)
        PlayGameSoundLooping(kSoundPhaser);
}
