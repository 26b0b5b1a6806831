/*
 * Runs a picture test as a stand-alone application. Init starts the driver, loads the scene and
 * inspector resources, builds one quadrant holding each model and fills the step list. Frame then
 * runs the current step once per frame until the step reports it is done. Picture and pick steps
 * draw kWarmUpFrames frames, write a ready file describing the scene for an outside runner, and
 * poll for that runner's marker file. m_stepFrames counts the frames of the current step, with 1
 * meaning the first, and m_screenshots numbers the files exchanged with the runner.
 */
#include "tests/game/view/scene/ScenePictureApplication.h"

#include <sstream>

#include "framework/app/QVClock.h"
#include "framework/app/QVGlobals.h"
#include "framework/app/QVRandom.h"
#include "game/view/SceneResources.h"
#include "game/view/TacticalFrame.h"
#include "game/view/ViewProjection.h"
#include "platform/IQVPlatformWindow.h"
#include "tests/conformance/ConformanceReadback.h"
#include "tests/conformance/ConformanceWin32.h"
#include "tests/game/view/BusyQuadrant.h"
#include "tests/game/support/SectorObjects.h"
#include "tests/game/view/SceneKeys.h"

namespace {

// Frames drawn before a picture is taken, so that sparks have come alive.
const int kWarmUpFrames = 40;
const int kQuadrant = 5;
const int kPickColumn = 5, kPickRow = 3;

// Maps a sector index to the world coordinate of that sector's centre, ten units per sector:
// sector 0 gives -35, sector 3 gives -5 and sector 5 gives 15.
float Centre(int sector)
{
    return 10.0f * sector - 35.0f;
}

void PutObject(int x, int y, int type, int subtype, int value = 0)
{
    // Every object goes into the one quadrant (5, 5), at sector x, y of that quadrant.
    PutSectorObject(gGame->galaxy, kQuadrant, kQuadrant, x, y, type, subtype, value);
}

// Every model key on a sector of its own, two sectors apart.
void BuildEveryKeyQuadrant(cTacticalScene& view)
{
    cGameState& game = *gGame;
    // Clearing the quadrant first leaves only the objects placed below.
    game.galaxy.Quadrant(kQuadrant, kQuadrant).objects.clear();
    PutObject(0, 0, Cube, 0, 300);
    PutObject(2, 0, Planet, Inhabited, Friendly);
    PutObject(4, 0, Planet, DeadWorld);
    PutObject(6, 0, Planet, GasGiant);
    PutObject(0, 2, Planet, Cyberworld);
    PutObject(2, 2, Star, YellowSun);
    PutObject(4, 2, Star, RedGiant);
    PutObject(6, 2, Star, WhiteDwarf);
    PutObject(0, 4, Star, BlackHole);
    PutObject(2, 4, Station, 0, 1);
    // The ship's coordinates are read as eight sectors per quadrant: 5 * 8 + 4 = 44 and 5 * 8 + 6
    // = 46 put it on sector (4, 6) of quadrant 5, clear of every object above.
    ReadyShip(kQuadrant * 8 + 4, kQuadrant * 8 + 6, 0.0f);
    // The target cursor goes to sector (6, 6), which holds no object.
    game.selectedX = 6;
    game.selectedY = 6;
    view.BuildQuadrantScene(kQuadrant, kQuadrant);
    const struct
    {
        const char* key;
        int x, y;
        float height;
    } extras[] = {{"PHOTON TORPEDO", 4, 4, 0.0f}, {"DEBRIS1", 6, 4, 1.0f}, {"DEBRIS2", 0, 6, 1.0f}};
    for (const auto& extra : extras)
        game.scene.CreateObject(extra.key)->GetTransform().Translate(Centre(extra.x), extra.height, Centre(extra.y));
}

// What the checker expects of a model at the projection of its centre: its
// colour class, the centre's height above the instance's place, its radius.
struct sLook
{
    const char* key;
    const char* colour;
    float lift, radius;
};

// A key missing from this table gets no object line in the ready file. A colour of "-" is passed
// to the checker unchanged.
const sLook kLooks[] = {
    {"BERG CUBE", "lit", 3.0f, 4.5f},     {"TYPE 1 PLANET", "lit", 0, 2.5f},     {"DEAD WORLD", "lit", 0, 2.5f},
    {"GAS GIANT", "lit", 0, 2.5f},        {"BERG WORLD", "lit", 0, 2.5f},        {"TYPE 1 STAR", "warm", 0, 2.5f},
    {"RED GIANT", "red", 0, 2.5f},        {"WHITE DWARF", "white", 0, 2.5f},     {"BLACK HOLE", "any", 0, 2.5f},
    {"BASE", "lit", 1.6f, 4.2f},          {"SHIP", "lit", 0.3f, 4.0f},           {"SHIP SHIELD", "-", 0.25f, 4.6f},
    {"PHOTON TORPEDO", "warm", 0, 0.8f}, {"DEBRIS1", "lit", 0, 0.9f},         {"DEBRIS2", "lit", 0, 0.9f},
    {"RADIAL EXPLOSION", "-", 0, 5.0f},   {"SUPERNOVA", "-", 0, 10.0f},          {"DEBRIS3", "-", 0, 1.2f},
    {"DEBRIS4", "-", 0, 1.2f},            {"DEBRIS5", "-", 0, 1.2f},             {"DEBRIS6", "-", 0, 1.2f},
};

const sLook* LookOf(const std::string& key)
{
    // Linear search that returns the first entry with an equal key, or null when no entry matches.
    for (const sLook& look : kLooks)
        if (key == look.key)
            return &look;
    return nullptr;
}

// A fan's corners reach 1.42 half-sizes out at its effect's scale; 1 for
// every other instance.
float FanScale(const cQVSceneObject& object)
{
    // Only the first effect whose instance is this object counts. For example, an effect at scale
    // 2 gives 2.84, so a RADIAL EXPLOSION's radius of 5 is reported as 14.2.
    for (const sSceneEffect& effect : gGame->effects)
        if (effect.instance == &object)
            return 1.42f * effect.scale;
    return 1.0f;
}

// The rasterizer the driver named on the command line draws with, as the
// results and the pictures' file names call it.
std::string RasterizerName(const std::string& driver, bool software)
{
    // The driver name is tested for glowplex before fxplex. A name containing neither falls back
    // to the software flag.
    if (driver.find("glowplex") != std::string::npos)
        return "opengl";
    if (driver.find("fxplex") != std::string::npos)
        return "glide";
    return software ? "software" : "d3d";
}

} // namespace

