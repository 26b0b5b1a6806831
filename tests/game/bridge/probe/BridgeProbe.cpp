// The bridge probe: the real bridge screen over a fixed game, on the real
// program entry and a real driver, before the whole game runs. Each frame is
// Blackout, the bridge's hot spots, Refresh. After every event the bridge
// handles, one line of "bridge-state.txt" tells the ship's and the panels'
// state, so that a runner typing keys and clicks can check what they did
// and read the picture off the screen.
//
// Options besides the driver's: none. 'q' ends the program. The software
// cursor is hidden so that it never covers what the runner compares.
#include <cmath>
#include <cstdio>
#include <string>

#include "framework/3d/QVObject3d.h"
#include "framework/app/QVApplication.h"
#include "framework/app/QVClock.h"
#include "framework/app/QVDisplayMirror.h"
#include "framework/app/QVGlobals.h"
#include "framework/app/QVRandom.h"
#include "framework/gui/QVButtonSpot.h"
#include "game/bridge/BridgeScreen.h"
#include "game/bridge/ControlPanel.h"
#include "game/model/GameState.h"
#include "platform/IQVPlatformWindow.h"
#include "platform/win32/QVWindows.h"

namespace {

const char* const kStateFile = "bridge-state.txt";
const char* const kReadyFile = "bridge-ready.txt";
const unsigned kRateWindowMs = 5000;

cGameState sGame;

class cProbeLauncher : public cITorpedoLauncher
{
public:
    bool LaunchTorpedo(float, float, float) override { return true; }
};

// Torpedoes are spent and fly nowhere: the probe has no tactical view.
cProbeLauncher sLauncher;

// A text as one word of the state line.
std::string Words(std::string text)
{
    for (char& c : text) {
        if (c == ' ')
            c = '_';
    }
    return text;
}

// The real bridge, with a line of state after each event it handled.
class cProbeBridge : public cBridgeScreen
{
public:
    void OnChar(int character) override
    {
        if (character == 'q') {
            gApplication->Quit();
            return;
        }
        cBridgeScreen::OnChar(character);
        WriteState("char " + std::to_string(character));
    }
    void OnMouseDown(int x, int y, unsigned buttons) override
    {
        cBridgeScreen::OnMouseDown(x, y, buttons);
        WriteState("down " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(buttons));
    }
    void OnMouseMove(int x, int y, int dx, int dy, int dz, unsigned buttons) override
    {
        cBridgeScreen::OnMouseMove(x, y, dx, dy, dz, buttons);
        WriteState("move " + std::to_string(x) + " " + std::to_string(y));
    }

private:
    void WriteState(const std::string& event);
};

void cProbeBridge::WriteState(const std::string& event)
{
    const cPlayerShip& ship = sGame.ship;
    std::string selected;
    for (int i = 0; i < kButtonCount; ++i) {
        if (GetPanelButton(i)->GetState() == cQVButtonSpot::kPressed)
            selected += std::to_string(i + 1);
    }
    std::string systems;
    for (int i = 0; i < cPlayerShip::kSystemCount; ++i)
        systems += (i ? "," : "") + std::to_string(ship.System(i));
    const tInspectorLines& lines = GetRightPanel()->GetInspectorLines();
    const std::string inspected = lines.size() > 1 ? lines[1] : "-";
    // The counts of the visited quadrants, as the map shows them.
    std::string map;
    for (int qx = 0; qx < 8; ++qx)
        for (int qy = 0; qy < 8; ++qy) {
            const cQuadrant& quadrant = sGame.galaxy.Quadrant(qx, qy);
            if (!quadrant.visited)
                continue;
            map += std::to_string(qx) + "." + std::to_string(qy) + ":" + std::to_string(quadrant.CountType(Cube)) +
                   "." + std::to_string(quadrant.CountType(Station)) + "." +
                   std::to_string(quadrant.CountType(Star) + quadrant.CountType(Planet)) + ";";
        }
    FILE* file = std::fopen(kStateFile, "a");
    if (!file)
        return;
    std::fprintf(file,
                 "event=%s left=%d right=%d selected=%s heading=%d warp=%d energy=%d shields=%d up=%d torpedoes=%d "
                 "power=%d mode=%d hours=%d cubes=%d gx=%d gy=%d condition=%d systems=%s target=%d,%d beams=%d "
                 "map=%s inspected=%s log=%s\n",
                 event.c_str(), GetLeftPanel()->GetKind(), GetRightPanel()->GetKind(), selected.c_str(),
                 static_cast<int>(ship.heading * 57.29582790879778), ship.warp, ship.energy, ship.shields,
                 ship.shieldsUp ? 1 : 0, ship.torpedoes, GetLeftPanel()->GetPhaserPower(),
                 GetLeftPanel()->GetPhaserMode(), sGame.hoursLeft, sGame.galaxy.CountType(Cube), ship.galaxyX,
                 ship.galaxyY, ship.condition, systems.c_str(), sGame.selectedX, sGame.selectedY,
                 static_cast<int>(sGame.beams.size()), map.c_str(), Words(inspected).c_str(),
                 Words(ship.GetLog().front()).c_str());
    std::fclose(file);
}

// A fixed game: a seeded galaxy, a ship with known values, a log whose
// messages wrap and fill the Messages panel.
void SetUpGame()
{
    gGame = &sGame;
    sGame.torpedoLauncher = &sLauncher;
    SeedRandom(1999);
    sGame.galaxy.Generate();
    sGame.galaxy.PlaceCubes(12);
    sGame.galaxy.PlaceStations(3);
    for (int q : {0, 9, 27, 30, 45, 63})
        sGame.galaxy.quadrants[q].visited = true;
    sGame.GameState = cGameState::kRunning;
    sGame.ViewState = cGameState::kTacticalView;
    sGame.hoursLeft = 127;
    cPlayerShip& ship = sGame.ship;
    ship.galaxyX = 8 * 3 + 4;
    ship.galaxyY = 8 * 6 + 3;
    sGame.shownQuadrantX = 3;
    sGame.shownQuadrantY = 6;
    cQuadrant& here = sGame.galaxy.Quadrant(3, 6);
    here.visited = true;
    // A cube in the ship's quadrant for the phasers: the quadrant's own
    // objects make way for it.
    here.objects.clear();
    sSectorObject cube;
    cube.x = 1;
    cube.y = 1;
    cube.type = Cube;
    cube.value = 250;
    here.objects.push_back(cube);
    ship.heading = 1.5707964f;
    ship.warp = 3;
    ship.energy = 845;
    ship.shields = 230;
    ship.shieldsUp = true;
    ship.torpedoes = 7;
    ship.condition = 2;
    const int systems[cPlayerShip::kSystemCount] = {95, 90, 100, 85, 80, 75, 100};
    for (int i = 0; i < cPlayerShip::kSystemCount; ++i)
        ship.System(i) = systems[i];
    ship.header.type = PlayerShip;
    for (int i = 0; i < cPlayerShip::kLogSize; ++i) {
        const std::string message = "Log entry " + std::to_string(i) +
                                    ": the long range sensors report nothing new in this part of the galaxy";
        ship.AddMessage(message.c_str());
    }
}

// A box of two colours, so that the turning model shows on Computer.
void BuildBox(cQVObject3d& mesh)
{
    const float s = 1.5f;
    for (int i = 0; i < 8; ++i)
        mesh.GetVertices().emplace_back((i & 1) ? s : -s, (i & 2) ? s : -s, (i & 4) ? s * 0.6f : -s * 0.6f, 1.0f,
                                        0.0f, 0.0f);
    const int faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    for (int f = 0; f < 6; ++f) {
        cQVPolygon polygon;
        polygon.vertexIndices.assign(faces[f], faces[f] + 4);
        polygon.material.colors[cQVMaterial::kDiffuse] = f % 2 ? MakeColor(200, 140, 60, 255) : MakeColor(90, 150, 220, 255);
        polygon.material.colors[cQVMaterial::kAmbient] = MakeColor(255, 255, 255, 255);
        polygon.material.blend[0] = kSourceVertex;
        polygon.material.blend[1] = kSourceVertex;
        polygon.material.blend[2] = kSourceVertex;
        polygon.material.blend[3] = kBlendSourceA;
        polygon.material.SplitColors();
        mesh.GetPolygons().push_back(polygon);
    }
    mesh.BuildSmoothNormals();
}

class cBridgeProbeApplication : public cQVApplication
{
public:
    bool Init() override;
    cIQVCommandInterpreter* CreateCommandInterpreter() override
    {
        m_bridge = new cProbeBridge;
        sGame.screenInspector = m_bridge;
        return m_bridge;
    }
    void Frame() override;

private:
    void SetUpInspector();
    void WriteReady();

