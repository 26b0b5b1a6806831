/*
 * Tests cPlayerShip on the fixture's ship: its repaired start, system indexing, repair hours,
 * damage through shields, repair ticks, move costs, the message log, path stepping and torpedo
 * firing. Random damage is driven by cScriptedRandom with listed values, and launches go through a
 * recording cITorpedoLauncher set on the game.
 */
#include <gtest/gtest.h>

#include "tests/game/support/GameFixture.h"
#include "tests/game/support/ScriptedRandom.h"

namespace {

class PlayerShipTest : public cGameFixture
{
protected:
    // Writes the values to System(0), System(1) and so on; a shorter list leaves the later systems
    // as they were.
    void SetSystems(std::initializer_list<int> values)
    {
        int i = 0;
        for (int value : values)
            m_ship.System(i++) = value;
    }

    std::vector<int> Systems() const
    {
        std::vector<int> values;
        for (int i = 0; i < cPlayerShip::kSystemCount; ++i)
            values.push_back(m_ship.System(i));
        return values;
    }
};

TEST_F(PlayerShipTest, StartsResuppliedAndRepaired)
{
    const cPlayerShip ship;
    EXPECT_EQ(PlayerShip, ship.header.type);
    EXPECT_EQ(0, ship.header.x + ship.header.y + ship.header.subtype + ship.header.value);
    EXPECT_EQ(0, ship.warp);
    EXPECT_EQ(0.0f, ship.heading);
    EXPECT_EQ(999, ship.energy);
    EXPECT_EQ(0, ship.shields);
    EXPECT_EQ(10, ship.torpedoes);
    EXPECT_FALSE(ship.shieldsUp);
    EXPECT_EQ(1, ship.condition);
    EXPECT_EQ(0, ship.galaxyX + ship.galaxyY + ship.repairIndex);
    for (int i = 0; i < cPlayerShip::kSystemCount; ++i)
        EXPECT_EQ(100, ship.System(i));
    EXPECT_TRUE(ship.path.empty());
    EXPECT_TRUE(ship.log.empty());
    EXPECT_FALSE(ship.IsDestroyed());
}

TEST_F(PlayerShipTest, SystemsAreIndexedInFieldOrder)
{
    SetSystems({1, 2, 3, 4, 5, 6, 7});
    EXPECT_EQ(1, m_ship.shieldGenerator);
    EXPECT_EQ(2, m_ship.sensors);
    EXPECT_EQ(3, m_ship.galaxyMap);
    EXPECT_EQ(4, m_ship.engines);
    EXPECT_EQ(5, m_ship.phasers);
    EXPECT_EQ(6, m_ship.torpedoTubes);
    EXPECT_EQ(7, m_ship.computer);
}

TEST_F(PlayerShipTest, RepairHoursAndDestructionFollowTheSystems)
{
    SetSystems({100, 100, 100, 100, 100, 100, 85});
    // The expectations fit one hour per whole ten points missing in each system: 85 gives 1, 90
    // and 85 give 2, 95 gives 0, and seven systems at 0 give 70.
    EXPECT_EQ(1, m_ship.RepairHours());
    SetSystems({90, 100, 100, 100, 100, 85, 100});
    EXPECT_EQ(2, m_ship.RepairHours());
    SetSystems({100, 100, 100, 95, 100, 100, 100});
    EXPECT_EQ(0, m_ship.RepairHours());
    SetSystems({0, 0, 0, 0, 0, 0, 1});
    // One system still working keeps the ship alive; only all seven at 0 destroy it.
    EXPECT_FALSE(m_ship.IsDestroyed());
    SetSystems({0, 0, 0, 0, 0, 0, 0});
    EXPECT_TRUE(m_ship.IsDestroyed());
    EXPECT_EQ(70, m_ship.RepairHours());
}

TEST_F(PlayerShipTest, RaisedShieldsAbsorbDamageScaledByTheGenerator)
{
    struct sCase
    {
        int generator, shields, points, shieldsAfter;
    } cases[] = {
        {100, 500, 300, 200}, // absorbed whole
        {50, 100, 40, 20},    // absorb 50; 40 points cost 80 shield points
        {50, 100, 49, 2},
    };
    for (const sCase& c : cases) {
        m_ship.RepairAll();
        // The shield cost is the points times 100 over the generator: at 50, 49 points take 98 of
        // the 100.
        m_ship.shieldGenerator = c.generator;
        m_ship.shields = c.shields;
        m_ship.shieldsUp = true;
        // An empty script, because damage that is fully absorbed should need no draws.
        cScriptedRandom none({});
        m_ship.TakeDamage(c.points);
        EXPECT_EQ(c.shieldsAfter, m_ship.shields) << c.points;
    }
}

TEST_F(PlayerShipTest, DamageBeyondTheShieldsFallsOnRandomSystems)
{
    m_ship.shields = 500;
    m_ship.shieldsUp = true;
    m_ship.computer = 0;
    cScriptedRandom random({});
    // 600 points: 500 absorbed, 100 rolled; the 14 on the computer (at 0)
    // are spent all the same.
    for (int i = 0; i < 100; ++i)
        random.Add(i % 7);
    m_ship.TakeDamage(600);
    EXPECT_EQ(0, m_ship.shields);
    EXPECT_EQ((std::vector<int>{85, 85, 86, 86, 86, 86, 0}), Systems());
}

TEST_F(PlayerShipTest, LoweredShieldsOrADeadGeneratorAbsorbNothing)
{
    // The first hit's two points land on system 3; the second hit's draw of 10 lands there again
    // as 10 % 7, leaving 97. The generator's 0 is set by hand.
    cScriptedRandom random({3, 3, 10});
    m_ship.shields = 500;
    m_ship.TakeDamage(2);
    m_ship.shieldsUp = true;
    m_ship.shieldGenerator = 0;
    m_ship.TakeDamage(1);
    EXPECT_EQ(500, m_ship.shields);
    EXPECT_EQ((std::vector<int>{0, 100, 100, 97, 100, 100, 100}), Systems());
}

TEST_F(PlayerShipTest, RepairsFollowTheRepairOrderFromTheNextPosition)
{
    SetSystems({90, 90, 90, 90, 90, 90, 90});
    // Order: computer, galaxy map, phasers, torpedo tubes, shield generator,
    // sensors, engines; the first tick starts at position 1.
    const int expectedSystem[7] = {2, 4, 5, 0, 1, 3, 6};
    for (int tick = 0; tick < 7; ++tick) {
        m_ship.RepairTick();
        EXPECT_EQ(91, m_ship.System(expectedSystem[tick])) << tick;
        // repairIndex ends each tick one place further on, wrapping at 7.
        EXPECT_EQ((tick + 1) % 7, m_ship.repairIndex);
    }
    EXPECT_EQ((std::vector<int>{91, 91, 91, 91, 91, 91, 91}), Systems());

    // Only the engines damaged: each tick finds them, and the index still
    // moves by one.
    m_ship.RepairAll();
    m_ship.engines = 50;
    m_ship.RepairTick();
    m_ship.RepairTick();
    // Each tick adds one point to the first damaged system found from the current position, here
    // the engines both times.
    EXPECT_EQ(52, m_ship.engines);
    EXPECT_EQ(2, m_ship.repairIndex);
}

TEST_F(PlayerShipTest, MoveCostsFollowTheTablesAndTheEngines)
{
    struct sCase
    {
        int engines, quadrants, sectors, cost;
    } cases[] = {
        {100, 1, 0, 10}, {100, 9, 0, 56},  {100, 0, 2, 10},  {100, 0, 9, 29}, {100, 3, 0, 28},
        {100, 0, 1, 0},  {0, 0, 1, 0},     {50, 1, 0, 20},   {30, 0, 3, 46},  {100, 12, 0, 62},
        {100, 0, 12, 32}, {100, 2, 2, 30}, {0, 1, 0, 1000},  {0, 0, 2, 1000},
    };
    // A one-sector move is free even with dead engines, while any longer move at 0 costs 1000; at
    // 50 the one-quadrant cost doubles from 10 to 20.
    for (const sCase& c : cases) {
        m_ship.engines = c.engines;
        EXPECT_EQ(c.cost, m_ship.MoveCost(c.quadrants, c.sectors))
            << c.engines << " " << c.quadrants << " " << c.sectors;
    }
}

TEST_F(PlayerShipTest, TheLogKeepsTenMessagesNewestFirst)
{
    for (int i = 1; i <= 11; ++i)
        m_ship.AddMessage(std::to_string(i).c_str());
    ASSERT_EQ(10u, m_ship.GetLog().size());
    EXPECT_EQ("11", m_ship.GetLog().front());
    EXPECT_EQ("2", m_ship.GetLog().back());

    m_ship.repairIndex = 4;
    m_ship.ClearLog();
    EXPECT_TRUE(m_ship.GetLog().empty());
    // ClearLog also resets repairIndex, so the repair position goes back to 0 along with the log.
    EXPECT_EQ(0, m_ship.repairIndex);
}

TEST_F(PlayerShipTest, StepPathWalksThePathOneCellAtATime)
{
    m_ship.path = {{3, 4}, {5, 6}};
    // Each step takes the front cell as the galaxy position; once the path is empty, StepPath
    // returns false and the position stays.
    EXPECT_TRUE(m_ship.StepPath());
    EXPECT_EQ(3, m_ship.galaxyX);
    EXPECT_EQ(4, m_ship.galaxyY);
    EXPECT_TRUE(m_ship.StepPath());
    EXPECT_EQ(5, m_ship.galaxyX);
    EXPECT_FALSE(m_ship.StepPath());
    EXPECT_EQ(5, m_ship.galaxyX);
    EXPECT_EQ(6, m_ship.galaxyY);

    m_ship.path = {{1, 1}};
    m_ship.ClearPath();
    EXPECT_FALSE(m_ship.StepPath());
}

class cRecordingLauncher : public cITorpedoLauncher
{
public:
    bool LaunchTorpedo(float x, float y, float heading) override
    {
        ++m_launches;
        m_x = x;
        m_y = y;
        m_heading = heading;
        // The return value decides whether the ship spends a torpedo.
        return m_answer;
    }

    bool m_answer = true;
    int m_launches = 0;
    float m_x = 0, m_y = 0, m_heading = 0;
};

TEST_F(PlayerShipTest, FiringSpendsATorpedoWhenTheLauncherAnswersTrue)
{
    cRecordingLauncher launcher;
    m_game.torpedoLauncher = &launcher;
    PlaceShip(17, 42);
    m_ship.torpedoes = 2;
    m_ship.FireTorpedo(1.25f);
    EXPECT_EQ(1, launcher.m_launches);
    EXPECT_EQ(17.0f, launcher.m_x);
    EXPECT_EQ(42.0f, launcher.m_y);
    EXPECT_EQ(1.25f, launcher.m_heading);
    EXPECT_EQ(1, m_ship.torpedoes);

    launcher.m_answer = false; // a beam is being drawn
    m_ship.FireTorpedo(0.0f);
    EXPECT_EQ(1, m_ship.torpedoes);

    m_ship.torpedoes = -3;
    // A negative count is clamped to 0, and no launch is tried.
    m_ship.FireTorpedo(0.0f);
    EXPECT_EQ(0, m_ship.torpedoes);
    EXPECT_EQ(2, launcher.m_launches) << "no torpedo, no launch";
}

} // namespace
