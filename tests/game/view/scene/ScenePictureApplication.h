#pragma once
// The tactical view's picture program: a small application of its own that
// starts a driver like the game does, loads the scene's and the inspector's
// resources from the real "data.blb", builds a quadrant with every model key
// on a sector of its own, and draws tactical frames through the real steps:
// yaw 0, yaw 135 and a busy picture (torpedoes, firing beams with sparks, an
// explosion, a supernova). For each picture it dumps the back buffer read
// through Lock before Refresh and lists what a checker needs to project the
// scene on its own; the conformance bed's runner takes the screenshots. Then
// the pointer is moved over a sector for a pick, the busy picture is timed,
// and Escape ends the run. Results go to "conformance-results.txt".
#include <string>
#include <vector>

#include "framework/3d/QVMaterialLibrary.h"
#include "framework/3d/QVPipeline.h"
#include "framework/3d/QVScene.h"
#include "framework/app/QVApplication.h"
#include "game/model/GameState.h"
#include "game/view/SceneModels.h"
#include "game/view/TacticalScene.h"
#include "tests/conformance/ConformanceResults.h"
#include "tests/game/view/StandInBridge.h"

class cScenePictureApplication final : public cQVApplication
{
public:
    bool Init() override;
    cIQVCommandInterpreter* CreateCommandInterpreter() override;
    void Frame() override;
    int Shutdown() override;

private:
    struct sStep
    {
        enum eKind { kPicture, kPick, kPerformance, kAwaitQuit } kind;
        std::string name;
        int yaw;
        bool busy;
    };

    bool RunStep(const sStep& step); // true when the step is done
    bool ShowPicture(const sStep& step);
    bool Pick();
    bool MeasurePerformance();
    bool AwaitQuit();
    void SetUp(const sStep& step);
    void DrawFrame();
    void MarkPointerDrawn();
    bool AwaitScreenshot();
    void WriteReadyFile(const std::string& dump, const std::vector<std::string>& extra);
    void Report(bool passed, const std::string& text) { m_results.Report(passed, text); }

    cGameState m_game;
    cTacticalScene m_view;
    cQVScene m_inspector;
    cQVPipeline m_inspectorPipeline;
    cQVMaterialLibrary m_inspectorLibrary;
    cSceneModels m_inspectorModels;
    cStandInBridge* m_bridge = nullptr; // owned by the window
    std::string m_rasterizerName;
    std::vector<sStep> m_steps;
    std::size_t m_current = 0;
    int m_stepFrames = 0;
    unsigned m_stepStart = 0;
    int m_screenshots = 0;
    bool m_busy = false;
    cConformanceResults m_results;
};
