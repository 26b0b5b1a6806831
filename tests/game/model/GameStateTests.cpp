/*
 * Checks cGameState from its constructed defaults through engaging the ship and entering a won
 * game, on the shared fixture that stands behind m_game, m_ship and the in-memory file factory.
 * The fixture subclass below puts a recording sound in the engine slot, so a test can see whether
 * a move started the engine.
 */
#include <gtest/gtest.h>

#include "game/model/GameSounds.h"
#include "game/model/HighScoreFile.h"
#include "game/save/FileMove.h"
#include "tests/game/support/FakeSound.h"
#include "tests/game/support/GameFixture.h"

namespace {

TEST(GameState, EveryFieldIsDefinedFromConstruction)
{
    const cGameState game;
    EXPECT_EQ(0, game.cameraYaw);
    EXPECT_EQ(cGameState::kNoGame, game.GameState);
    EXPECT_EQ(cGameState::kMainMenuDue, game.ViewState);
    EXPECT_EQ(cGameState::kEasy, game.difficulty);
    EXPECT_EQ(0, game.hoursLeft + game.hoursUsed + game.score);
    EXPECT_EQ(0, game.cubesDestroyed + game.planetsAssimilated + game.worldsStruck + game.starbaseAttacks);
    EXPECT_EQ("", game.playerName);
    EXPECT_EQ(-1, game.selectedX);
    EXPECT_EQ(-1, game.selectedY);
    EXPECT_TRUE(game.highScores.empty());
    EXPECT_TRUE(game.enemyCubes.empty());
    EXPECT_EQ(0, game.galaxy.CountType(Star) + game.galaxy.CountType(Planet));
    EXPECT_EQ(0, game.shownQuadrantX + game.shownQuadrantY);
    EXPECT_EQ(0, game.idleTicks + game.spinAngle);
    EXPECT_FALSE(game.beamDrawn);
    EXPECT_EQ(nullptr, game.torpedoLauncher);
    EXPECT_EQ(999, game.ship.energy);
}

class GameStateTest : public cGameFixture
{
protected:
    // The recorder sits in the global engine slot for the test's lifetime; the destructor empties
    // the slot so no later test calls into a destroyed member.
    GameStateTest() { gGameSounds[kSoundEngine] = &m_engine; }
    ~GameStateTest() override { gGameSounds[kSoundEngine] = nullptr; }

    cFakeSound m_engine;
};

TEST_F(GameStateTest, EngagingMovesTheShipAndRunsTheEngine)
{
    PlaceShip(10, 10);
    m_ship.heading = 1.5707964f;
    m_game.hoursLeft = 50;
    // Fifty hours and a two-sector move leave 48, and the path then holds three points, so its
    // size minus one is the two steps taken.
    m_game.EngageShip(0, 2);
    EXPECT_EQ(48, m_game.hoursLeft);
    EXPECT_EQ(2u, m_ship.path.size() - 1);
    EXPECT_EQ((std::vector<std::string>{"PlayLooping"}), m_engine.m_calls);
}

TEST_F(GameStateTest, NoMoveStartsWhileAPhaserBeamIsDrawn)
{
    PlaceShip(10, 10);
    m_game.hoursLeft = 50;
    // A drawn beam must stop EngageShip before it spends hours, builds a path or starts the
    // engine.
    m_game.beamDrawn = true;
    m_game.EngageShip(0, 2);
    EXPECT_EQ(50, m_game.hoursLeft);
    EXPECT_TRUE(m_ship.path.empty());
    EXPECT_TRUE(m_engine.m_calls.empty());
}

TEST_F(GameStateTest, AWonGameEntersItsScoreAndWritesTheTable)
{
    m_game.highScores = DefaultHighScores();
    m_game.difficulty = 102;
    m_game.hoursUsed = 200;
    m_game.planetsAssimilated = 1;
    m_game.playerName = "Kestrel";
    // The written file cannot replace "hiscore.dat" here: the table in
    // memory is updated all the same, and the new file is not left behind.
    SetFileMover(FailToMove);
    EXPECT_FALSE(m_game.EnterWonGame());
    // 749 is the 799 that WonGameScore gives for difficulty 102 and 200 hours, less 50 for the one
    // assimilated planet.
    EXPECT_EQ(749, m_game.score);
    ASSERT_EQ(10u, m_game.highScores.size());
    EXPECT_EQ("Kestrel", m_game.highScores.front().name);
    EXPECT_EQ(749, m_game.highScores.front().score);
    EXPECT_EQ(0u, m_factory.m_files.files.count("hiscore.new"));
}

} // namespace
