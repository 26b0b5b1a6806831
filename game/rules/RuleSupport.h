#pragma once
// Small helpers the rules share: the torpedo launcher, whether the ship is
// in the shown quadrant, and formatted messages to the ship's log.
#include "game/model/SceneEffects.h"
#include "game/model/TacticalSpace.h"

class cGameState;
class cITorpedoLauncher;
class cPlayerShip;

// Where the ship's torpedo orders go: the game's LaunchTorpedo.
cITorpedoLauncher& GameTorpedoLauncher();

// Between the tick that carries the ship over a quadrant's edge and the frame
// that shows its new quadrant, the shown quadrant is not around the ship.
bool IsShipInShownQuadrant(const cGameState& game);

// Formats like printf and adds the text to the ship's log, newest first.
#if defined(__GNUC__)
__attribute__((format(printf, 2, 3)))
#endif
void LogMessage(cPlayerShip& ship, const char* format, ...);

// A phaser beam from one sector of the shown quadrant to another, its sparks
// dead until the view lights them.
sPhaserBeam MakePhaserBeam(int sourceX, int sourceY, int targetX, int targetY, int countdown, int damage,
                           bool fromEnemy);
