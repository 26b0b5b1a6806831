#include "game/app/GameApplication.h"

#include "framework/app/QVGlobals.h"
#include "game/model/GameSounds.h"
#include "game/model/HighScoreFile.h"
#include "game/rules/RuleSupport.h"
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

cGameApplication::cGameApplication() : m_clock(m_game)
{
    m_game.torpedoLauncher = &GameTorpedoLauncher();
}

cGameApplication::~cGameApplication()
{
    if (gGame == &m_game)
        gGame = nullptr;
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
    // The tactical view's and the inspector's resources load here, under the
    // loading picture, once those screens are part of the game.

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
    cQVApplication::Shutdown();
    return 1;
}