cQVApplication* CreateApplication()
{
    return new cScenePictureApplication;
}

cIQVCommandInterpreter* cScenePictureApplication::CreateCommandInterpreter()
{
    // The bridge is kept so that DrawFrame can pass it to the tactical steps and Pick can read the
    // cell it was handed.
    m_bridge = new cStandInBridge;
    return m_bridge;
}

bool cScenePictureApplication::Init()
{
    // The results file is opened before the driver starts, so every later Report has somewhere to
    // go.
    m_results.Open();
    m_rasterizerName = RasterizerName(GetCommandString("driver", 0), IsCommandSet("software"));
    if (!cQVApplication::Init())
        return false;
    cIQVPlatformWindow& window = *GetWindow();
    window.SetCursorVisible(false);
    cIQVRasterizer* rasterizer = window.GetRasterizer();
    rasterizer->SetRenderState(kRenderBilinear, true);
    // gGame must point at m_game before BuildEveryKeyQuadrant runs, because PutObject and the
    // build reach the game through it.
    gGame = &m_game;
    m_view.LoadSceneResources(rasterizer, gPlatformFactory);
    LoadInspectorResources({m_inspector, m_inspectorLibrary, m_inspectorModels, *gPlatformFactory},
                           m_inspectorPipeline, rasterizer);
    BuildEveryKeyQuadrant(m_view);
    m_game.screenScene = &m_view;
    m_game.screenInspector = nullptr;
    // The pick step returns the yaw to 0 after the yaw135 picture. The performance step times the
    // same busy scene as the busy picture. AwaitQuit comes last.
    m_steps = {{sStep::kPicture, "yaw0", 0, false},    {sStep::kPicture, "yaw135", 135, false},
               {sStep::kPick, "pick", 0, false},       {sStep::kPicture, "busy", 20, true},
               {sStep::kPerformance, "busy", 20, true}, {sStep::kAwaitQuit, "", 0, false}};
    Report(true, "driver started, scene and inspector resources loaded (" + m_rasterizerName + ")");
    return true;
}

void cScenePictureApplication::Frame()
{
    // Once every step has finished, the remaining frames do nothing.
    if (m_current >= m_steps.size())
        return;
    // The start time is taken on the first frame of a step. AwaitScreenshot uses it for its
    // timeout and MeasurePerformance uses it for its timing.
    if (m_stepFrames == 0)
        m_stepStart = GetMilliseconds();
    ++m_stepFrames;
    if (RunStep(m_steps[m_current])) {
        ++m_current;
        // Resetting the count makes the next step's first frame count as 1, which triggers its
        // SetUp.
        m_stepFrames = 0;
    }
}

bool cScenePictureApplication::RunStep(const sStep& step)
{
    // SetUp runs only on a step's first frame, because Frame increments m_stepFrames before
    // calling this method.
    if (m_stepFrames == 1)
        SetUp(step);
    switch (step.kind) {
    case sStep::kPicture: return ShowPicture(step);
    case sStep::kPick: return Pick();
    case sStep::kPerformance: return MeasurePerformance();
    case sStep::kAwaitQuit: return AwaitQuit();
    }
    return true;
}

