/*
 * Builds the bridge test bed and reads back what the code under test did. The constructor gives
 * the fake factory the cockpit image sizes and points the global factory, application and in-game
 * menu at this fixture's fakes. It also hands the game the fake launcher, starts the game running
 * and fixes the window's text metrics. The helpers filter the window's recorded draw calls and the
 * click and panel sound calls, and ClearRecords empties all of these between steps of a test. The
 * destructor fails the test if any surface is still alive.
 */
#include "tests/game/bridge/BridgeFixture.h"

#include "framework/app/QVGlobals.h"
#include "game/bridge/PanelImages.h"
#include "game/model/GameSounds.h"

// Each entry pairs a file name with its width and height. The digits strip is 120 wide, which at
// the 12-pixel cells Digits assumes holds ten cells.
const tFakeImages kCockpitImages = {
    {"bmp\\panelbut.bmp", {240, 24}}, {"bmp\\digits.bmp", {120, 16}},   {"bmp\\navpanel.bmp", {320, 164}},
    {"bmp\\status.bmp", {320, 164}},  {"bmp\\torpanel.bmp", {320, 164}}, {"bmp\\phasers.bmp", {320, 164}},
    {"bmp\\shields.bmp", {320, 164}}, {"bmp\\phaschek.bmp", {14, 14}},  {"bmp\\computer.bmp", {320, 164}},
    {"bmp\\mappanel.bmp", {320, 164}}, {"bmp\\navlite.bmp", {300, 22}}, {"bmp\\torplite.bmp", {136, 37}},
    {"bmp\\phaslite.bmp", {112, 22}}, {"bmp\\phasbut.bmp", {109, 40}},  {"bmp\\shldlite.bmp", {44, 22}},
    {"bmp\\complite.bmp", {135, 38}}, {"bmp\\condlite.bmp", {152, 18}}, {"bmp\\msgpanel.bmp", {320, 164}},
};

// Records the line instead of drawing it, with the two ends kept in rect as x1, y1, x2, y2. The
// colour pointer is dereferenced, so callers must pass a real colour.
void cBridgeWindow::DrawLine(int x1, int y1, int x2, int y2, const u32* colour, bool toBack)
{
    sDrawCall call;
    call.what = "DrawLine";
    call.rect[0] = x1;
    call.rect[1] = y1;
    call.rect[2] = x2;
    call.rect[3] = y2;
    call.colour = *colour;
    call.toBack = toBack;
    m_draws.push_back(call);
}

// Keeps the state the game was in while the menu ran, so tests can see the caller's pause. When
// m_loads is set it leaves the game running, as a load would, and then returns the preset answer.
int cFakeInGameMenu::Run(cQVCommandInterpreter* parent)
{
    ++m_runs;
    m_parent = parent;
    m_gameStateInMenu = gGame->GameState;
    if (m_loads)
        gGame->GameState = cGameState::kRunning;
    return m_result;
}

cBridgeFixture::cBridgeFixture() : m_surfaces(m_log, m_factory), m_window(m_log)
{
    m_surfaces.m_images = kCockpitImages;
    gPlatformFactory = &m_surfaces;
    gApplication = &m_application;
    gInGameMenu = &m_menu;
    m_game.torpedoLauncher = &m_launcher;
    m_game.GameState = cGameState::kRunning;
    // Fixed metrics make any layout that measures text come out at the same positions in every
    // test.
    m_window.m_charWidth = 6;
    m_window.m_textHeight = 14;
}

cBridgeFixture::~cBridgeFixture()
{
    // Checking on teardown makes any test that leaks a surface fail without asserting it itself.
    EXPECT_EQ(0, m_surfaces.m_liveSurfaces) << "a surface was not released";
    // These globals point into this fixture, so they are unset before its members are destroyed.
    gInGameMenu = nullptr;
    gApplication = nullptr;
}

std::vector<std::string> cBridgeFixture::Sounds() const
{
    std::vector<std::string> sounds;
    // All click sounds are listed before all panel sounds, so order is kept only within each kind.
    for (const std::string& call : Sound(kSoundClick))
        sounds.push_back("click " + call);
    for (const std::string& call : Sound(kSoundPanel))
        sounds.push_back("panel " + call);
    return sounds;
}

std::vector<sDrawnDigit> cBridgeFixture::Digits() const
{
    std::vector<sDrawnDigit> digits;
    for (const sDrawCall& call : m_window.m_draws) {
        // The source x divided by the 12-pixel cell width gives the digit: a cut at srcX 84 reads
        // as 7.
        if (call.what == "DrawSurfacePart" && call.surface == gPanelImages[kImageDigits])
            digits.push_back(sDrawnDigit{call.x, call.y, call.srcX / 12});
    }
    return digits;
}

std::vector<sDrawCall> cBridgeFixture::Draws(const std::string& what) const
{
    std::vector<sDrawCall> calls;
    for (const sDrawCall& call : m_window.m_draws) {
        if (call.what == what)
            calls.push_back(call);
    }
    return calls;
}

cIQVGraphicSurface* cBridgeFixture::ImageNamed(const char* file) const
{
    // Finds a panel image by the file name its fake surface was loaded from. Null entries are
    // skipped and nullptr is returned when no image matches.
    for (cIQVGraphicSurface* image : gPanelImages) {
        const cFakeSurface* fake = static_cast<const cFakeSurface*>(image);
        if (fake && fake->m_loaded == file)
            return image;
    }
    return nullptr;
}

void cBridgeFixture::ClearRecords()
{
    // Emptying draws, rasterizer calls and every sound's calls lets later assertions see only what
    // followed.
    m_window.m_draws.clear();
    m_window.m_rasterizer.m_calls.clear();
    for (cFakeSound& sound : m_sounds)
        sound.m_calls.clear();
}
