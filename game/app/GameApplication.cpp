#include "game/app/GameApplication.h"

#include "framework/app/QVGlobals.h"
#include "game/bridge/BridgeScreen.h"
#include "game/menus/GameDialogs.h"
#include "game/menus/GameMenus.h"
#include "game/model/GameSounds.h"
#include "game/model/HighScoreFile.h"
#include "game/rules/RuleSupport.h"
#include "game/view/SceneResources.h"
#include "game/view/TacticalFrame.h"
#include "platform/IQVGraphicSurface.h"
#include "platform/IQVPlatformFactory.h"
#include "platform/IQVPlatformWindow.h"
#include "platform/IQVRasterizer.h"

namespace {

const unsigned kClockPeriod = 100;
const int kBilinearFiltering = 4;

// In the order of the game's sound slots, which is the order of loading.
const char* const kSoundFiles[kGameSoundCount] = {
    "sounds\\click.wav",   "sounds\\hum.wav",  "sounds\\phaser.wav", "sounds\\torpedo.wav", "sounds\\explode.wav",
    "sounds\\buzz.wav",    "sounds\\land.wav", "sounds\\dock.wav",   "sounds\\engine.wav",  "sounds\\panel.wav"};

} // namespace

cGameApplication::cGameApplication() : m_clock(m_game), m_pointer(m_bridge), m_menuRules(m_game)
{
    m_game.torpedoLauncher = &GameTorpedoLauncher();
}

cGameApplication::~cGameApplication()
{
    if (gGame == &m_game)
        gGame = nullptr;
}

cIQVCommandInterpreter* cGameApplication::CreateCommandInterpreter()
{
    m_bridge = new cBridgeScreen;
    m_game.screenInspector = m_bridge;
    // Registered after the game clock, so it comes first in the list of
    // timed events and the inspector turns before the clock ticks.
    AddEvent(m_bridge);
    return m_bridge;
}

bool cGameApplication::Init()
{
    // Registered before the bridge screen's event, which therefore fires
    // first in each pass of the main loop.
    m_clock.m_period = kClockPeriod;
    AddEvent(&m_clock);
    m_game.GameState = cGameState::kNoGame;
    m_game.ViewState = cGameState::kMainMenuDue;
    m_game.selectedX = -1;
    m_game.selectedY = -1;
    // The framework throws on real failures; its answer is not needed here.
    cQVApplication::Init();
    gGame = &m_game;
    m_game.cameraYaw = 0;
    m_dialogs = std::make_unique<cGameDialogs>(*GetWindow());
    m_game.screenScene = &m_view;
    m_game.screenDialogs = m_dialogs.get();
    gMenuActions = &m_menuRules;
    gInGameMenu = &m_inGameMenu;

    // The game's own cursor stays hidden while the resources load.
    cIQVPlatformWindow* window = GetWindow();
    m_cursor = gPlatformFactory->CreateSurface();
    m_cursor->SetColorKey(0);
    m_cursor->LoadImage("bmp\\cursor.bmp");
    window->SetCursorSurface(m_cursor);
    window->SetCursorVisible(false);
    window->GetRasterizer()->SetRenderState(kBilinearFiltering, true);
    LoadResources();
    return true;
}

// The loading picture is shown once, before the long loads.
void cGameApplication::LoadResources()
{
    cIQVPlatformWindow* window = GetWindow();
    cIQVGraphicSurface* loading = gPlatformFactory->CreateSurface();
    loading->SetColorKey(0);
    loading->LoadImage("bmp\\loading.bmp");
    window->Blackout();
    window->DrawSurface(160, 120, loading, true);
    window->Refresh();

    for (int i = 0; i < kGameSoundCount; ++i)
        gGameSounds[i] = gPlatformFactory->CreateSound(kSoundFiles[i]);
    cIQVRasterizer* rasterizer = window->GetRasterizer();
    m_view.LoadSceneResources(rasterizer, gPlatformFactory);
    LoadInspectorResources({m_bridge->GetInspectorScene(), m_bridge->GetInspectorMaterials(), m_inspectorModels,
                            *gPlatformFactory},
                           m_bridge->GetInspectorPipeline(), rasterizer);

    gPlatformFactory->DestroySurface(loading);
    m_game.highScores = LoadHighScores();
    window->SetCursorVisible(true);
}

int cGameApplication::Shutdown()
{
    for (cIQVDigitalSound*& sound : gGameSounds) {
        gPlatformFactory->DestroySound(sound);
        sound = nullptr;
    }
    // Like the framework's cursor: released through the factory once the
    // window no longer draws it, while the window's rasterizer still exists.
    GetWindow()->SetCursorSurface(nullptr);
    gPlatformFactory->DestroySurface(m_cursor);
    m_cursor = nullptr;
    // The window deletes the bridge screen; nothing may reach the screens
    // or the seams once they are gone.
    m_game.screenScene = nullptr;
    m_game.screenInspector = nullptr;
    m_game.screenDialogs = nullptr;
    if (gMenuActions == &m_menuRules)
        gMenuActions = nullptr;
    if (gInGameMenu == &m_inGameMenu)
        gInGameMenu = nullptr;
    cQVApplication::Shutdown();
    m_bridge = nullptr;
    m_dialogs.reset();
    return 1;
}

void cGameApplication::Frame()
{
    cIQVPlatformWindow& window = *GetWindow();
    switch (m_game.ViewState) {
    case cGameState::kBlankView:
        DrawBlankFrame(window);
        break;
    case cGameState::kTacticalView:
        DrawTacticalFrame(m_view, window, m_bridge ? &m_pointer : nullptr);
        break;
    case cGameState::kMainMenuDue:
        RunMainMenu();
        break;
    }
}

// The frames drawn while the menu runs are blank frames with the menu on
// them; whatever it answered, the tactical view follows.
void cGameApplication::RunMainMenu()
{
    m_game.ViewState = cGameState::kBlankView;
    int result;
    {
        cMainMenu menu(dynamic_cast<cQVCommandInterpreter*>(GetWindow()->GetCommandInterpreter()));
        result = menu.DoModal();
    }
    if (result == kMenuQuit)
        Quit();
    else if (result == kMenuNewGame)
        m_game.StartNewGame();
    m_game.ViewState = cGameState::kTacticalView;
}

int cGameApplication::cInGameMenuRunner::Run(cQVCommandInterpreter* parent)
{
    cEscMenu menu(parent);
    return menu.DoModal();
}

void cGameApplication::cBridgePointer::GetPointer(int& x, int& y)
{
    x = m_bridge->GetPointerX();
    y = m_bridge->GetPointerY();
}

void cGameApplication::cBridgePointer::SetHoveredCell(int column, int row)
{
    m_bridge->SetHoveredSector(column, row);
}
