#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "framework/app/QVRandom.h"
#include "game/model/HighScoreFile.h"
#include "tests/game/support/GameAutopilot.h"
#include "tests/game/support/GameDriver.h"
#include "tests/game/support/GameFixture.h"
#include "tests/game/support/GameInvariants.h"
#include "tests/game/support/RecordFiles.h"

namespace {

// Whole games through the clock and the player's orders only.
class WholeGameTest : public cGameFixture
{
protected:
    WholeGameTest() : m_driver(m_game) {}

    // A new game at the difficulty, from the first seed at or after `seed`
    // whose start quadrant holds no cube (a ship at rest there is left alone).
    void StartQuietGame(unsigned seed, int difficulty)
    {
        m_game.difficulty = difficulty;
        for (;; ++seed) {
            SeedRandom(seed);
            m_game.StartNewGame();
            if (m_game.galaxy.Quadrant(m_game.shownQuadrantX, m_game.shownQuadrantY).CountType(Cube) == 0)
                return;
        }
    }

    void TickUntilOver(int limit)
    {
        for (int i = 0; i < limit && m_game.GameState == cGameState::kRunning; ++i)
            m_driver.Tick();
    }

    tBytes SaveBytes(const char* name)
    {
        EXPECT_TRUE(m_game.SaveGame(name, ""));
        return m_factory.m_files.files[name];
    }