    cProbeBridge* m_bridge = nullptr;
    cQVObject3d m_model;
    unsigned m_frames = 0;
    unsigned m_rateStart = 0;
    unsigned m_rateFrames = 0;
};

bool cBridgeProbeApplication::Init()
{
    std::remove(kStateFile);
    std::remove("bridge-rate.txt");
    SetUpGame();
    if (!cQVApplication::Init())
        return false;
    GetWindow()->SetCursorVisible(false);
    SetUpInspector();
    AddEvent(m_bridge);
    return true;
}

// What the start-up's scene loading gives the inspector, with a box for the
// ship's model.
void cBridgeProbeApplication::SetUpInspector()
{
    BuildBox(m_model);
    cQVScene& scene = m_bridge->GetInspectorScene();
    scene.AddModel("SHIP", &m_model, nullptr);
    scene.SetRasterizer(GetWindow()->GetRasterizer());
    scene.SetLighting(true);
    scene.SetAmbient(MakeColor(16, 16, 16, 255));
    scene.GetLights().push_back(cQVLight(cQVVector(-0.894427f, 0.0f, -0.447214f), MakeColor(255, 255, 255, 255),
                                         MakeColor(255, 255, 255, 255), 1.0f, 0.0f, 0.0f, cQVLight::kDirectional));
    cQVPipeline& pipeline = m_bridge->GetInspectorPipeline();
    pipeline.SetViewport(493, 37, 138, 178);
    pipeline.SetFrustum(-1.6f, 1.6f, -2.0f, 2.0f, 3.0f, 1200.0f);
    pipeline.LoadIdentity(cQVPipeline::kModelView);
    m_bridge->InspectObject(&sGame.ship.header);
}

void cBridgeProbeApplication::WriteReady()
{
    // drawplex's window, by its class: where the client area lies on the screen.
    POINT origin = {0, 0};
    ClientToScreen(FindWindowA("DirectDrawWindow", nullptr), &origin);
    FILE* file = std::fopen(kReadyFile, "w");
    if (!file)
        return;
    std::fprintf(file, "origin %ld %ld\n", origin.x, origin.y);
    std::fclose(file);
}

void cBridgeProbeApplication::Frame()
{
    cIQVPlatformWindow* window = GetWindow();
    window->Blackout();
    window->DrawCommandInterpreter();
    window->Refresh();
    if (++m_frames == 2)
        WriteReady();
    // The frame rate of every five seconds, with the panels then shown.
    const unsigned now = GetMilliseconds();
    if (m_rateFrames++ == 0) {
        m_rateStart = now;
        return;
    }
    if (now - m_rateStart < kRateWindowMs)
        return;
    FILE* file = std::fopen("bridge-rate.txt", "a");
    if (file) {
        std::fprintf(file, "left=%d right=%d %.2f frames per second\n", m_bridge->GetLeftPanel()->GetKind(),
                     m_bridge->GetRightPanel()->GetKind(), (m_rateFrames - 1) * 1000.0 / (now - m_rateStart));
        std::fclose(file);
    }
    m_rateStart = now;
    m_rateFrames = 0;
}

} // namespace

cQVApplication* CreateApplication()
{
    return new cBridgeProbeApplication;
}
