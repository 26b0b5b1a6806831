#pragma once
// What a new game sets against the player at each difficulty (100, 101, 102,
// harder in that order): the enemy cubes and space stations to place and the
// hours to destroy the cubes in. Cubes are rolled first, then stations.

struct sNewGameForces
{
    int cubes;
    int stations;
    int hours;
};

// The most hours any new game sets: the easiest one's.
const int kMostNewGameHours = 450;

sNewGameForces RollNewGameForces(int difficulty);
