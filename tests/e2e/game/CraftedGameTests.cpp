/*
 * Crafts saves with ParseCraftSetting and CraftSavedGame, then loads them with the game's own
 * loader into the rules fixture's game, and checks what the runs under Wine rely on. The fixture's
 * memory factory (m_factory.m_files) holds the one slot the crafter writes and the loader reads.
 * Each case crafts before it loads, and the crafter must hand gGame back as m_game so that ticks
 * and torpedoes act on the loaded game. The cases cover a won game, every Status value, the
 * clock's condition, whole-degree headings and refused settings.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/e2e/game/CraftedGame.h"
#include "tests/game/support/RulesFixture.h"

// The crafted saves loaded by the game's own loader into the rules: what the
// runs under Wine assume of them must hold here first.
namespace {

// Every craft overwrites this one slot, so each case loads only what its own CraftAndLoad just
// wrote.
const char kSlot[] = "game04.crv";

class CraftedGameTest : public cRulesFixture
{
protected:
    // Crafts the game the arguments set and loads it into the fixture's game.
    void CraftAndLoad(const std::vector<std::string>& arguments)
    {
        tCraftSettings settings;
        std::string error;
        for (const std::string& argument : arguments)
            ASSERT_TRUE(ParseCraftSetting(argument, settings, error)) << error;
        ASSERT_TRUE(CraftSavedGame(settings, kSlot, error)) << error;
        ASSERT_EQ(&m_game, gGame) << "the crafter left gGame as it found it";
        ASSERT_TRUE(m_game.LoadGame(kSlot));
    }

    bool Ended() const
    {
        // The fake dialogs record a RunEndGame call when the game ends; the cases clear that
        // record first, so an earlier case's end does not count.
        return std::count(m_dialogs.m_calls.begin(), m_dialogs.m_calls.end(), "RunEndGame") != 0;
    }
};

TEST_F(CraftedGameTest, AWonGameIsWonByOneTorpedoAtItsHeading)
{
    struct sCase
    {
        std::vector<std::string> arguments;
        // Game hours that pass before the shot, with the cube's turns.
        int hoursWaited;
    };
    const sCase cases[] = {
        {{"won=1"}, 0},
        {{"won=1", "seed=77", "difficulty=102", "strength=200"}, 0},
        // A ship on the quadrant's top row steps down a row to make room.
        {{"won=1", "seed=5", "quadrant=0,7", "sector=7,0", "torpedoes=1"}, 0},
        {{"won=1", "seed=9", "hoursused=12", "difficulty=101", "name=Ilse"}, 0},
        {{"won=1", "seed=21"}, 6},
        {{"won=1", "seed=22"}, 6},
    };
    for (const sCase& test : cases) {
        SCOPED_TRACE(test.arguments.front() + " ... " + test.arguments.back());
        // A name left from an earlier load must be replaced: without a name= setting the save has
        // no NAME record, and the loaded name must then be empty.
        m_game.playerName = "Left over";
        m_dialogs.m_calls.clear();
        CraftAndLoad(test.arguments);
        EXPECT_EQ(test.arguments.back() == "name=Ilse" ? "Ilse" : "", m_game.playerName);
        EXPECT_EQ(0.0f, m_ship.heading);
        EXPECT_EQ(100, m_ship.torpedoTubes);
        ASSERT_EQ(1, m_game.galaxy.CountType(Cube));
        ASSERT_EQ(1, m_game.galaxy.Quadrant(m_ship.galaxyX / 8, m_ship.galaxyY / 8).CountType(Cube));
        // Each pass runs 32 ticks, more than the cube's 31-tick firing interval, so six passes
        // give the cube several shots at the shields.
        for (int hour = 0; hour < test.hoursWaited; ++hour) {
            Ticks(32);
            TickUntilQuiet();
        }
        if (test.hoursWaited > 0) {
            // The shields start at 500, so any drop means the cube fired and the shields, not the
            // tubes, took it.
            EXPECT_LT(m_ship.shields, 500) << "the cube fired meanwhile";
        }
        EXPECT_EQ(100, m_ship.torpedoTubes) << "the shields took the cube's fire";
        EXPECT_EQ(1, m_game.galaxy.CountType(Cube));
        const int hoursUsed = m_game.hoursUsed;

        const int torpedoes = m_ship.torpedoes;
        // At heading 0 the torpedo's first step lands in the sector right above the ship, where
        // the one cube stands.
        m_ship.FireTorpedo(m_ship.heading);
        EXPECT_EQ(torpedoes - 1, m_ship.torpedoes);
        // 40 ticks bound the torpedo's flight and the game's end; the loop stops as soon as the
        // end dialog has run.
        for (int i = 0; i < 40 && !Ended(); ++i)
            Tick();
        ASSERT_TRUE(Ended());
        EXPECT_EQ(1, m_game.cubesDestroyed);
        // The score counts the hours used until the end: the end-of-game
        // dialog shows both.
        EXPECT_EQ(WonGameScore(m_game.difficulty, m_game.hoursUsed, m_game.planetsAssimilated,
                               m_game.worldsStruck, m_game.starbaseAttacks),
                  m_game.score);
        // Only a shot taken at once must end within the current hour; waiting has already used
        // hours.
        if (test.hoursWaited == 0) {
            EXPECT_EQ(hoursUsed, m_game.hoursUsed) << "a shot at once ends the game within its hour";
        }
        EXPECT_EQ(cGameState::kNoGame, m_game.GameState);
        // The message after << is built only on failure, when the list is not empty, so front() is
        // never called on an empty list.
        EXPECT_TRUE(m_dialogs.m_messages.empty()) << m_dialogs.m_messages.front();
    }
}

TEST_F(CraftedGameTest, EveryStatusValueLoadsAsSet)
{
    // systems=55 sets all seven systems, and the single keys map, computer and phasers override
    // it.
    CraftAndLoad({"seed=3", "difficulty=101", "name=Vesna Kirov", "label=Status", "quadrant=2,5", "sector=6,1",
                  "heading=123", "yaw=45", "hours=321", "energy=876", "shields=234", "shieldsup=1",
                  "torpedoes=7", "systems=55", "map=0", "computer=0", "phasers=91", "cubes=3", "destroyed=4",
                  "assimilated=1", "struck=2", "attacks=3", "hoursused=129", "score=17"});
    EXPECT_EQ(101, m_game.difficulty);
    EXPECT_EQ("Vesna Kirov", m_game.playerName);
    // Quadrant 2 and sector 6 give galaxyX 2 x 8 + 6 = 22; quadrant 5 and sector 1 give galaxyY
    // 41.
    EXPECT_EQ(2 * 8 + 6, m_ship.galaxyX);
    EXPECT_EQ(5 * 8 + 1, m_ship.galaxyY);
    EXPECT_EQ(2, m_game.shownQuadrantX);
    EXPECT_EQ(5, m_game.shownQuadrantY);
    EXPECT_EQ(45, m_game.cameraYaw);
    EXPECT_EQ(321, m_game.hoursLeft);
    EXPECT_EQ(876, m_ship.energy);
    EXPECT_EQ(234, m_ship.shields);
    EXPECT_TRUE(m_ship.shieldsUp);
    EXPECT_EQ(7, m_ship.torpedoes);
    // Systems in field order: shieldgen, sensors, map, engines, phasers, tubes, computer.
    const int systems[cPlayerShip::kSystemCount] = {55, 55, 0, 55, 91, 55, 0};
    for (int i = 0; i < cPlayerShip::kSystemCount; ++i)
        EXPECT_EQ(systems[i], m_ship.System(i)) << "system " << i;
    EXPECT_EQ(3, m_game.galaxy.CountType(Cube));
    EXPECT_EQ(4, m_game.cubesDestroyed);
    EXPECT_EQ(1, m_game.planetsAssimilated);
    EXPECT_EQ(2, m_game.worldsStruck);
    EXPECT_EQ(3, m_game.starbaseAttacks);
    EXPECT_EQ(129, m_game.hoursUsed);
    EXPECT_EQ(17, m_game.score);

    const std::string described = DescribeGame(m_game);
    for (const char* line : {"quadrant=2,5\n", "sector=6,1\n", "heading=123\n", "map=0\n", "computer=0\n",
                             "cubes=3\n", "name=Vesna Kirov\n"})
        EXPECT_NE(std::string::npos, described.find(line)) << line << " in\n" << described;
    // 750 - 129 - 50 x (1 + 2 x (2 + 3)) is below the score's floor.
    EXPECT_NE(std::string::npos, described.find("wonscore=100\n")) << described;
}

// The Status panel shows the clock's condition from the first tick on.
TEST_F(CraftedGameTest, TheSavedConditionIsTheClocks)
{
    struct sCase
    {
        std::vector<std::string> arguments;
        int condition;
    };
    // won=1 leaves a cube in the ship's quadrant, so the condition is 2. Without cubes, 60 + 39 =
    // 99 is below 100 and gives 4, while 60 + 40 = 100 gives 1.
    const sCase cases[] = {
        {{"won=1"}, 2},
        {{"cubes=0"}, 1},
        {{"cubes=0", "energy=60", "shields=39"}, 4},
        {{"cubes=0", "energy=60", "shields=40"}, 1},
    };
    for (const sCase& test : cases) {
        SCOPED_TRACE(test.arguments.back());
        CraftAndLoad(test.arguments);
        EXPECT_EQ(test.condition, m_ship.condition);
        // One tick of the clock must keep the condition that was saved.
        Tick();
        EXPECT_EQ(test.condition, m_ship.condition);
    }
}

// The bridge shows whole degrees truncated: the heading set is the one shown.
TEST_F(CraftedGameTest, HeadingsReadBackAsTheirWholeDegrees)
{
    // A negative heading is stored half a degree further out, so -1 is saved as -1.5 degrees and
    // truncates back to -1.
    for (int degrees : {1, 45, 90, 180, 270, 359, -1, -90}) {
        CraftAndLoad({"heading=" + std::to_string(degrees)});
        const std::string described = DescribeGame(m_game);
        EXPECT_NE(std::string::npos, described.find("heading=" + std::to_string(degrees) + "\n")) << described;
    }
}

TEST_F(CraftedGameTest, SettingsOutsideTheGameAreRefused)
{
    // In order: unknown key, no '=', above 999, trailing text, empty value, quadrant above 7, no
    // comma, difficulty below 100, strength below 1, heading above 359.
    for (const char* argument : {"colour=3", "energy", "energy=1000", "energy=12x", "energy=", "quadrant=8,1",
                                 "quadrant=3", "difficulty=99", "strength=0", "heading=360"}) {
        tCraftSettings settings;
        std::string error;
        EXPECT_FALSE(ParseCraftSetting(argument, settings, error)) << argument;
        EXPECT_FALSE(error.empty()) << argument;
        // A refused argument adds nothing to the settings.
        EXPECT_TRUE(settings.empty()) << argument;
    }
    // Settings the game cannot meet together.
    for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
             {"cubes=99"}, {"won=1", "heading=0"}, {"won=1", "cubes=1"}}) {
        // cubes=99 asks for more cubes than the new game holds, and won=1 refuses a heading or a
        // cube count of its own; each error names the cubes.
        tCraftSettings settings;
        std::string error;
        for (const std::string& argument : arguments)
            ASSERT_TRUE(ParseCraftSetting(argument, settings, error));
        EXPECT_FALSE(CraftSavedGame(settings, kSlot, error)) << arguments.back();
        EXPECT_NE(std::string::npos, error.find("cubes")) << error;
        // A failed craft writes no file to the slot.
        EXPECT_EQ(0u, m_factory.m_files.files.count(kSlot));
    }
}

} // namespace
