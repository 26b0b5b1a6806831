/*
 * Drives the per-tick clock through the fixture's Tick and checks when hours pass, when and how a
 * game ends, and what a new game resets. An hour is charged only after a run of idle ticks, and it
 * waits while a torpedo is in flight. The end test waits until every effect on screen is gone,
 * then checks destruction, time and victory in that order. Other tests cover the ship condition
 * value, the high score file written on a victory, and StartNewGame's order of random draws,
 * replayed against a second cGameState.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/app/QVRandom.h"
#include "game/model/NewGameForces.h"
#include "game/model/HighScores.h"
#include "game/save/FileMove.h"
#include "tests/game/support/RulesFixture.h"
#include "tests/game/support/ScriptedRandom.h"

namespace {

class GameClockTest : public cRulesFixture
{
protected:
    // A running game in quadrant (3, 3), the ship on its sector (4, 4), an
    // enemy cube elsewhere so that the game is not won.
    void Run()
    {
        // The cube sits in quadrant (6, 6), sector (2, 2), away from the ship, so a tick still
        // finds a cube left and does not end the game as a victory.
        Put(6, 6, 2, 2, Cube, 0, 250);
        ShowShipAt(3 * 8 + 4, 3 * 8 + 4);
        m_game.GameState = cGameState::kRunning;
        m_game.hoursLeft = 100;
    }
};

TEST_F(GameClockTest, WithoutAGameTheClockOnlyTurnsTheSpin)
{
    Run();
    m_game.GameState = cGameState::kNoGame;
    // 359 wraps to 0 on the one tick, while the path, idle count, hours and condition stay as set.
    m_game.spinAngle = 359;
    m_ship.path.push_back(sGridCell{1, 1});
    m_game.idleTicks = 40;
    m_ship.condition = 7;
    Tick();
    EXPECT_EQ(0, m_game.spinAngle);
    // 28 is 3 * 8 + 4, the ship's start, so the queued path cell was not walked.
    EXPECT_EQ(28, m_ship.galaxyX);
    EXPECT_EQ(40, m_game.idleTicks);
    EXPECT_EQ(100, m_game.hoursLeft);
    EXPECT_EQ(7, m_ship.condition);
}

TEST_F(GameClockTest, AShipAtRestLosesAnHourEveryThirtyOneTicksAndAMovingOneNone)
{
    Run();
    m_ship.sensors = 90;
    // Thirty idle ticks charge nothing. The 31st charges the hour, clears the count and runs one
    // repair tick.
    Ticks(30);
    EXPECT_EQ(100, m_game.hoursLeft);
    EXPECT_EQ(30, m_game.idleTicks);
    EXPECT_EQ(30u, Sound(kSoundEngine).size()) << "the engine is stopped at every idle tick";
    Tick();
    EXPECT_EQ(99, m_game.hoursLeft);
    EXPECT_EQ(1, m_game.hoursUsed);
    EXPECT_EQ(0, m_game.idleTicks);
    EXPECT_EQ(91, m_ship.sensors) << "one repair tick";

    // Moving pauses the count without resetting it.
    Ticks(20);
    // Forty path cells on the ship's own position keep it moving for 40 ticks without going
    // anywhere.
    for (int i = 0; i < 40; ++i)
        m_ship.path.push_back(sGridCell{3 * 8 + 4, 3 * 8 + 4});
    Ticks(40);
    // The count stays where the 20 idle ticks before the move left it.
    EXPECT_EQ(20, m_game.idleTicks);
    EXPECT_EQ(99, m_game.hoursLeft);
}

TEST_F(GameClockTest, TheHourWaitsForATorpedoAndTheEndForEveryEffect)
{
    Run();
    // The idle count already stands at 30, so the next idle tick would charge an hour.
    m_game.idleTicks = 30;
    m_ship.heading = 0.0f; // north: three sectors to the quadrant's edge
    // The one value drawn for the torpedo; ExpectAllDrawn checks that the launch used it.
    cScriptedRandom random({0});
    m_ship.FireTorpedo(m_ship.heading);
    random.ExpectAllDrawn();
    // From sector (4, 4) heading north, the torpedo flies for four ticks and is lost on the fifth.
    // Only then is the held hour charged.
    Ticks(4);
    EXPECT_EQ(1u, m_game.torpedoes.size());
    EXPECT_EQ(100, m_game.hoursLeft) << "no hour while the torpedo flies";
    Tick();
    EXPECT_EQ("Torpedo Lost", LastMessage());
    EXPECT_EQ(99, m_game.hoursLeft);

    // Out of time, but an explosion is still on screen.
    m_game.hoursLeft = 0;
    // The value drawn for the explosion.
    random.Add(0);
    m_scene.SpawnExplosion(0.0f, 0.0f);
    // The explosion lasts ten ticks, and the game stays running through the first nine even with
    // no hours left.
    Ticks(9);
    EXPECT_EQ(cGameState::kRunning, m_game.GameState);
    Tick();
    EXPECT_TRUE(m_game.effects.empty());
    EXPECT_EQ(cGameState::kNoGame, m_game.GameState);
    EXPECT_EQ(std::vector<std::string>{"You have run out of time"}, m_dialogs.m_messages);
}

TEST_F(GameClockTest, TheEndIsTestedInOrderDestroyedThenTimeThenVictory)
{
    // One end-of-tick case: whether the ship is destroyed, the hours, whether a cube remains, and
    // the expected message, where an empty message means the game goes on.
    struct sCase
    {
        const char* what;
        bool destroyed;
        int hoursLeft;
        bool cubeLeft;
        const char* message; // shown in a message box; null for a victory
    } cases[] = {
        {"destroyed, out of time and no cube left", true, 0, false, "Your starship has been destroyed"},
        {"out of time with no cube left", false, 0, false, "You have run out of time"},
        {"hours below zero", false, -9, true, "You have run out of time"},
        {"no cube left", false, 1, false, nullptr},
        {"still playing", false, 1, true, ""},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a freshly generated galaxy emptied of all objects, so only the
        // case's own cube counts.
        m_game.galaxy.Generate();
        for (cQuadrant& quadrant : m_game.galaxy.quadrants)
            quadrant.objects.clear();
        if (c.cubeLeft)
            Put(0, 0, 1, 1, Cube, 0, 250);
        ShowShipAt(3 * 8 + 4, 3 * 8 + 4);
        m_game.GameState = cGameState::kRunning;
        m_game.ViewState = cGameState::kTacticalView;
        m_game.hoursLeft = c.hoursLeft;
        m_ship.RepairAll();
        if (c.destroyed) {
            // Zeroing every system makes the ship count as destroyed.
            for (int i = 0; i < cPlayerShip::kSystemCount; ++i)
                m_ship.System(i) = 0;
        }
        m_game.highScores = DefaultHighScores();
        m_dialogs.m_messages.clear();
        m_dialogs.m_calls.clear();
        Tick();
        // On a victory the end-game dialog runs, the score of 500 heads the default high score
        // table, and hiscore.dat is written.
        if (!c.message) {
            EXPECT_EQ(std::vector<std::string>{"RunEndGame"}, m_dialogs.m_calls);
            EXPECT_EQ(500, m_game.score);
            EXPECT_EQ(500, m_game.highScores.front().score);
            EXPECT_EQ(1u, m_factory.m_files.files.count("hiscore.dat"));
        } else if (*c.message) {
            EXPECT_EQ(std::vector<std::string>{c.message}, m_dialogs.m_messages);
            EXPECT_EQ(0, m_game.score);
        }
        // A victory and a message both end the game; only the empty message keeps it running.
        const bool ended = !c.message || *c.message;
        EXPECT_EQ(ended ? cGameState::kNoGame : cGameState::kRunning, m_game.GameState);
        EXPECT_EQ(ended ? cGameState::kMainMenuDue : cGameState::kTacticalView, m_game.ViewState);
    }
}

TEST_F(GameClockTest, AVictoryTellsThePlayerWhenTheHighScoresCannotBeWritten)
{
    // No object is placed, so no cube is left and the first tick is a victory.
    ShowShipAt(3 * 8 + 4, 3 * 8 + 4);
    m_game.GameState = cGameState::kRunning;
    m_game.hoursLeft = 10;
    m_game.highScores = DefaultHighScores();
    // With the file move failing, the player is told after the end-game dialog, and the table in
    // memory still holds the new score.
    SetFileMover(FailToMove);
    Tick();
    EXPECT_EQ((std::vector<std::string>{"RunEndGame", "ShowMessage"}), m_dialogs.m_calls);
    EXPECT_EQ("The high scores could not be saved to hiscore.dat", m_dialogs.m_messages.at(0));
    EXPECT_EQ(500, m_game.highScores.front().score);
}

// Once an enemy hit has destroyed the ship, a repair while the explosion
// fades does not save the game.
TEST_F(GameClockTest, ADestroyedShipStaysLost)
{
    // Each case gives an order after the ship is destroyed that would repair it.
    struct sCase
    {
        const char* what;
        void (*order)(cGameState& game);
    } cases[] = {
        {"a one-sector impulse", [](cGameState& game) { game.EngageShip(0, 1); }},
        {"a dock with repair", [](cGameState& game) { game.Dock(); }},
        {"a quiet hour", [](cGameState& game) { game.idleTicks = 40; }},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.what);
        m_game.galaxy.Quadrant(3, 3).objects.clear();
        Put(3, 3, 5, 4, Station, 0, 1);
        Run();
        m_game.shipLost = false;
        for (int i = 0; i < cPlayerShip::kSystemCount; ++i)
            m_ship.System(i) = 0;
        m_ship.engines = 1;
        m_ship.heading = 3.1415927f; // south, away from the station
        m_game.beams.push_back(sPhaserBeam());
        m_game.beams.back().fromEnemy = true;
        m_game.beams.back().damage = 1;
        m_game.beams.back().countdown = 1;
        m_dialogs.m_messages.clear();
        // The answer given to the repair question that docking asks.
        m_dialogs.m_answers = {4};
        cScriptedRandom random({3}); // the hit falls on the engines
        random.Add(0); // the explosion
        // This tick lands the 1-point enemy beam on the engines, which hold 1, so every system
        // reaches 0 and the ship explodes.
        Tick();
        random.ExpectAllDrawn();
        ASSERT_TRUE(m_ship.IsDestroyed());
        // The order repairs the ship, yet the loss is kept: once the explosion has faded, the game
        // still ends as destroyed.
        c.order(m_game);
        Tick();
        EXPECT_FALSE(m_ship.IsDestroyed()) << "repaired while the explosion fades";
        // TickUntilQuiet runs until no effect is left, and the next tick then tests for the end.
        TickUntilQuiet();
        Tick();
        EXPECT_EQ(cGameState::kNoGame, m_game.GameState);
        EXPECT_EQ("Your starship has been destroyed", m_dialogs.m_messages.back());
    }
}

TEST_F(GameClockTest, AShipDestroyedInTheTickTheLastCubeDiesLoses)
{
    // A cube of value 50 dies to the player's 100-point beam in the same tick that the enemy beam
    // destroys the ship.
    Put(3, 3, 6, 4, Cube, 0, 50);
    ShowShipAt(3 * 8 + 4, 3 * 8 + 4);
    m_game.GameState = cGameState::kRunning;
    m_game.hoursLeft = 100;
    for (int i = 0; i < cPlayerShip::kSystemCount; ++i)
        m_ship.System(i) = 0;
    m_ship.engines = 1;
    sPhaserBeam enemy;
    enemy.fromEnemy = true;
    enemy.damage = 1;
    enemy.countdown = 1;
    sPhaserBeam player = enemy;
    player.fromEnemy = false;
    player.damage = 100;
    player.targetX = 6;
    player.targetY = 4;
    m_game.beams = {enemy, player};
    // The hit on the engines, the ship's explosion, the cube's hit of 50
    // and its explosion.
    cScriptedRandom random({3, 0, 0, 0});
    Tick();
    // The cube count drops to zero, but destruction is tested before victory, so the game ends as
    // a loss and the end-game dialog never runs.
    EXPECT_EQ(1, m_game.cubesDestroyed);
    EXPECT_EQ(0, m_game.galaxy.CountType(Cube));
    TickUntilQuiet();
    EXPECT_EQ(cGameState::kNoGame, m_game.GameState);
    EXPECT_EQ(std::vector<std::string>{"Your starship has been destroyed"}, m_dialogs.m_messages);
    EXPECT_TRUE(m_dialogs.m_calls.end() ==
                std::find(m_dialogs.m_calls.begin(), m_dialogs.m_calls.end(), std::string("RunEndGame")));
}

TEST_F(GameClockTest, TheConditionTellsOfCubesInTheShownQuadrantThenOfLowEnergy)
{
    Run();
    // With 60 energy, shields of 39 give condition 4 and 40 give condition 1, and a cube in the
    // shown quadrant gives 2.
    m_ship.energy = 60;
    m_ship.shields = 39;
    Tick();
    EXPECT_EQ(4, m_ship.condition);
    m_ship.shields = 40;
    Tick();
    EXPECT_EQ(1, m_ship.condition);
    Put(3, 3, 7, 7, Cube, 0, 250);
    // Show rebuilds the view, so the new cube is in the shown quadrant.
    Show(3, 3);
    Tick();
    EXPECT_EQ(2, m_ship.condition);
}

TEST_F(GameClockTest, ANewGameBuildsTheViewBetweenTheStartQuadrantAndTheShipsSector)
{
    // The game starts with leftover state. Each part checked below must either be reset or carried
    // into the new game.
    const unsigned kSeed = 4242;
    m_game.difficulty = 102;
    m_game.playerName = "Vesna";
    m_game.cameraYaw = 200;
    m_ship.warp = 6;
    m_ship.path.push_back(sGridCell{9, 9});
    m_ship.AddMessage("old");
    m_game.hoursUsed = 77;
    m_game.cubesDestroyed = 3;
    m_game.shipLost = true;
    SeedRandom(kSeed);
    m_game.StartNewGame();

    // The same draws, in the order the rule makes them.
    cGameState expected;
    gGame = &expected;
    SeedRandom(kSeed);
    expected.galaxy.Generate();
    const sNewGameForces forces = RollNewGameForces(102);
    expected.galaxy.PlaceCubes(forces.cubes);
    expected.galaxy.PlaceStations(forces.stations);
    const int qx = Random() % 8;
    const int qy = Random() % 8;
    Random(); // the view's starfield
    const sGridCell sector = expected.ship.Arrival(qx, qy);
    gGame = &m_game;

    // The view is cleared twice and then built for the drawn start quadrant.
    EXPECT_EQ(std::vector<std::string>({"ClearScene", "ClearScene",
                                        "BuildQuadrantScene " + std::to_string(qx) + " " + std::to_string(qy)}),
              m_scene.m_calls);
    EXPECT_EQ(sector.x, m_ship.galaxyX);
    EXPECT_EQ(sector.y, m_ship.galaxyY);
    EXPECT_TRUE(m_ship.path.empty()) << "the old game's path went with it";
    // At difficulty 102 there are at least 20 cubes and 350 hours.
    EXPECT_GE(forces.cubes, 20);
    EXPECT_EQ(forces.cubes, m_game.galaxy.CountType(Cube));
    EXPECT_EQ(forces.stations, m_game.galaxy.CountType(Station));
    EXPECT_EQ(350, m_game.hoursLeft);
    ASSERT_EQ(1u, m_ship.GetLog().size());
    EXPECT_EQ("You have 350 hours to destroy " + std::to_string(forces.cubes) + " Collective cubes", LastMessage());
    // The inspector is told to show nothing.
    EXPECT_EQ(std::vector<sSectorObject*>{nullptr}, m_inspector.m_shown);
    EXPECT_EQ(cGameState::kRunning, m_game.GameState);
    // Hours used, cubes destroyed and idle ticks are all back at 0.
    EXPECT_EQ(0, m_game.hoursUsed + m_game.cubesDestroyed + m_game.idleTicks);
    EXPECT_FALSE(m_game.shipLost);
    EXPECT_EQ("Vesna", m_game.playerName);
    EXPECT_EQ(200, m_game.cameraYaw);
    EXPECT_EQ(6, m_ship.warp);
    EXPECT_EQ(0.0f, m_ship.heading);
}

TEST_F(GameClockTest, TheNewGameDialogChangesNameAndDifficultyOnlyWhenAGameStarts)
{
    m_game.playerName = "Vesna";
    m_game.difficulty = 100;
    // The dialog hands back a result, a name and a difficulty; only result 1 applies the name and
    // difficulty.
    m_dialogs.m_newGame = {2, "Other", 102};
    EXPECT_EQ(2, m_game.RunNewGameDialog());
    EXPECT_EQ("Vesna", m_game.playerName);
    EXPECT_EQ(100, m_game.difficulty);
    m_dialogs.m_newGame = {1, "Other", 102};
    EXPECT_EQ(1, m_game.RunNewGameDialog());
    EXPECT_EQ("Other", m_game.playerName);
    EXPECT_EQ(102, m_game.difficulty);
}

} // namespace
