/*
 * Tracks which of a quadrant's 64 sectors are taken while objects are placed: marking the
 * quadrant's existing objects first keeps new ones off their sectors.
 */
#include "game/model/SectorGrid.h"

#include <cstring>

#include "framework/app/QVRandom.h"

void cSectorGrid::Clear()
{
    std::memset(m_taken, 0, sizeof(m_taken));
}

void cSectorGrid::MarkObjects(const std::list<sSectorObject>& objects)
{
    for (const sSectorObject& object : objects)
        m_taken[object.x][object.y] = true;
}

sGridCell cSectorGrid::TakeFreeSector()
{
    for (;;) {
        const int sx = Random() % 8;
        const int sy = Random() % 8;
        if (!m_taken[sx][sy]) {
            m_taken[sx][sy] = true;
            return sGridCell{sx, sy};
        }
    }
}