    cGameDriver m_driver;
};

TEST_F(WholeGameTest, AShipAtRestRunsOutOfTime)
{
    StartQuietGame(11, 100);
    const int start = m_game.galaxy.CountType(Cube);
    TickUntilOver(450 * 31 + 100);
    EXPECT_EQ(cGameState::kNoGame, m_game.GameState);
    EXPECT_EQ(cGameState::kMainMenuDue, m_game.ViewState);
    EXPECT_EQ(std::vector<std::string>{"You have run out of time"}, m_driver.m_dialogs.m_messages);
    EXPECT_EQ(450, m_game.hoursUsed);
    EXPECT_EQ(0, m_game.hoursLeft);
    EXPECT_EQ(start, m_game.galaxy.CountType(Cube));
    EXPECT_EQ(0, m_game.score);
    EXPECT_EQ(0u, m_factory.m_files.files.count("hiscore.dat")) << "only a victory is entered";
}

// A whole game won through orders alone: the autopilot destroys every cube,
// the victory is scored from the game's counters, entered into the high
// scores read at start-up and written to "hiscore.dat", and the end-of-game
// dialog runs in place of a message.
TEST_F(WholeGameTest, AnAutopilotWinsAGameAtDifficulty100)
{
    const char* const name = "Zara Kestrel"; // above every default name
    // As at start-up: without "hiscore.dat", the default table.
    m_game.highScores = LoadHighScores();
    m_driver.m_dialogs.m_newGame = {1, name, cGameState::kEasy};
    ASSERT_EQ(1, m_game.RunNewGameDialog());
    // Fifteen cubes, the most at this difficulty.
    SeedRandom(65);
    m_game.StartNewGame();
    const int cubes = m_game.galaxy.CountType(Cube);
    ASSERT_EQ(15, cubes);
    const int hours = m_game.hoursLeft;
    ASSERT_EQ(450, hours);

    cGameAutopilot autopilot(m_game, m_driver);
    const int ticks = autopilot.Play(450 * 31 + 2000);
    ASSERT_EQ(cGameState::kNoGame, m_game.GameState) << "unfinished after " << ticks << " ticks";
    EXPECT_EQ(cGameState::kMainMenuDue, m_game.ViewState);
    const std::vector<std::string>& calls = m_driver.m_dialogs.m_calls;
    ASSERT_EQ("RunEndGame", calls.back()) << "lost: " << m_driver.m_dialogs.m_messages.back();
    EXPECT_EQ(1, std::count(calls.begin(), calls.end(), "RunEndGame"));
    const std::vector<std::string>& messages = m_driver.m_dialogs.m_messages;
    for (const char* ending :
         {"You have defeated the enemy", "Your starship has been destroyed", "You have run out of time"})
        EXPECT_EQ(messages.end(), std::find(messages.begin(), messages.end(), ending)) << ending;
    EXPECT_EQ("", CheckGameInvariants(m_game));

    EXPECT_EQ(0, m_game.galaxy.CountType(Cube));
    EXPECT_EQ(cubes, m_game.cubesDestroyed);
    EXPECT_EQ(0, m_game.worldsStruck) << "every torpedo was aimed at a cube, no beam strikes a world";
    EXPECT_EQ(0, m_game.starbaseAttacks);
    EXPECT_GT(autopilot.Orders().torpedoes, 0);
    EXPECT_GT(autopilot.Orders().volleys, 0);
    EXPECT_GT(autopilot.Orders().warps, 0);
    EXPECT_GT(autopilot.Orders().docks, 0) << "ten torpedoes do not destroy fifteen cubes";
    // The clock takes hours only as hours used; moves charge theirs when ordered.
    EXPECT_EQ(hours - m_game.hoursUsed - autopilot.Orders().moveHours, m_game.hoursLeft);
    EXPECT_GT(m_game.hoursLeft, 0);
    EXPECT_EQ(std::max(100, 500 - m_game.hoursUsed - 50 * m_game.planetsAssimilated), m_game.score);

    // The ten defaults of 300 stand in descending name order; the new entry
    // goes first unless it scored below them.
    tHighScoreTable expected;
    for (const char* standing : {"Wren Osgood", "Toma Quell", "Ruan Teo Mirabel", "Pell", "Orrin Vask", "Mira Tolland",
                                 "Maro", "Elan Rook Havel", "Dace", "Anso Barrick"})
        expected.push_back(sHighScore{300, standing});
    if (m_game.score >= 300) {
        expected.push_front(sHighScore{m_game.score, name});
        expected.pop_back();
    }
    EXPECT_EQ(HighScoreFileBytes(expected), m_factory.m_files.files["hiscore.dat"]);
}

// A move's hours end the game while its path is still pending; the next
// game's ship must not walk on along it.
TEST_F(WholeGameTest, AGameLostByAMovesHoursLeavesNoPathToTheNext)
{
    StartQuietGame(21, 102);
    while (m_game.hoursLeft > 3)
        m_driver.Tick();
    // A heading with three free sectors ahead inside the quadrant.
    const cQuadrant& quadrant = m_game.galaxy.Quadrant(m_game.shownQuadrantX, m_game.shownQuadrantY);
    const int sx = m_ship.galaxyX % 8;
    const int sy = m_ship.galaxyY % 8;
    const int steps[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    int direction = -1;
    for (int d = 0; d < 4 && direction < 0; ++d) {
        bool free = true;
        for (int k = 1; k <= 3; ++k) {
            const int x = sx + k * steps[d][0];
            const int y = sy + k * steps[d][1];
            free = free && x >= 0 && x < 8 && y >= 0 && y < 8 && quadrant.TypeAt(x, y) == NoObject;
        }
        if (free)
            direction = d;
    }
    ASSERT_GE(direction, 0) << "choose another seed";
    m_driver.Order(cGameDriver::kHeading, static_cast<unsigned>(90 * direction));
    m_game.EngageShip(0, 3);
    ASSERT_EQ(0, m_game.hoursLeft);
    m_driver.Tick();
    EXPECT_EQ(cGameState::kNoGame, m_game.GameState);
    EXPECT_EQ(std::vector<std::string>{"You have run out of time"}, m_driver.m_dialogs.m_messages);
    EXPECT_FALSE(m_ship.path.empty());

    m_game.StartNewGame();
    const int x = m_ship.galaxyX;
    const int y = m_ship.galaxyY;
    for (int i = 0; i < 5; ++i)
        m_driver.Tick();
    EXPECT_EQ(x, m_ship.galaxyX);
    EXPECT_EQ(y, m_ship.galaxyY);
}

// Many seeded games with random orders: after every tick the game's
// invariants hold, no cube appears or vanishes uncounted, hours used never
// fall, and whenever nothing is in flight a save loads back to its bytes.
TEST_F(WholeGameTest, RandomOrdersKeepEveryInvariant)
{
    std::mt19937 orders(20240611);
    int ended = 0;
    for (int game = 0; game < 16; ++game) {
        SCOPED_TRACE(game);
        SeedRandom(500 + game);
        m_game.difficulty = 100 + game % 3;
        m_game.StartNewGame();
        const int cubes = m_game.galaxy.CountType(Cube);
        int hoursUsed = 0;
        for (int tick = 0; tick < 3000 && m_game.GameState == cGameState::kRunning; ++tick) {
            if (orders() % 3 == 0)
                m_driver.Order(orders(), orders());
            m_driver.Tick();
            const std::string broken = CheckGameInvariants(m_game);
            ASSERT_EQ("", broken) << "tick " << tick;
            ASSERT_EQ(cubes, m_game.cubesDestroyed + m_game.galaxy.CountType(Cube)) << "tick " << tick;
            ASSERT_GE(m_game.hoursUsed, hoursUsed) << "tick " << tick;
            hoursUsed = m_game.hoursUsed;
            if (tick % 300 == 0 && !m_driver.InFlight() && m_game.GameState == cGameState::kRunning) {
                const tBytes saved = SaveBytes("invariant.crv");
                ASSERT_TRUE(m_game.LoadGame("invariant.crv"));
                ASSERT_EQ(saved, SaveBytes("invariant.crv")) << "tick " << tick;
            }
        }
        ended += m_game.GameState == cGameState::kNoGame;
    }
    EXPECT_GT(ended, 0) << "some games should end within the run";
}

} // namespace
