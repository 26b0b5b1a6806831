#pragma once
// Puts an object on a sector of a quadrant, at the end of its list.
#include "game/model/Galaxy.h"

sSectorObject& PutSectorObject(cGalaxy& galaxy, int qx, int qy, int x, int y, int type, int subtype = 0,
                               int value = 0);
