#include <gtest/gtest.h>

#include <random>

#include "framework/app/QVRandom.h"
#include "tests/game/support/GameDriver.h"
#include "tests/game/support/GameFixture.h"
#include "tests/game/support/GameInvariants.h"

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
    m_driver.Order(0, static_cast<unsigned>(90 * direction));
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
