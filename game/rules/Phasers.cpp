// Phasers: where a beam strikes, the player's targets, firing, and the hits
// that land when a beam's countdown runs out.
#include <cmath>

#include "framework/app/QVRandom.h"
#include "game/model/GameScreens.h"
#include "game/model/GameSounds.h"
#include "game/model/GameState.h"
#include "game/rules/RuleSupport.h"

namespace {

// Upper bound on TraceBeam's walk; each step covers one sector's width.
const int kTraceSteps = 1000;

bool AnySparkAlive(const sPhaserBeam& beam)
{
    for (const sPhaserSpark& spark : beam.sparks) {
        if (spark.alive != 0.0f)
            return true;
    }
    return false;
}

// The shipLost set here is what GameTick's end check reads once all beams and effects are over.
void EnemyBeamHit(cGameState& game, const sPhaserBeam& beam)
{
    game.ship.TakeDamage(beam.damage);
    LogMessage(game.ship, "%d point hit from enemy at sector %d, %d", beam.damage, beam.targetX, beam.targetY);
    if (game.ship.IsDestroyed()) {
        game.shipLost = true;
        game.screenScene->SpawnExplosion(SectorToWorld(game.ship.galaxyX % 8), SectorToWorld(game.ship.galaxyY % 8));
    }
}

// Every live cube on the target sector takes its own roll; each is told once.
void PlayerBeamHit(cGameState& game, const sPhaserBeam& beam)
{
    // Each landing player beam costs the ship energy equal to its damage, floored at 0.
    game.ship.energy -= beam.damage;
    if (game.ship.energy < 0)
        game.ship.energy = 0;
    for (sSectorObject& cube : game.galaxy.Quadrant(game.shownQuadrantX, game.shownQuadrantY).objects) {
        if (cube.type != Cube || cube.x != beam.targetX || cube.y != beam.targetY || !cube.instance)
            continue;
        // UpdateBeams calls this only with nonzero damage, so the modulo is defined; the roll
        // spans damage/2 to damage*3/2 - 1, e.g. 20 to 59 for damage 40.
        const int hit = Random() % beam.damage + beam.damage / 2;
        cube.value -= hit;
        if (cube.value <= 0) {
            game.DestroyCube(cube);
            game.screenScene->SpawnExplosion(SectorToWorld(cube.x), SectorToWorld(cube.y));
        } else if (game.screenInspector->GetInspectedObject() == &cube) {
            game.screenInspector->InspectObject(&cube);
        }
        LogMessage(game.ship, "%d point hit on enemy at sector %d, %d", beam.damage, beam.targetX, beam.targetY);
    }
}

} // namespace

// Walks from the centre of the source sector toward the centre of the target in unit steps and
// reports the first sector holding any object, or the target itself; the first step always leaves
// the source sector, since a unit step has a component of at least about 0.707, more than the half
// sector to its edge.
void cGameState::TraceBeam(int x1, int y1, int x2, int y2, int* hx, int* hy)
{
    *hx = x2;
    *hy = y2;
    // Same sector: the target is the answer, and the zero length below is never divided by.
    if (x1 == x2 && y1 == y2)
        return;
    const cQuadrant& quadrant = galaxy.Quadrant(shownQuadrantX, shownQuadrantY);
    float px = x1 + 0.5f;
    float py = y1 + 0.5f;
    const float dx = (x2 + 0.5f) - px;
    const float dy = (y2 + 0.5f) - py;
    const float length = std::sqrt(dx * dx + dy * dy);
    const float ux = dx / length;
    const float uy = dy / length;
    for (int i = 0; i < kTraceSteps; ++i) {
        px += ux;
        py += uy;
        const int cx = static_cast<int>(px);
        const int cy = static_cast<int>(py);
        if (quadrant.TypeAt(cx, cy) != NoObject || (cx == x2 && cy == y2)) {
            *hx = cx;
            *hy = cy;
            return;
        }
    }
}

