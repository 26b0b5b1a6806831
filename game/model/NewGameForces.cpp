/*
 * Rolls the cubes and stations of a new game from its difficulty's row, indexed by difficulty
 * minus 100. A difficulty outside 100 to 102 gets no forces and no hours.
 */
#include "game/model/NewGameForces.h"

#include "framework/app/QVRandom.h"

sNewGameForces RollNewGameForces(int difficulty)
{
    struct sRow
    {
        int cubes;
        int stations;
        int hours;
    };
    static const sRow kRows[3] = {{10, 8, kMostNewGameHours}, {15, 6, 400}, {20, 4, 350}};
    if (difficulty < 100 || difficulty > 102)
        return sNewGameForces{0, 0, 0};
    const sRow& row = kRows[difficulty - 100];
    sNewGameForces forces;
    forces.cubes = Random() % 6 + row.cubes;
    forces.stations = Random() % 4 + row.stations;
    forces.hours = row.hours;
    return forces;
}
