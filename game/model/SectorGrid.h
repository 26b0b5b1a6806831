#pragma once
// The occupancy grid of one quadrant while objects are placed in it: a free
// sector is found by drawing columns and rows at random until one is free.
#include "game/model/GridCell.h"

class cQuadrant;

class cSectorGrid
{
public:
    cSectorGrid() { Clear(); }

    void Clear();
    void MarkObjects(const cQuadrant& quadrant);
    // Draws sx = roll 8 and sy = roll 8 until (sx, sy) is free, then takes it.
    // The caller guarantees a free sector (a quadrant never fills up).
    sGridCell TakeFreeSector();

private:
    bool m_taken[8][8];
};
