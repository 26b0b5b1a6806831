#pragma once
// An enemy cube of the shown quadrant with the path it walks towards an
// inhabited planet, next cell first.
#include <list>

#include "game/model/GridCell.h"

struct sSectorObject;

struct sEnemyCube
{
    std::list<sGridCell> path;
    sSectorObject* cube = nullptr;
};
