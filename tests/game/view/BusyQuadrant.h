#pragma once
// A busy tactical quadrant for benchmarks and pictures: lit stars, spinning
// planets, a station, two cubes, the ship with shields up and a sector
// selected, two torpedoes in flight, two firing beams with their sparks, an
// explosion with 24 pieces of debris grown halfway, and a supernova. Needs
// the scene's resources loaded; uses gGame.
class cTacticalScene;

void MakeBusyQuadrant(cTacticalScene& view);

// The moving part alone, over whatever scene is built: torpedoes at sectors
// (4, 4) and (2, 2), beams from (3, 3) to (3, 6) and (6, 4), the explosion
// at (6, 4) and the supernova at (6, 1), grown by one tick of the rules'
// effect update.
void AddBusyEffects(cTacticalScene& view);

// The ship repaired, sensors at 100 and shields up, at a galaxy sector.
void ReadyShip(int galaxyX, int galaxyY, float heading);
