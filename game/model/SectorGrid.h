#pragma once
// The occupancy grid of one quadrant while objects are placed in it: a free
// sector is found by drawing columns and rows at random until one is free.
#include <list>

#include "game/model/GridCell.h"
#include "game/model/SectorObject.h"

class cSectorGrid
{
public:
    cSectorGrid() { Clear(); }

    void Clear();
    // Takes the sectors of a quadrant's objects.
    void MarkObjects(const std::list<sSectorObject>& objects);
    // Draws sx = roll 8 and sy = roll 8 until (sx, sy) is free, then takes it.
    // The caller guarantees a free sector (a quadrant never fills up).
    sGridCell TakeFreeSector();

private:
    bool m_taken[8][8];
};
