#pragma once
// How the game's whole numbers stand in the tactical view's 3-D world: the
// sectors of the shown quadrant lie 10 units apart around the origin, and
// the game state keeps its angles (camera yaw, planet spin) in whole degrees.

// A sector 0-7 of the shown quadrant as a world x (column) or z (row): the
// centre of the sector.
inline float SectorToWorld(int sector)
{
    return 10.0f * static_cast<float>(sector) - 35.0f;
}

// The factor that turns the game state's degrees into the view's radians.
const float kRadiansPerDegree = 0.01745328f;
// The heading dial's factor from the ship's radians to its degrees.
const double kDegreesPerRadian = 57.29582790879778;
