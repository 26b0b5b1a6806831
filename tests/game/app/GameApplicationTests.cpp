#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>

#include "framework/app/QVClock.h"
#include "framework/app/QVGlobals.h"
#include "game/app/GameApplication.h"
#include "game/bridge/BridgeScreen.h"
#include "game/bridge/InGameMenu.h"
#include "game/menus/GameMenus.h"
#include "game/menus/GameMessageBox.h"
#include "game/menus/MenuActions.h"
#include "game/menus/NewGameDialog.h"
#include "game/model/GameScreens.h"
#include "game/model/GameSounds.h"
#include "tests/game/support/FakeSound.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/MemoryStream.h"
#include "tests/support/RecordingRasterizer.h"

namespace {

// The fake platform with sounds that log their names and data streams over
// files held in memory.
class cGameFactory : public cFakeFactory
{
public:
    // The factory keeps its own reference to the fixture's log, so sound and stream calls land in
    // the same list as the base fake's calls.
    explicit cGameFactory(tCallLog& log) : cFakeFactory(log), m_log(log) {}

    // The factory keeps ownership of each fake sound for its whole life and records its name.
    // DestroySound only logs that name and deletes nothing, so pointers held in gGameSounds stay
    // valid until the test ends.
    cIQVDigitalSound* CreateSound(const char* name) override
    {
        m_log.push_back(std::string("factory.CreateSound ") + name);
        m_sounds.emplace_back(new cFakeSound);
        m_names[m_sounds.back().get()] = name;
        return m_sounds.back().get();
    }
    void DestroySound(cIQVDigitalSound* sound) override { m_log.push_back("factory.DestroySound " + m_names[sound]); }
    // Every stream reads and writes the shared m_files map. With no hiscore.dat in it, loading
    // falls back to the default table that the Init test checks.
    cIQVDataStream* CreateDataStream() override { return new cMemoryStream(m_files); }
    void DestroyDataStream(cIQVDataStream* stream) override { delete stream; }

    sMemoryFiles m_files;

private:
    tCallLog& m_log;
    std::vector<std::unique_ptr<cFakeSound>> m_sounds;
    std::map<cIQVDigitalSound*, std::string> m_names;
};

// These names appear in the order Init creates the sounds, and Shutdown must release them in the
// same order.
const char* const kSounds[] = {"click", "hum", "phaser", "torpedo", "explode", "buzz", "land", "dock", "engine", "panel"};

class GameApplicationTest : public ::testing::Test
{
protected:
    // m_log is declared before m_factory, so the log already exists when the factory's constructor
    // binds a reference to it. Reordering those members would bind to an unconstructed object.
    GameApplicationTest() : m_factory(m_log)
    {
        gPlatformFactory = &m_factory;
        m_factory.m_windowRasterizer = &m_rasterizer;
    }
    ~GameApplicationTest() override
    {
        gPlatformFactory = nullptr;
        SetClockSource(nullptr);
    }

    // The log from the first entry with the prefix on.
    tCallLog From(const std::string& prefix) const
    {
        // rfind(prefix, 0) == 0 is a starts-with test. If no entry matches, first is end() and the
        // result is empty, which then fails the size assertion.
        auto first = std::find_if(m_log.begin(), m_log.end(),
                                  [&prefix](const std::string& entry) { return entry.rfind(prefix, 0) == 0; });
        return tCallLog(first, m_log.end());
    }

