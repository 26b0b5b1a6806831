#pragma once
// The tactical view as the rules see it, over the game's real cQVScene: an
// empty model per key, instances and star lights as the view makes them, the
// enemy-cube, spinning and effect lists filled as the view fills them. It
// draws one random value where the view draws its own (the starfield of a
// rebuilt quadrant, the debris of an explosion), so a scripted random source
// pins where the rules call it. Every call is recorded.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/model/GameScreens.h"
#include "game/model/GameState.h"

class cFakeGameScene : public cIGameScene
{
public:
    // Registers the models in the game's scene.
    explicit cFakeGameScene(cGameState& game);

    void ClearScene() override;
    void BuildQuadrantScene(int qx, int qy) override;
    void CreateSectorObjectInstance(sSectorObject& object) override;
    void RemoveSectorObjectInstance(sSectorObject& object) override;
    void SpawnExplosion(float x, float z) override;
    void SpawnSupernova(float x, float z) override;

    // The key of the model an instance shows; "" for null.
    std::string KeyOf(const cQVSceneObject* instance) const;
    // Instances of the scene showing that key.
    int CountInstances(const char* key) const;

    // "ClearScene", "BuildQuadrantScene 3 4", "SpawnExplosion -35 15", ...
    std::vector<std::string> m_calls;

private:
    cQVSceneObject* CreateAt(const char* key, int x, int y, float height);

    cGameState& m_game;
    std::map<std::string, std::unique_ptr<cQVObject3d>> m_models;
    std::map<const cQVSceneObject*, tSceneLight> m_starLights;
};
