#pragma once
// One object standing on a sector of a quadrant: an enemy cube, a planet, a
// star or a space station. Rules change these records in place; the quadrant's
// list owns them.

class cQVSceneObject;

enum SectorObjectType
{
    Cube = 1,
    Planet = 2,
    Star = 3,
    Station = 4,
    PlayerShip = 5,
    NoObject = 6
};

enum PlanetKind
{
    Inhabited = 0,
    DeadWorld = 1,
    GasGiant = 2,
    Cyberworld = 3
};

enum Disposition
{
    Primitive = 0,
    Hostile = 1,
    Friendly = 2
};

enum StarKind
{
    YellowSun = 0,
    RedGiant = 1,
    WhiteDwarf = 2,
    BlackHole = 3
};

struct sSectorObject
{
    int x = 0; // sector column 0-7
    int y = 0; // sector row 0-7
    int type = NoObject;
    int subtype = 0;
    int value = 0;
    // The object's 3-D instance while its quadrant is shown; never saved.
    cQVSceneObject* instance = nullptr;
};
