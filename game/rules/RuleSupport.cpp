/*
 * Shared rule helpers: the quadrant check divides the ship's galaxy sector by 8 and compares the
 * result with the shown quadrant, LogMessage formats into a fixed buffer before handing the text
 * to the ship, and MakePhaserBeam turns sector coordinates into a beam whose two drawn ends sit in
 * world space at height 0.
 */
#include "game/rules/RuleSupport.h"

#include <cstdarg>
#include <cstdio>

#include "game/model/GameState.h"

bool IsShipInShownQuadrant(const cGameState& game)
{
    // Galaxy sector 17 lies in quadrant 2, at sector 1 within it.
    return game.ship.galaxyX / 8 == game.shownQuadrantX && game.ship.galaxyY / 8 == game.shownQuadrantY;
}

void LogMessage(cPlayerShip& ship, const char* format, ...)
{
    char text[256];
    va_list arguments;
    va_start(arguments, format);
    // vsnprintf cuts longer text to 255 characters plus its terminator.
    std::vsnprintf(text, sizeof(text), format, arguments);
    va_end(arguments);
    ship.AddMessage(text);
}

sPhaserBeam MakePhaserBeam(int sourceX, int sourceY, int targetX, int targetY, int countdown, int damage,
                           bool fromEnemy)
{
    sPhaserBeam beam;
    beam.ends[0] = cQVVertex(SectorToWorld(sourceX), 0.0f, SectorToWorld(sourceY), 1.0f, 0.0f, 0.0f);
    beam.ends[1] = cQVVertex(SectorToWorld(targetX), 0.0f, SectorToWorld(targetY), 1.0f, 0.0f, 0.0f);
    beam.ends[2].w = 1.0f;
    beam.ends[3].w = 1.0f;
    beam.targetX = targetX;
    beam.targetY = targetY;
    beam.sourceX = sourceX;
    beam.sourceY = sourceY;
    beam.countdown = countdown;
    beam.damage = damage;
    beam.fromEnemy = fromEnemy;
    return beam;
}
