/*
 * Fills the galaxy. Generate rebuilds every quadrant and marks it unvisited. The placing calls
 * scatter cubes and stations over random quadrants, with a cap per quadrant.
 */
#include "game/model/Galaxy.h"

#include "framework/app/QVRandom.h"
#include "game/model/SectorGrid.h"

int cGalaxy::CountType(int type) const
{
    int count = 0;
    for (const cQuadrant& quadrant : quadrants)
        count += quadrant.CountType(type);
    return count;
}

void cGalaxy::Generate()
{
    for (cQuadrant& quadrant : quadrants) {
        GenerateQuadrant(quadrant);
        quadrant.visited = false;
    }
}

void cGalaxy::PlaceCubes(int count)
{
    // Each quadrant takes up to 4 cubes, each with a rolled strength. Stations are capped at 2 and
    // get value 1.
    Place(count, Cube, 4, true);
}

void cGalaxy::PlaceStations(int count)
{
    Place(count, Station, 2, false);
}

// Draws quadrants until one has room for another object of the type; a cube's
// strength is rolled before its sector.
void cGalaxy::Place(int count, int type, int perQuadrant, bool rollsStrength)
{
    while (count > 0) {
        // Quadrants are redrawn until all count objects are placed, and a quadrant already at its
        // cap is skipped.
        const int qx = Random() % 8;
        const int qy = Random() % 8;
        cQuadrant& quadrant = Quadrant(qx, qy);
        if (quadrant.CountType(type) >= perQuadrant)
            continue;
        cSectorGrid grid;
        // The quadrant's objects are marked on the grid, so the new object gets a sector of its
        // own.
        grid.MarkObjects(quadrant.objects);
        sSectorObject object;
        object.type = type;
        object.subtype = 0;
        // Strength runs from 200 to 299, which lies within the 1 to 299 that a loaded cube
        // accepts.
        object.value = rollsStrength ? 200 + Random() % 100 : 1;
        const sGridCell sector = grid.TakeFreeSector();
        object.x = sector.x;
        object.y = sector.y;
        quadrant.objects.push_back(object);
        --count;
    }
}
