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
    // table, which is written to "hiscore.dat"; false when the file could
    // not be written (the table in memory is updated all the same).
    bool EnterWonGame();

    // The game clock, a new game and the end of a game.
    void GameTick();
    void StartNewGame();
    void EndGame(const char* text, bool won);
    // Copies the name and difficulty only when the player started a game,
    // so that Cancel keeps the running game as it was.
    int RunNewGameDialog();

    // Combat: torpedoes, phasers, their hits and the effects they leave.
    bool LaunchTorpedo(float x, float y, float heading);
    void FirePhasers(int mode, int power);
    void UpdateTorpedoes();
    void UpdateBeams();
    void UpdateEffects();
    void TraceBeam(int x1, int y1, int x2, int y2, int* hx, int* hy);
    void BuildBeamTargets(std::vector<sBeamTarget>& targets);
    void Supernova(int qx, int qy, int x, int y);
    void ChangeSectorObject(sSectorObject& object, int type, int subtype, int value);
    // Counts the cube and takes it out of the scene and the enemy list; the
    // clock removes it from its quadrant at the next tick.
    void DestroyCube(sSectorObject& cube);

    // Landing, docking and the game's message box.
    void Land();
    void Dock();
    int ShowGameMessage(const char* text, int buttons);

    // The enemy's turn, once per game hour, in the ship's quadrant only.
    void MoveEnemies();

    // Saved games. A save replaces its slot only once the whole file is
    // written; a load changes nothing until the whole file is read and
    // checked. Both tell the player when they fail.
    bool SaveGame(const char* fileName, const char* label);
    bool LoadGame(const char* fileName);
    int OpenSaveGameDialog();
    int OpenLoadGameDialog();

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
    // Set by the hit that destroys the ship: the game is lost at the next
    // quiet tick even if a repair has lifted a system meanwhile.
    bool shipLost = false;
    // Chooses the target of a single phaser beam when no cube is inspected.
    int phaserTargetCounter = 0;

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
