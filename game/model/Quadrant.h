#pragma once
// One cell of the galaxy: a board of 8 x 8 sectors and the objects on it, in
// the order in which they were added.
#include <list>

#include "game/model/SectorObject.h"

class cQuadrant
{
public:
    void Clear();
    int CountType(int type) const;
    // The type of the first object at the sector, or NoObject; the ship is not seen.
    int TypeAt(int x, int y) const;
    // The ship's own record when the ship's sector (in whatever quadrant it
    // is) is (x, y), else the first object there, else null. Callers ask only
    // the quadrant the ship is in.
    sSectorObject* ObjectAt(int x, int y);

    bool visited = false;
    std::list<sSectorObject> objects;
};

// Fills a quadrant with its stars and planets, or leaves it empty.
void GenerateQuadrant(cQuadrant& quadrant);
