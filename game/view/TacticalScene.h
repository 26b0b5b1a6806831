#pragma once
// The tactical view's scene over the game state's fields: it loads the
// scene's resources, builds the shown quadrant's instances with the grid,
// ship, shield, starfield and cursors, spawns explosions and supernovas,
// and takes single objects' instances out again when the rules change or
// destroy them. It owns the scene's models and its three line renderers.
#include <map>

#include "game/model/GameScreens.h"
#include "game/model/SceneEffects.h"
#include "game/view/CursorRenderer.h"
#include "game/view/GridRenderer.h"
#include "game/view/SceneModels.h"
#include "game/view/StarfieldRenderer.h"

class cIQVPlatformFactory;
class cIQVRasterizer;
class cQVSceneObject;

class cTacticalScene : public cIGameScene
{
public:
    cTacticalScene() = default;
    cTacticalScene(const cTacticalScene&) = delete;
    cTacticalScene& operator=(const cTacticalScene&) = delete;

    // Once, when the window and its rasterizer exist: the 19 materials, 15
    // models from files, 9 built in code, the six nebula textures; lighting on.
    void LoadSceneResources(cIQVRasterizer* rasterizer, cIQVPlatformFactory* factory);

    // Also nulls the ship, shield and cursor pointers and the shown
    // quadrant's instance pointers, so a frame before the next build draws
    // the backdrop alone.
    void ClearScene() override;
    void BuildQuadrantScene(int qx, int qy) override;
    void CreateSectorObjectInstance(sSectorObject& object) override;
    void RemoveSectorObjectInstance(sSectorObject& object) override;
    void SpawnExplosion(float x, float z) override;
    void SpawnSupernova(float x, float z) override;

    cQVSceneObject* GetHoverCursor() const { return m_grid.GetHoverCursor(); }
    cQVSceneObject* GetTargetCursor() const { return m_targetCursor; }
    cGridRenderer& GetGrid() { return m_grid; }
    const cSceneModels& GetModels() const { return m_models; }
    // The light a star's instance brings, or the end of the light list.
    tSceneLight FindStarLight(const cQVSceneObject* instance);

private:
    bool IsEffectShown(int userValue) const;
    tSceneLight AddFlash();
    void AddDebris(sSceneEffect& effect, float x, float z);

    cSceneModels m_models;
    cGridRenderer m_grid;
    cStarfieldRenderer m_starfield;
    cCursorRenderer m_cursor;
    cQVSceneObject* m_targetCursor = nullptr;
    // Each star instance's light, so the light leaves with the instance. Not
    // saved: a loaded game builds its scene afresh.
    std::map<const cQVSceneObject*, tSceneLight> m_starLights;
};