    tCallLog m_log;
    cGameFactory m_factory;
    cRecordingRasterizer m_rasterizer;
};

TEST_F(GameApplicationTest, InitLoadsUnderTheLoadingPictureAndLeavesTheMainMenuDue)
{
    cGameApplication application;
    ASSERT_TRUE(application.Init());
    cGameState& game = application.Game();
    EXPECT_EQ(&game, gGame);
    EXPECT_EQ(cGameState::kNoGame, game.GameState);
    EXPECT_EQ(cGameState::kMainMenuDue, game.ViewState);
    EXPECT_EQ(-1, game.selectedX);
    EXPECT_EQ(-1, game.selectedY);
    EXPECT_EQ(10u, game.highScores.size());
    EXPECT_EQ(300, game.highScores.front().score) << "without hiscore.dat, the defaults";

    // After the framework's window, interpreter and cursor: the game's
    // cursor, then the loading picture presented once, then the sounds, then
    // the scene's and the inspector's resources, and last the picture goes.
    tCallLog expected = {"factory.CreateSurface", "surface.LoadImage bmp\\cursor.bmp", "factory.CreateSurface",
                         "surface.LoadImage bmp\\loading.bmp", "window.Refresh"};
    for (const char* sound : kSounds)
        expected.push_back(std::string("factory.CreateSound sounds\\") + sound + ".wav");
    // The slice starts one past the cursor load itself, because expected begins with the surface
    // created after it.
    tCallLog log = From("surface.LoadImage bmp\\cursor.bmp");
    ASSERT_GT(log.size(), expected.size());
    EXPECT_EQ(expected, tCallLog(log.begin() + 1, log.begin() + 1 + expected.size()));
    // The last logged call must be the release of the loading picture, so it outlives every
    // resource loaded under it.
    EXPECT_EQ("factory.DestroySurface", log.back()) << "the loading picture, after the scene's resources";
    for (int i = 0; i < kGameSoundCount; ++i)
        EXPECT_NE(nullptr, gGameSounds[i]);
    EXPECT_EQ(24u, application.View().GetModels().Count()) << "the tactical view's model classes";
    EXPECT_NE(nullptr, application.Bridge()->GetInspectorScene().CreateObject("BERG CUBE"))
        << "the inspector's models are loaded into the bridge's own scene";

    cFakeWindow& window = *m_factory.m_window;
    EXPECT_TRUE(window.m_cursorVisible);
    ASSERT_EQ(1u, window.m_draws.size());
    EXPECT_EQ("DrawSurface", window.m_draws[0].what);
    EXPECT_EQ(160, window.m_draws[0].x);
    EXPECT_EQ(120, window.m_draws[0].y);
    EXPECT_TRUE(window.m_draws[0].toBack);
    ASSERT_FALSE(m_rasterizer.m_calls.empty());
    EXPECT_EQ("SetRenderState", m_rasterizer.m_calls[0].name);
    EXPECT_EQ((std::vector<int>{4, 1}), m_rasterizer.m_calls[0].args) << "bilinear filtering, before any texture";

    application.Shutdown();
}

TEST_F(GameApplicationTest, ShutdownReleasesTheSoundsInLoadOrderThenTheCursorThenTheWindow)
{
    {
        cGameApplication application;
        application.Init();
        // The log is cleared after Init, so the comparison below sees only Shutdown's calls.
        m_log.clear();
        EXPECT_EQ(1, application.Shutdown());
    }
    tCallLog expected;
    for (const char* sound : kSounds)
        expected.push_back(std::string("factory.DestroySound sounds\\") + sound + ".wav");
    expected.insert(expected.end(), {"factory.DestroySurface", "window.Destroy", "factory.DestroySurface",
                                     "factory.DestroyWindow"});
    // The window deletes the bridge screen it holds, whose buttons and
    // panels release their images while the factory is still up.
    ASSERT_GT(m_log.size(), expected.size() + 1);
    EXPECT_EQ(expected, tCallLog(m_log.begin(), m_log.begin() + expected.size()));
    // Every entry between the fixed prefix and the final factory.Shutdown must be a surface
    // release.
    for (auto entry = m_log.begin() + expected.size(); entry + 1 != m_log.end(); ++entry)
        EXPECT_EQ("factory.DestroySurface", *entry);
    EXPECT_EQ("factory.Shutdown", m_log.back());
    EXPECT_EQ(0, m_factory.m_liveSurfaces);
    for (cIQVDigitalSound* sound : gGameSounds)
        EXPECT_EQ(nullptr, sound);
    EXPECT_EQ(nullptr, gGame) << "the game goes with its application";
    EXPECT_EQ(nullptr, gMenuActions);
    EXPECT_EQ(nullptr, gInGameMenu);
}

TEST_F(GameApplicationTest, InitConnectsTheScreensAndShutdownDisconnectsThem)
{
    cGameApplication application;
    application.Init();
    cGameState& game = application.Game();
    ASSERT_NE(nullptr, application.Bridge());
    EXPECT_EQ(application.Bridge(), m_factory.m_window->GetCommandInterpreter()) << "the bridge is the interpreter";
    EXPECT_EQ(application.Bridge(), gBridgeScreen);
    EXPECT_EQ(static_cast<cIGameInspector*>(application.Bridge()), game.screenInspector);
    EXPECT_EQ(static_cast<cIGameScene*>(&application.View()), game.screenScene);
    EXPECT_NE(nullptr, game.screenDialogs);
    EXPECT_NE(nullptr, gMenuActions);
    EXPECT_NE(nullptr, gInGameMenu);

    application.Shutdown();
    EXPECT_EQ(nullptr, game.screenScene);
    EXPECT_EQ(nullptr, game.screenInspector);
    EXPECT_EQ(nullptr, game.screenDialogs);
    EXPECT_EQ(nullptr, application.Bridge());
}

// The clock as the test sets it, one reading per pass of the main loop.
u32 sNow = 0;
u32 TestClock()
{
    return sNow;
}

// Pass times in milliseconds. The expected spins show each tick is measured from the time of the
// previous tick: ticks fall at 101, at 202 (since 201 - 101 is only 100, not more), and at 350
// (350 - 202 = 148).
const u32 kPassTimes[] = {0, 50, 100, 101, 150, 201, 202, 350, 351};
std::vector<int> sSpinSeen;
std::vector<int> sInspectorSpinSeen;
std::size_t sPass = 0;

// The passes of the main loop with the main menu out of the way: its modal
// loop would run no timed events.
void NextPass(cFakeWindow&)
{
    // On the first pump no pass has run at a set time yet, so nothing is recorded. Each later
    // entry shows the state left by the pass run at the previous time.
    if (sPass == 0)
        gGame->ViewState = cGameState::kBlankView;
    if (sPass > 0) {
        sSpinSeen.push_back(gGame->spinAngle);
        sInspectorSpinSeen.push_back(cBridgeScreen::GetSpinAngle());
    }
    // After all nine times are used, the next pump asks the application to quit, which ends Run.
    if (sPass == sizeof(kPassTimes) / sizeof(kPassTimes[0])) {
        gApplication->Quit();
        return;
    }
    sNow = kPassTimes[sPass++];
}

TEST_F(GameApplicationTest, TheClockAndTheInspectorTickOnlyOnceMoreThanAHundredMillisecondsHavePassed)
{
    SetClockSource(TestClock);
    sNow = 0;
    sPass = 0;
    sSpinSeen.clear();
    sInspectorSpinSeen.clear();
    m_factory.m_onPump = NextPass;
    cGameApplication application;
    gApplication = &application;
    const int spinAtStart = cBridgeScreen::GetSpinAngle();
    EXPECT_EQ(1, application.Run());
    gApplication = nullptr;
    // Passes at 0, 50, 100, 101, 150, 201, 202, 350, 351 ms.
    EXPECT_EQ((std::vector<int>{0, 0, 0, 1, 1, 1, 2, 3, 3}), sSpinSeen);
    std::vector<int> inspectorTicks;
    for (int angle : sInspectorSpinSeen)
        inspectorTicks.push_back((angle - spinAtStart + 360) % 360 / 6);
    EXPECT_EQ((std::vector<int>{0, 0, 0, 1, 1, 1, 2, 3, 3}), inspectorTicks) << "the bridge's event runs too";
}

// A player's way through the screens, one action at each pump of whatever
// loop runs: the main menu's New Game, the new-game dialog's Ok, a few
// tactical frames, Escape on the bridge, the in-game menu's Quit, Yes.
struct sWalk
{
    // Counts every pump, so NextStep can stop a walk that never ends.
    int pumps = 0;
    // Counts bridge pumps in the tactical view; Escape is sent on the third.
    int tacticalFrames = 0;
    // Each entry is a screen's name followed by the ViewState read before acting on it.
    std::vector<std::string> seen;
};
sWalk sWalked;

// Both a press and a release are sent, as a real click would give.
void Click(cQVModalInterpreter& dialog, int id)
{
    dialog.OnSpotPressed(id);
    dialog.OnSpotReleased(id);
}

void NextStep(cFakeWindow& window)
{
    // A throw turns a walk stuck in some loop into a failed test instead of a hang.
    if (++sWalked.pumps > 1000)
        throw std::runtime_error("the walk did not end");
    cIQVCommandInterpreter* screen = window.GetCommandInterpreter();
    // The view is read before the click, so the record shows the view the screen ran over, not the
    // one the click leads to.
    const int view = gGame->ViewState;
    const auto see = [view](const std::string& what) {
        sWalked.seen.push_back(what + " " + std::to_string(view));
    };
    if (auto* menu = dynamic_cast<cMainMenu*>(screen)) {
        see("main menu");
        Click(*menu, kMenuNewGame);
    } else if (auto* dialog = dynamic_cast<cNewGameDialog*>(screen)) {
        see("new game");
        Click(*dialog, cNewGameDialog::kOk);
    } else if (auto* menu = dynamic_cast<cEscMenu*>(screen)) {
        see("in-game menu");
        EXPECT_EQ(cGameState::kInGameMenu, gGame->GameState) << "the game is paused while the menu runs";
        Click(*menu, kMenuQuit);
    } else if (auto* box = dynamic_cast<cGameMessageBox*>(screen)) {
        see("box");
        Click(*box, cGameMessageBox::kYes);
    } else if (auto* bridge = dynamic_cast<cBridgeScreen*>(screen)) {
        // Earlier tactical pumps do nothing, which lets the view draw a few frames before Escape
        // (character 27) opens the in-game menu.
        if (view == cGameState::kTacticalView && ++sWalked.tacticalFrames == 3) {
            see("bridge");
            bridge->OnChar(27);
        }
    }
}

TEST_F(GameApplicationTest, TheFramesRunTheMainMenuThenTheTacticalViewUnderTheBridge)
{
    // The walk's state is global and outlives each test, so it is reset here before the run.
    sWalked = sWalk();
    m_factory.m_onPump = NextStep;
    cGameApplication application;
    gApplication = &application;
    EXPECT_EQ(1, application.Run());
    gApplication = nullptr;
    // The menus run over blank frames; the bridge's Escape comes in the
    // tactical view, with the game paused while its menu runs.
    EXPECT_EQ((std::vector<std::string>{"main menu 0", "new game 0", "bridge 1", "in-game menu 1", "box 1"}),
              sWalked.seen);
    cGameState& game = application.Game();
    EXPECT_EQ(cGameState::kRunning, game.GameState) << "a new game started from the main menu";
    EXPECT_EQ(cGameState::kTacticalView, game.ViewState);
    EXPECT_NE(nullptr, game.shipInstance) << "the new game's quadrant was built in the tactical scene";
    EXPECT_FALSE(application.IsRunning());
}

} // namespace