void cScenePictureApplication::SetUp(const sStep& step)
{
    m_game.cameraYaw = step.yaw;
    // Busy effects are added once and never removed. m_busy stops the performance step from adding
    // a second set on top of the busy picture's set.
    if (step.busy && !m_busy) {
        AddBusyEffects(m_view);
        m_busy = true;
    }
}

// One tactical frame as the game draws it, up to the presentation; the same
// random numbers every frame, so only sparks and the cursor pulse move.
void cScenePictureApplication::DrawFrame()
{
    cIQVPlatformWindow& window = *GetWindow();
    window.Blackout();
    SeedRandom(7);
    DrawTacticalSteps(m_view, window.GetRasterizer(), m_bridge);
    window.DrawCommandInterpreter();
}

bool cScenePictureApplication::ShowPicture(const sStep& step)
{
    DrawFrame();
    // The capture and ready file happen on exactly frame 40. Later frames keep drawing and
    // refreshing while the runner answers.
    if (m_stepFrames == kWarmUpFrames) {
        ++m_screenshots;
        // For example, the step named yaw135 is dumped to "scene-yaw135.rgb".
        const std::string dump = "scene-" + step.name + ".rgb";
        cConformanceReadback readback;
        const bool captured = readback.Capture(*GetWindow());
        Report(captured, "picture " + step.name + ": back buffer read through Lock");
        // If the dump file cannot be opened, no dump is written, but the ready file still names
        // it.
        if (std::FILE* file = std::fopen(dump.c_str(), "wb")) {
            readback.WriteRgb(file);
            std::fclose(file);
        }
        std::vector<std::string> extra = {"picture " + step.name + " " + m_rasterizerName,
                                          "busy " + std::to_string(step.busy ? 1 : 0)};
        WriteReadyFile(dump, extra);
    }
    GetWindow()->Refresh();
    // The step finishes only after frame 40, once the runner's marker for this m_screenshots
    // number appears or the wait runs out.
    return m_stepFrames > kWarmUpFrames && AwaitScreenshot();
}

// The pointer goes over a sector's centre; the stand-in bridge must then
// have been handed that cell.
bool cScenePictureApplication::Pick()
{
    DrawFrame();
    if (m_stepFrames == kWarmUpFrames) {
        ++m_screenshots;
        // The world point is the centre of sector (5, 3) on the plane: x = 15, y = 0, z = -5.
        const cQVVertex world(Centre(kPickColumn), 0, Centre(kPickRow), 1, 0, 0);
        cQVVertex eye, window;
        m_game.pipeline.TransformVertices(&world, &eye, 1);
        ProjectToWindow(m_game.pipeline, &eye, &window, 1);
        std::ostringstream move, hover;
        // The projected window position is truncated to whole pixels for the runner's "move" line.
        move << "move " << static_cast<int>(window.x) << " " << static_cast<int>(window.y);
        hover << "hover " << kPickColumn << " " << kPickRow;
        // A pick has no back-buffer dump, so "-" is sent in place of a file name.
        WriteReadyFile("-", {"picture pick " + m_rasterizerName, "busy 0", move.str(), hover.str()});
    }
    GetWindow()->Refresh();
    // The drawn marker is written only once the bridge holds the expected cell, which means a
    // frame with the pointer in place has been drawn.
    if (m_stepFrames > kWarmUpFrames && m_bridge->m_column == kPickColumn && m_bridge->m_row == kPickRow)
        MarkPointerDrawn();
    if (m_stepFrames <= kWarmUpFrames || !AwaitScreenshot())
        return false;
    std::ostringstream text;
    text << "pick: " << m_bridge->m_moves << " mouse moves, pointer at (" << m_bridge->m_x << ", " << m_bridge->m_y
         << "), cell (" << m_bridge->m_column << ", " << m_bridge->m_row << ") picked, expected (" << kPickColumn
         << ", " << kPickRow << ")";
    // The pick passes only if at least one mouse move arrived and the bridge's cell equals (5, 3).
    Report(m_bridge->m_moves > 0 && m_bridge->m_column == kPickColumn && m_bridge->m_row == kPickRow, text.str());
    return true;
}

// The runner moves the pointer and takes the screenshot once a frame drawn
// with the pointer there has been presented: on a busy machine one frame
// takes most of a second, and a fixed wait caught the frame before, with no
// hover box.
void cScenePictureApplication::MarkPointerDrawn()
{
    const std::string name = "conformance-drawn-" + std::to_string(m_screenshots) + ".txt";
    // The marker is created once. Later frames find it and leave it alone.
    if (FileExists(name))
        return;
    if (std::FILE* file = std::fopen(name.c_str(), "w"))
        std::fclose(file);
}

