// The ways the rules change sector objects: a change of kind, a destroyed
// cube, and the supernova that sweeps a quadrant.
#include "game/model/GameScreens.h"
#include "game/model/GameState.h"
#include "game/rules/RuleSupport.h"

void cGameState::ChangeSectorObject(sSectorObject& object, int type, int subtype, int value)
{
    if (object.type == type && object.subtype == subtype) {
        object.value = value;
    } else {
        screenScene->RemoveSectorObjectInstance(object);
        object.type = type;
        object.subtype = subtype;
        object.value = value;
        screenScene->CreateSectorObjectInstance(object);
    }
    if (screenInspector->GetInspectedObject() == &object)
        screenInspector->InspectObject(&object);
}

void cGameState::DestroyCube(sSectorObject& cube)
{
    // Two hits in one tick must not count a cube twice.
    if (!cube.instance)
        return;
    ++cubesDestroyed;
    if (screenInspector->GetInspectedObject() == &cube)
        screenInspector->InspectObject(nullptr);
    enemyCubes.remove_if([&cube](const sEnemyCube& enemy) { return enemy.cube == &cube; });
    screenScene->RemoveSectorObjectInstance(cube);
}

void cGameState::Supernova(int qx, int qy, int x, int y)
{
    for (sSectorObject& object : galaxy.Quadrant(qx, qy).objects) {
        if (object.type == Cube && object.instance) {
            DestroyCube(object);
            screenScene->SpawnExplosion(SectorToWorld(object.x), SectorToWorld(object.y));
        } else if (object.type == Planet) {
            if (object.subtype == Inhabited)
                ++worldsStruck;
            ChangeSectorObject(object, Planet, DeadWorld, 0);
        }
    }
    enemyCubes.clear();
    screenScene->SpawnSupernova(SectorToWorld(x), SectorToWorld(y));
}
