#pragma once
// A busy tactical quadrant for benchmarks and pictures: lit stars, spinning
// planets, a station, two cubes, the ship with shields up and a sector
// selected, two torpedoes in flight, two firing beams with their sparks, an
// explosion with 24 pieces of debris grown halfway, and a supernova. Needs
// the scene's resources loaded; uses gGame.
class cTacticalScene;

void MakeBusyQuadrant(cTacticalScene& view);
