#pragma once
// The state of the game that the rules, the screens and the saved games read
// and change. The game application holds the one instance and sets gGame to
// it; every rule reaches the galaxy, the ship and the counters through it.
#include <list>
#include <string>
#include <vector>

#include "framework/3d/QVMaterialLibrary.h"
#include "framework/3d/QVPipeline.h"
#include "framework/3d/QVScene.h"
#include "game/model/EnemyCube.h"
#include "game/model/Galaxy.h"
#include "game/model/HighScores.h"
#include "game/model/PlayerShip.h"
#include "game/model/SceneEffects.h"
#include "game/model/TorpedoLauncher.h"
#include "platform/IQVRasterizer.h"

class cIGameDialogs;
class cIGameInspector;
class cIGameScene;

class cGameState
{
public:
    enum eGameState { kRunning = 0, kInGameMenu = 3, kNoGame = 4 };
    enum eViewState { kBlankView = 0, kTacticalView = 1, kMainMenuDue = 2 };
    enum eDifficulty { kEasy = 100, kMedium = 101, kHard = 102 };

    cGameState() = default;
    cGameState(const cGameState&) = delete;
    cGameState& operator=(const cGameState&) = delete;

    // A move order from the Nav panel: refused while a phaser beam is drawn;
    // otherwise the ship moves and the engine runs until the ship stands still.
    void EngageShip(int quadrants, int sectors);

    // A won game: its score goes into the game state and the high-score
    // table, which is written to "hiscore.dat".
    void EnterWonGame();

    int cameraYaw = 0;
    int GameState = kNoGame;
    int ViewState = kMainMenuDue;
    int difficulty = kEasy;
    int hoursLeft = 0;
    int cubesDestroyed = 0;
    int planetsAssimilated = 0;
    int worldsStruck = 0;
    int starbaseAttacks = 0;
    int hoursUsed = 0;
    int score = 0;
    std::string playerName;
    int selectedX = -1;
    int selectedY = -1;
    tHighScoreTable highScores;
    std::list<sEnemyCube> enemyCubes;
    cGalaxy galaxy;
    cPlayerShip ship;
    int shownQuadrantX = 0;
    int shownQuadrantY = 0;
    int idleTicks = 0;
    int spinAngle = 0;
    bool beamDrawn = false;

    // The tactical view: its scene, pipeline and the models' materials, the
    // ship's and shield's instances in the shown quadrant, the backdrop.
    cQVScene scene;
    cQVPipeline pipeline;
    cQVMaterialLibrary materials;
    cQVSceneObject* shipInstance = nullptr;
    cQVSceneObject* shieldInstance = nullptr;
    cIQVRasterizer::cIQVTexture* nebulaTextures[6] = {};
    std::list<sTorpedo> torpedoes;
    std::list<sPhaserBeam> beams;
    std::list<sSceneEffect> effects;
    // Planet and station instances of the shown quadrant, turned every frame.
    std::vector<cQVSceneObject*> spinning;

    // The screens the rules reach; none until the application installs them.
    cIGameScene* screenScene = nullptr;
    cIGameInspector* screenInspector = nullptr;
    cIGameDialogs* screenDialogs = nullptr;
    // The combat rules that launch the ship's torpedoes; none until they are set.
    cITorpedoLauncher* torpedoLauncher = nullptr;
};

extern cGameState* gGame;