bool cScenePictureApplication::AwaitScreenshot()
{
    if (FileExists("conformance-shot-" + std::to_string(m_screenshots) + ".txt")) {
        Report(true, "screenshot " + std::to_string(m_screenshots) + " taken");
        return true;
    }
    // On timeout the failure is reported, but true is still returned so the run moves on to the
    // next step.
    if (GetMilliseconds() - m_stepStart > RunnerAnswerWaitMs()) {
        Report(false, "screenshot " + std::to_string(m_screenshots) + ": the runner never answered");
        return true;
    }
    // Each unanswered poll blocks the frame for 20 ms.
    Sleep(20);
    return false;
}

// What the checker projects on its own: the camera's yaw, every drawn
// instance with its colour class, the cursors' cells, the stars, the beams.
void cScenePictureApplication::WriteReadyFile(const std::string& dump, const std::vector<std::string>& extra)
{
    // The client area's top-left corner is converted to screen coordinates and written as the
    // "origin" line.
    POINT origin = {0, 0};
    ClientToScreen(FindOwnWindow(), &origin);
    const std::string name = "conformance-ready-" + std::to_string(m_screenshots) + ".txt";
    const std::string partial = name + ".part";
    // The file is written under a ".part" name and only moved to the ready name once it is closed,
    // so a reader polling for the ready name never sees it half written.
    std::FILE* file = std::fopen(partial.c_str(), "w");
    if (!file)
        return;
    std::fprintf(file, "origin %ld %ld\ndump %s\nyaw %d\n", origin.x, origin.y, dump.c_str(), m_game.cameraYaw);
    for (const std::string& line : extra)
        std::fprintf(file, "%s\n", line.c_str());
    for (cQVSceneObject& object : m_game.scene.GetObjects()) {
        // Hidden objects are left out, since they are not drawn.
        if (!object.visible)
            continue;
        const std::string key = ModelKeyOf(m_game.scene, object);
        const cQVVector at = object.GetTransform().GetTranslation();
        if (key == "STARFIELD") {
            for (const cQVVertex& star : object.GetMesh()->GetVertices())
                std::fprintf(file, "star %g %g %g\n", star.x, star.y, star.z);
        } else if (key == "CURSOR") {
            // The hover cursor shows the grid's last pick: where the pointer is.
            const bool hover = object.GetUserValue() != 0;
            std::fprintf(file, "%s %d %d\n", hover ? "hover" : "target",
                         hover ? m_view.GetGrid().GetColumn() : m_game.selectedX,
                         hover ? m_view.GetGrid().GetRow() : m_game.selectedY);
        } else if (const sLook* look = LookOf(key)) {
            // The centre is raised by the look's lift. For example, a BERG CUBE whose place is at
            // height 0 is reported at height 3 with radius 4.5.
            std::fprintf(file, "object %s %g %g %g %g %s\n", look->colour, at.x, at.y + look->lift, at.z,
                         look->radius * FanScale(object), key.c_str());
        }
    }
    for (const sPhaserBeam& beam : m_game.beams)
        std::fprintf(file, "beam %g %g %g %g\n", beam.ends[0].x, beam.ends[0].z, beam.ends[1].x, beam.ends[1].z);
    std::fclose(file);
    MoveFileA(partial.c_str(), name.c_str());
}

bool cScenePictureApplication::MeasurePerformance()
{
    // When "frames" is absent or not positive, 50 frames are timed.
    const int frames = GetCommandInt("frames", 0) > 0 ? GetCommandInt("frames", 0) : 50;
    DrawFrame();
    GetWindow()->Refresh();
    // Because counting starts at 1, the step ends on the frame where exactly that many frames have
    // been drawn. For example, 50 frames in 2000 ms gives 25.000 frames per second.
    if (m_stepFrames < frames)
        return false;
    const unsigned elapsed = GetMilliseconds() - m_stepStart;
    std::ostringstream text;
    text.precision(3);
    text << std::fixed << "performance: busy picture, " << m_rasterizerName << ", " << frames << " frames in "
         << elapsed << " ms, " << (elapsed ? frames * 1000.0 / elapsed : 0.0) << " frames per second";
    Report(true, text.str());
    return true;
}

bool cScenePictureApplication::AwaitQuit()
{
    GetWindow()->Blackout();
    GetWindow()->Refresh();
    // The screen is cleared to black once and Quit is asked for. The step then finishes, so Frame
    // does nothing from here on.
    Quit();
    return true;
}

int cScenePictureApplication::Shutdown()
{
    // The global game pointer is cleared before the base shutdown, because it points at a member
    // of this object.
    gGame = nullptr;
    const int result = cQVApplication::Shutdown();
    Report(true, "driver shut down");
    // The results file is finished after the last Report.
    m_results.Finish();
    return result;
}
