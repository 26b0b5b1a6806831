/*
 * Names a scene instance's model by making a throwaway instance of each of the 24 known keys in
 * turn and comparing mesh pointers. The first key whose mesh matches is returned, and "?" is
 * returned when none does.
 */
#include "tests/game/view/SceneKeys.h"

#include "framework/3d/QVScene.h"

std::string ModelKeyOf(cQVScene& scene, const cQVSceneObject& object)
{
    static const char* const keys[] = {
        "BASE",        "TYPE 1 PLANET",    "TYPE 1 STAR", "DEAD WORLD", "GAS GIANT",  "SHIP",      "SHIP SHIELD",
        "BERG CUBE",   "PHOTON TORPEDO",   "DEBRIS1",     "DEBRIS2",    "BERG WORLD", "RED GIANT", "BLACK HOLE",
        "WHITE DWARF", "RADIAL EXPLOSION", "SUPERNOVA",   "DEBRIS3",    "DEBRIS4",    "DEBRIS5",   "DEBRIS6",
        "STARFIELD",   "CURSOR",           "GRID"};
    for (const char* key : keys) {
        cQVSceneObject* probe = scene.CreateObject(key);
        if (!probe)
            continue;
        // Compared by pointer, so if keys shared one mesh, the earliest key in the list would win.
        const bool same = probe->GetMesh() == object.GetMesh();
        scene.RemoveObject(probe);
        if (same)
            return key;
    }
    return "?";
}
