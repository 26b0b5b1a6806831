#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

#include "framework/app/QVClock.h"
#include "framework/app/QVGlobals.h"
#include "game/app/GameApplication.h"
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
    explicit cGameFactory(tCallLog& log) : cFakeFactory(log), m_log(log) {}

    cIQVDigitalSound* CreateSound(const char* name) override
    {
        m_log.push_back(std::string("factory.CreateSound ") + name);
        m_sounds.emplace_back(new cFakeSound);
        m_names[m_sounds.back().get()] = name;
        return m_sounds.back().get();
    }
    void DestroySound(cIQVDigitalSound* sound) override { m_log.push_back("factory.DestroySound " + m_names[sound]); }
    cIQVDataStream* CreateDataStream() override { return new cMemoryStream(m_files); }
    void DestroyDataStream(cIQVDataStream* stream) override { delete stream; }

    sMemoryFiles m_files;

private:
    tCallLog& m_log;
    std::vector<std::unique_ptr<cFakeSound>> m_sounds;
    std::map<cIQVDigitalSound*, std::string> m_names;
};

const char* const kSounds[] = {"click", "hum", "phaser", "torpedo", "explode", "buzz", "land", "dock", "engine", "panel"};

class GameApplicationTest : public ::testing::Test
{
protected:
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
    // cursor, then the loading picture presented once, then the sounds.
    tCallLog expected = {"factory.CreateSurface", "surface.LoadImage bmp\\cursor.bmp", "factory.CreateSurface",
                         "surface.LoadImage bmp\\loading.bmp", "window.Refresh"};
    for (const char* sound : kSounds)
        expected.push_back(std::string("factory.CreateSound sounds\\") + sound + ".wav");
    expected.push_back("factory.DestroySurface");
    tCallLog log = From("surface.LoadImage bmp\\cursor.bmp");
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(expected, tCallLog(log.begin() + 1, log.end()));
    for (int i = 0; i < kGameSoundCount; ++i)
        EXPECT_NE(nullptr, gGameSounds[i]);

    cFakeWindow& window = *m_factory.m_window;
    EXPECT_TRUE(window.m_cursorVisible);
    EXPECT_EQ(2, m_factory.m_liveSurfaces) << "the framework's cursor and the game's; the picture is gone";
    ASSERT_EQ(1u, window.m_draws.size());
    EXPECT_EQ("DrawSurface", window.m_draws[0].what);
    EXPECT_EQ(160, window.m_draws[0].x);
    EXPECT_EQ(120, window.m_draws[0].y);
    EXPECT_TRUE(window.m_draws[0].toBack);
    ASSERT_EQ(1u, m_rasterizer.m_calls.size());
    EXPECT_EQ("SetRenderState", m_rasterizer.m_calls[0].name);
    EXPECT_EQ((std::vector<int>{4, 1}), m_rasterizer.m_calls[0].args) << "bilinear filtering";

    application.Shutdown();
}

TEST_F(GameApplicationTest, ShutdownReleasesTheSoundsInLoadOrderThenTheCursorThenTheWindow)
{
    {
        cGameApplication application;
        application.Init();
        m_log.clear();
        EXPECT_EQ(1, application.Shutdown());
    }
    tCallLog expected;
    for (const char* sound : kSounds)
        expected.push_back(std::string("factory.DestroySound sounds\\") + sound + ".wav");
    expected.insert(expected.end(), {"factory.DestroySurface", "window.Destroy", "factory.DestroySurface",
                                     "factory.DestroyWindow", "factory.Shutdown"});
    EXPECT_EQ(expected, m_log);
    EXPECT_EQ(0, m_factory.m_liveSurfaces);
    for (cIQVDigitalSound* sound : gGameSounds)
        EXPECT_EQ(nullptr, sound);
    EXPECT_EQ(nullptr, gGame) << "the game goes with its application";
}

// The clock as the test sets it, one reading per pass of the main loop.
u32 sNow = 0;
u32 TestClock()
{
    return sNow;
}

const u32 kPassTimes[] = {0, 50, 100, 101, 150, 201, 202, 350, 351};
std::vector<int> sSpinSeen;
std::vector<int> sSpinAtBridgeEvent;
std::size_t sPass = 0;

void NextPass(cFakeWindow&)
{
    if (sPass > 0)
        sSpinSeen.push_back(gGame->spinAngle);
    if (sPass == sizeof(kPassTimes) / sizeof(kPassTimes[0])) {
        gApplication->Quit();
        return;
    }
    sNow = kPassTimes[sPass++];
}

// Stands in for the bridge screen, whose timed event is registered with its
// interpreter, after the game clock.
class cBridgeLikeApplication : public cGameApplication
{
public:
    cIQVCommandInterpreter* CreateCommandInterpreter() override
    {
        m_event.m_period = 100;
        AddEvent(&m_event);
        return cGameApplication::CreateCommandInterpreter();
    }

private:
    struct sEvent : cIQVApplicationEvent
    {
        void Execute() override { sSpinAtBridgeEvent.push_back(gGame->spinAngle); }
    } m_event;
};

TEST_F(GameApplicationTest, TheClockTicksOnlyOnceMoreThanAHundredMillisecondsHavePassed)
{
    SetClockSource(TestClock);
    sNow = 0;
    sPass = 0;
    sSpinSeen.clear();
    sSpinAtBridgeEvent.clear();
    m_factory.m_onPump = NextPass;
    cBridgeLikeApplication application;
    gApplication = &application;
    EXPECT_EQ(1, application.Run());
    gApplication = nullptr;
    // Passes at 0, 50, 100, 101, 150, 201, 202, 350, 351 ms.
    EXPECT_EQ((std::vector<int>{0, 0, 0, 1, 1, 1, 2, 3, 3}), sSpinSeen);
    EXPECT_EQ((std::vector<int>{0, 1, 2}), sSpinAtBridgeEvent) << "the bridge's event fires first in a pass";
}

} // namespace
