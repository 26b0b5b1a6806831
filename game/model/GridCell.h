#pragma once
// A cell of a square grid: a sector of a quadrant, or a galaxy sector.

struct sGridCell
{
    int x;
    int y;
};

inline bool operator==(const sGridCell& a, const sGridCell& b)
{
    return a.x == b.x && a.y == b.y;
}

inline bool operator!=(const sGridCell& a, const sGridCell& b)
{
    return !(a == b);
}