// One target per cube of the shown quadrant, traced from the ship's sector; when the way out is
// blocked, the trace is run back from the cube, so a beam that reaches the ship that way still
// counts as reaching the cube, and otherwise the hit sector is where the reverse trace stopped.
void cGameState::BuildBeamTargets(std::vector<sBeamTarget>& targets)
{
    const int sx = ship.galaxyX % 8;
    const int sy = ship.galaxyY % 8;
    for (const sSectorObject& cube : galaxy.Quadrant(shownQuadrantX, shownQuadrantY).objects) {
        if (cube.type != Cube)
            continue;
        sBeamTarget target;
        target.fromX = sx;
        target.fromY = sy;
        TraceBeam(sx, sy, cube.x, cube.y, &target.hitX, &target.hitY);
        if (target.hitX != cube.x || target.hitY != cube.y) {
            // A beam connects when either direction is free.
            int bx, by;
            TraceBeam(cube.x, cube.y, sx, sy, &bx, &by);
            if (bx == sx && by == sy) {
                target.hitX = cube.x;
                target.hitY = cube.y;
            } else {
                target.hitX = bx;
                target.hitY = by;
            }
        }
        targets.push_back(target);
    }
}

void cGameState::FirePhasers(int mode, int power)
{
    if (beamDrawn || !torpedoes.empty())
        return;
    PlayGameSoundLooping(kSoundPhaser);
    std::vector<sBeamTarget> targets;
    BuildBeamTargets(targets);
    const int n = static_cast<int>(targets.size());
    if (n == 0)
        return;

    std::vector<sBeamTarget> fired;
    // A nonzero mode fires at every target; mode 0 prefers an inspected cube whose target actually
    // reaches it, the last such match winning.
    if (mode != 0) {
        fired = targets;
    } else {
        const sSectorObject* inspected = screenInspector->GetInspectedObject();
        const sBeamTarget* chosen = nullptr;
        if (inspected && inspected->type == Cube) {
            for (const sBeamTarget& target : targets) {
                if (target.hitX == inspected->x && target.hitY == inspected->y)
                    chosen = &target;
            }
        }
        if (!chosen) {
            // With no usable inspected cube the counter picks in turn, wrapping at 10: for 3
            // targets it picks 0, 1, 2, 0, 1, 2, 0, 1, 2, 0 and then starts over at 0.
            chosen = &targets[phaserTargetCounter % n];
            phaserTargetCounter = (phaserTargetCounter + 1) % 10;
        }
        fired.push_back(*chosen);
    }

    const int k = static_cast<int>(fired.size());
    // Power is split evenly, then scaled by the phasers' percentage: power 300 at two targets with
    // phasers 80 gives 150*80/100 = 120 per beam, landing after 300/10 = 30 ticks.
    const int damage = (power / k) * ship.phasers / 100;
    const int countdown = power / 10;
    for (const sBeamTarget& target : fired)
        beams.push_back(MakePhaserBeam(target.fromX, target.fromY, target.hitX, target.hitY, countdown, damage, false));
    ship.AddMessage("Firing phasers...");
}

void cGameState::UpdateBeams()
{
    for (auto beam = beams.begin(); beam != beams.end();) {
        // Damage lands once, on the tick the countdown reaches 0, and is then zeroed so later
        // ticks skip it; the beam stays until its sparks die, judged before the hit.
        --beam->countdown;
        const bool sparksAlive = AnySparkAlive(*beam);
        if (beam->countdown > 0) {
            ++beam;
            continue;
        }
        if (beam->damage != 0) {
            if (beam->fromEnemy)
                EnemyBeamHit(*this, *beam);
            else
                PlayerBeamHit(*this, *beam);
        }
        beam->damage = 0;
        if (sparksAlive)
            ++beam;
        else
            beam = beams.erase(beam);
    }
}
