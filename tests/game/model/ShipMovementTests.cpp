/*
 * Drives the player ship's movement through a game fixture and checks the path it records, the
 * energy and hours it charges and the repair ticks it runs. Move takes a count of quadrants of
 * warp and a count of sectors of impulse and fills the ship's path. StepPath then walks that path,
 * so each test checks the path first and walks it only where the final position matters. Scripted
 * random values decide the sectors and quadrants the game picks on arrival. TraceCourse and
 * PlotCourse are checked on the same grid of eight by eight quadrants of eight by eight sectors.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/game/support/GameFixture.h"
#include "tests/game/support/ScriptedRandom.h"

namespace {

// Heading 0 moves the ship towards decreasing y; this quarter turn moves it towards increasing x.
const float kEast = 1.5707964f;
const float kNorth = 0.0f; // towards decreasing y

class ShipMovementTest : public cGameFixture
{
protected:
    // Every test starts with 100 hours, so the hours a move charges read straight off the
    // difference.
    ShipMovementTest() { m_game.hoursLeft = 100; }

    // Copies the ship's path into a vector so the tests can index it.
    std::vector<sGridCell> Path() const { return std::vector<sGridCell>(m_ship.path.begin(), m_ship.path.end()); }

    void ExpectPath(std::initializer_list<sGridCell> expected)
    {
        const std::vector<sGridCell> path = Path();
        // ASSERT stops the check on a size mismatch, so the indexing below never runs past the
        // path.
        ASSERT_EQ(expected.size(), path.size());
        size_t i = 0;
        for (const sGridCell& cell : expected) {
            EXPECT_EQ(cell.x, path[i].x) << "cell " << i;
            EXPECT_EQ(cell.y, path[i].y) << "cell " << i;
            ++i;
        }
    }

    // Walks the path as the game clock does.
    void Arrive()
    {
        // StepPath answers false once nothing is left to walk, so the empty loop leaves the ship
        // on the path's last cell.
        while (m_ship.StepPath()) {
        }
    }
};

TEST_F(ShipMovementTest, ImpulseEntersEachSectorAndChargesItsCostAndHours)
{
    PlaceShip(17, 20); // quadrant (2, 2), sector (1, 4)
    m_ship.heading = kEast;
    m_ship.shields = 990;
    m_ship.engines = 90;
    // No values are scripted, since this move stays inside its quadrant.
    cScriptedRandom none({});
    // Three sectors east, each an hour: 100 hours drop to 97, and one repair tick per hour runs
    // three times.
    m_ship.Move(0, 3);
    // The destination closes the path once more.
    ExpectPath({{18, 20}, {19, 20}, {20, 20}, {20, 20}});
    EXPECT_EQ(999 - 15, m_ship.energy); // 14 x 100 / 90
    EXPECT_EQ(984, m_ship.shields) << "shields never hold more than the energy";
    EXPECT_EQ(97, m_game.hoursLeft);
    EXPECT_EQ(3, m_ship.repairIndex);
    EXPECT_EQ(93, m_ship.engines) << "three repair ticks";
    Arrive();
    EXPECT_EQ(20, m_ship.galaxyX);
    EXPECT_EQ(20, m_ship.galaxyY);
}

TEST_F(ShipMovementTest, TheShipStopsInFrontOfAnObject)
{
    PlaceShip(17, 20);
    m_ship.heading = kEast;
    Put(2, 2, 3, 4, Planet, DeadWorld);
    // The planet at sector (3, 4) is two sectors east; the ship enters (2, 4), stops there, and
    // the path repeats that cell as the destination.
    m_ship.Move(0, 5);
    ExpectPath({{18, 20}, {18, 20}});
    EXPECT_EQ(999 - 10, m_ship.energy) << "charged for the two sectors entered";
    EXPECT_EQ(98, m_game.hoursLeft);
}

TEST_F(ShipMovementTest, AnObjectOnTheFirstSectorCostsAnHourAndNoEnergy)
{
    PlaceShip(17, 20);
    m_ship.heading = kEast;
    m_ship.computer = 50;
    Put(2, 2, 2, 4, Cube, 0, 250);
    // The cube sits right in front, at sector (2, 4), so the path holds only the start cell, yet
    // an hour passes and one repair tick raises the computer from 50 to 51.
    m_ship.Move(0, 4);
    ExpectPath({{17, 20}});
    EXPECT_EQ(999, m_ship.energy);
    EXPECT_EQ(99, m_game.hoursLeft);
    EXPECT_EQ(1, m_ship.repairIndex);
    EXPECT_EQ(51, m_ship.computer) << "one repair tick";
}

TEST_F(ShipMovementTest, CrossingTheQuadrantEdgeEndsOnAnEmptySectorNextDoor)
{
    PlaceShip(22, 20); // quadrant (2, 2), sector (6, 4)
    m_ship.heading = kEast;
    Put(3, 2, 5, 1, Star, YellowSun);
    cScriptedRandom random({5, 1, 0, 6}); // (5, 1) is taken: (0, 6)
    // The first sector east, (7, 4), is still in quadrant (2, 2); the next crosses into (3, 2),
    // where the move ends on a drawn sector, so only two sectors are charged: 10 energy and 2
    // hours.
    m_ship.Move(0, 5);
    ExpectPath({{23, 20}, {24, 22}});
    EXPECT_EQ(999 - 10, m_ship.energy);
    EXPECT_EQ(98, m_game.hoursLeft);
}

TEST_F(ShipMovementTest, TheGalaxyWrapsAtItsEdges)
{
    PlaceShip(63, 5);
    m_ship.heading = kEast;
    cScriptedRandom random({2, 3});
    // From x 63 one sector east wraps to quadrant column 0, and the draw (2, 3) places the ship at
    // galaxy (2, 3) after one hour.
    m_ship.Move(0, 2);
    ExpectPath({{2, 3}});
    EXPECT_EQ(99, m_game.hoursLeft);

    // Warp north from quadrant row 0 reaches row 7, then row 6.
    PlaceShip(8 * 4 + 1, 2);
    m_ship.heading = kNorth;
    random.Add({7, 7});
    m_ship.Move(2, 0);
    // Two quadrants north of row 0 reach row 6; the draw (7, 7) gives sector (7, 7) of quadrant
    // (4, 6).
    ExpectPath({{8 * 4 + 7, 8 * 6 + 7}});
}

// Just west of column 0 the position wraps to a value that rounds up to 64
// itself; the ship still lands in the galaxy's last column of quadrants.
TEST_F(ShipMovementTest, AWrapThatRoundsToTheEdgeStaysInTheGalaxy)
{
    PlaceShip(0, 20);
    m_ship.heading = 5.75958538f; // one unit of travel: (-0.500001, -0.866025)
    cScriptedRandom random({3, 4});
    m_ship.Move(0, 1);
    // x wraps from -0.5 to 63.5, which rounds to 64, yet the ship arrives in quadrant column 7 at
    // the drawn sector (3, 4); y 19.13 rounds to 19 and keeps quadrant row 2.
    ExpectPath({{8 * 7 + 3, 8 * 2 + 4}});
    EXPECT_EQ(99, m_game.hoursLeft);
}

TEST_F(ShipMovementTest, ABlackHoleThrowsTheShipIntoAnotherQuadrant)
{
    PlaceShip(17, 20);
    m_ship.heading = kEast;
    Put(2, 2, 3, 4, Star, BlackHole);
    cScriptedRandom random({2, 2, 5, 6, // the starting quadrant is drawn again
                            3, 3});      // the sector in quadrant (5, 6)
    m_ship.Move(0, 6);
    ASSERT_FALSE(m_ship.GetLog().empty());
    // The log counts quadrants from one, so quadrant (5, 6) reads 6, 7.
    EXPECT_EQ("Ship entered black hole, reemerged in quadrant 6, 7", m_ship.GetLog().front());
    // The ship enters (18, 20), meets the hole at (19, 20) and lands at 5 * 8 + 3, 6 * 8 + 3.
    ExpectPath({{18, 20}, {43, 51}});
    EXPECT_EQ(999 - 10, m_ship.energy);
    EXPECT_EQ(98, m_game.hoursLeft);
}

TEST_F(ShipMovementTest, WarpChargesTenHoursAQuadrantAndArrivesInOneStep)
{
    PlaceShip(8 * 4 + 6, 8 * 4 + 6);
    m_ship.heading = kNorth;
    m_ship.shieldGenerator = 60;
    cScriptedRandom random({2, 3});
    // Three quadrants north from row 4 reach row 1, and the draw (2, 3) gives (34, 11); at ten
    // hours a quadrant, 100 hours drop to 70.
    m_ship.Move(3, 0);
    ExpectPath({{34, 11}});
    EXPECT_EQ(999 - 28, m_ship.energy);
    EXPECT_EQ(70, m_game.hoursLeft);
    EXPECT_EQ(2, m_ship.repairIndex); // 30 ticks
    EXPECT_EQ(90, m_ship.shieldGenerator) << "every tick finds the one damaged system";
    Arrive();
    EXPECT_EQ(34, m_ship.galaxyX);
    EXPECT_EQ(11, m_ship.galaxyY);
}

TEST_F(ShipMovementTest, AWarpArrivalInAFullQuadrantTakesTheLastDraw)
{
    PlaceShip(0, 0);
    m_ship.heading = kEast;
    // Fills all 64 sectors of quadrant (1, 0), the quadrant east of the ship.
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 8; ++y)
            Put(1, 0, x, y, Planet, DeadWorld);
    }
    cScriptedRandom random({});
    // Every draw before the last lands on an occupied sector; the last, (4, 5), is taken although
    // it is occupied too, so the search ends after kArrivalDraws tries.
    for (int i = 0; i < cPlayerShip::kArrivalDraws - 1; ++i)
        random.Add({0, 0});
    random.Add({4, 5});
    m_ship.Move(1, 0);
    ExpectPath({{12, 5}});
}

TEST_F(ShipMovementTest, AMoveTheShipCannotPayForChangesNothing)
{
    PlaceShip(17, 20);
    // A path left from before shows whether a refused move touches it.
    m_ship.path = {{1, 1}};
    m_ship.engines = 0;
    cScriptedRandom none({});
    // With engines at 0, neither a warp nor a two-sector impulse goes; with engines at 100, 27
    // energy falls short of the 28 that a three-quadrant warp costs.
    m_ship.Move(1, 0);
    m_ship.Move(0, 2);
    m_ship.engines = 100;
    m_ship.energy = 27;
    m_ship.Move(3, 0);
    ExpectPath({{1, 1}});
    EXPECT_EQ(27, m_ship.energy);
    EXPECT_EQ(100, m_game.hoursLeft);

    // One sector of impulse is free, even with dead engines.
    m_ship.engines = 0;
    m_ship.energy = 0;
    m_ship.heading = kEast;
    // A single sector needs neither energy nor engines; the path holds that sector and its repeat.
    m_ship.Move(0, 1);
    ExpectPath({{18, 20}, {18, 20}});
}

TEST_F(ShipMovementTest, TraceCourseSetsTheWarpToTheTarget)
{
    PlaceShip(8 * 3 + 1, 8 * 6 + 1); // sector (1, 1)
    m_ship.heading = kEast;
    const int target[2] = {5, 1};
    // The target lies four sectors east on the heading's ray inside quadrant (3, 6), so the warp
    // is set to 4.
    EXPECT_TRUE(m_ship.TraceCourse(target));
    EXPECT_EQ(4, m_ship.warp);
    const int offTheRay[2] = {5, 2};
    EXPECT_FALSE(m_ship.TraceCourse(offTheRay)) << "the ray leaves the quadrant";

    // The target may hold an object, a sector on the way may not.
    Put(3, 6, 5, 1, Planet, Inhabited, Friendly);
    EXPECT_TRUE(m_ship.TraceCourse(target));
    // A station at sector (3, 1) lies between the ship and the target; the failed trace keeps the
    // warp it had.
    Put(3, 6, 3, 1, Station, 0, 1);
    m_ship.warp = 7;
    EXPECT_FALSE(m_ship.TraceCourse(target));
    EXPECT_EQ(7, m_ship.warp);
}

TEST_F(ShipMovementTest, PlotCourseAimsAtTheTargetAndMovesStopInFrontOfIt)
{
    PlaceShip(8 * 3 + 1, 8 * 6 + 1);
    Put(3, 6, 5, 1, Planet, Inhabited, Friendly);
    const int target[2] = {5, 1};
    ASSERT_TRUE(m_ship.PlotCourse(target));
    EXPECT_NEAR(kEast, m_ship.heading, 1e-6);
    EXPECT_EQ(4, m_ship.warp);
    m_ship.Move(0, m_ship.warp);
    Arrive();
    EXPECT_EQ(8 * 3 + 4, m_ship.galaxyX);
    EXPECT_EQ(8 * 6 + 1, m_ship.galaxyY);
}

// Around an obstacle the computer takes the smallest offset from the bearing
// that clears, trying the larger heading first.
TEST_F(ShipMovementTest, PlotCourseFindsTheNearestClearHeading)
{
    PlaceShip(1, 1);
    const int target[2] = {3, 7};
    // The bearing is atan2 of the x offset and the negated y offset, to match heading 0 pointing
    // to decreasing y: the target is 2 east and 6 south.
    const float bearing = std::atan2(2.0f, -6.0f);
    m_ship.heading = bearing;
    ASSERT_TRUE(m_ship.TraceCourse(target)) << "the straight course is clear";
    // At y 5 the straight course passes x 2.33, which rounds into this star's sector.
    Put(0, 0, 2, 5, Star, RedGiant);
    ASSERT_FALSE(m_ship.TraceCourse(target));

    ASSERT_TRUE(m_ship.PlotCourse(target));
    const float step = 0.012271836f;
    // Offsets 0 to 5 fail both ways and +6 fails, so the first clear heading is six steps below
    // the bearing.
    EXPECT_NEAR(bearing - 6 * step, m_ship.heading, 1e-5);
    EXPECT_EQ(6, m_ship.warp);
    for (int j = 0; j < 6; ++j) {
        for (float heading : {bearing + j * step, bearing - j * step}) {
            m_ship.heading = heading;
            EXPECT_FALSE(m_ship.TraceCourse(target)) << "offset " << j;
        }
    }
    m_ship.heading = bearing + 6 * step;
    EXPECT_FALSE(m_ship.TraceCourse(target)) << "the larger heading is tried first";
}

TEST_F(ShipMovementTest, ABlockedCourseKeepsTheHeading)
{
    PlaceShip(1, 1);
    // With the planet at (3, 1) between ship and target, no tried heading clears, and a failed
    // plot leaves heading and warp as they were.
    Put(0, 0, 3, 1, Planet, GasGiant);
    m_ship.heading = 2.5f;
    m_ship.warp = 6;
    const int target[2] = {5, 1};
    EXPECT_FALSE(m_ship.PlotCourse(target));
    EXPECT_EQ(2.5f, m_ship.heading);
    EXPECT_EQ(6, m_ship.warp);
}

} // namespace
