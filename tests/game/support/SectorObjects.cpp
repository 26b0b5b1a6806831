/*
 * Appends a copy and returns the element now stored in the quadrant, so callers change what the
 * quadrant holds.
 */
#include "tests/game/support/SectorObjects.h"

sSectorObject& PutSectorObject(cGalaxy& galaxy, int qx, int qy, int x, int y, int type, int subtype, int value)
{
    sSectorObject object;
    object.x = x;
    object.y = y;
    object.type = type;
    object.subtype = subtype;
    object.value = value;
    cQuadrant& quadrant = galaxy.Quadrant(qx, qy);
    quadrant.objects.push_back(object);
    return quadrant.objects.back();
}
