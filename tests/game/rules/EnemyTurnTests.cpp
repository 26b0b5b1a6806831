/*
 * Drives cGameState::MoveEnemies in the shown quadrant (4, 1) and checks what a cube does with its
 * scripted roll. It can fire at the ship, assimilate a neighbouring inhabited planet, or search
 * for a path to one and walk it. cScriptedRandom hands out the rolls in the order the cubes draw
 * them, so each list of values fixes the outcome. A fired beam waits in m_game.beams with a
 * countdown and only does damage when ticks run that countdown out.
 */
#include <gtest/gtest.h>

#include "tests/game/support/RulesFixture.h"
#include "tests/game/support/ScriptedRandom.h"

namespace {

// Roll values that steer a cube: kFire makes it shoot at the ship, and kAct makes it act on
// planets instead.
const int kFire = 1;
const int kAct = 0;

// Quadrant (4, 1) is shown; the ship stands on its sector (0, 0).
class EnemyTurnTest : public cRulesFixture
{
protected:
    EnemyTurnTest()
    {
        m_game.GameState = cGameState::kRunning;
        m_game.hoursLeft = 100;
    }

    // Turns sector coordinates inside quadrant (4, 1) into galaxy coordinates, eight sectors per
    // quadrant: (2, 4) becomes (34, 12).
    void ShowWithShipAt(int x, int y) { ShowShipAt(4 * 8 + x, 1 * 8 + y); }
    sSectorObject& PutHere(int x, int y, int type, int subtype = 0, int value = 0)
    {
        return Put(4, 1, x, y, type, subtype, value);
    }
};

TEST_F(EnemyTurnTest, ACubeFiresAtTheShipUnlessAnObjectStandsBetween)
{
    // The cube at (5, 0) has a clear row to the ship. The one at (5, 5) looks along the diagonal
    // through (4, 4) and (3, 3), and the dead world stands on (3, 3).
    PutHere(5, 0, Cube, 0, 250);
    PutHere(5, 5, Cube, 0, 250);
    PutHere(3, 3, Planet, DeadWorld);
    ShowWithShipAt(0, 0);
    // One kFire for each cube; the 20 between them is drawn during the first cube's turn.
    cScriptedRandom random({kFire, 20, kFire});
    m_game.MoveEnemies();
    ASSERT_EQ(2u, m_game.beams.size());
    const sPhaserBeam& clear = m_game.beams.front();
    EXPECT_TRUE(clear.fromEnemy);
    EXPECT_EQ(120, clear.damage);
    EXPECT_EQ(20, clear.countdown);
    EXPECT_EQ(0, clear.targetX);
    EXPECT_EQ(5, clear.sourceX);
    // A sector x maps to world x as 10 * x - 35: the cube's x of 5 gives 15 and the ship's 0 gives
    // -35.
    EXPECT_FLOAT_EQ(15.0f, clear.ends[0].x);
    EXPECT_FLOAT_EQ(-35.0f, clear.ends[1].x);
    EXPECT_FLOAT_EQ(1.0f, clear.ends[1].w);
    const sPhaserBeam& blocked = m_game.beams.back();
    EXPECT_EQ(3, blocked.targetX);
    EXPECT_EQ(3, blocked.targetY);
    EXPECT_EQ(0, blocked.damage) << "drawn, but harmless";
    EXPECT_EQ(std::vector<std::string>{"PlayLooping"}, Sound(kSoundPhaser));

    // The hits land when the countdown runs out; the blocked one says nothing.
    m_ship.shieldsUp = true;
    m_ship.shields = 999;
    // After 20 ticks the clear beam's countdown is spent. Its 120 points come off the raised
    // shields, 999 down to 879, and both beams are removed.
    Ticks(20);
    EXPECT_EQ("120 point hit from enemy at sector 0, 0", LastMessage());
    EXPECT_EQ(999 - 120, m_ship.shields);
    EXPECT_TRUE(m_game.beams.empty());
}

TEST_F(EnemyTurnTest, ACubeAssimilatesTheLastInhabitedNeighbourInItsOrder)
{
    // The cube checks its neighbours in a fixed order and keeps the last inhabited one it finds.
    // Here that is the hostile planet below it, not the friendly one to its left.
    PutHere(4, 4, Cube, 0, 250);
    sSectorObject& left = PutHere(3, 4, Planet, Inhabited, Friendly);
    sSectorObject& below = PutHere(4, 5, Planet, Inhabited, Hostile);
    PutHere(5, 4, Planet, DeadWorld);
    ShowWithShipAt(0, 0);
    cScriptedRandom random({kAct});
    m_game.MoveEnemies();
    EXPECT_EQ("Planet at 4, 5 assimilated", LastMessage());
    // Assimilation makes the world a Cyberworld with value 0, swaps its scene instance for the
    // "BERG WORLD" model and adds one to the count.
    EXPECT_EQ(Cyberworld, below.subtype);
    EXPECT_EQ(0, below.value);
    EXPECT_EQ("BERG WORLD", m_scene.KeyOf(below.instance));
    EXPECT_EQ(Inhabited, left.subtype);
    EXPECT_EQ(1, m_game.planetsAssimilated);
    EXPECT_TRUE(m_game.beams.empty());
    EXPECT_TRUE(Sound(kSoundPhaser).empty());
}

TEST_F(EnemyTurnTest, ACubeFindsItsPathOneHourAndWalksItTheNext)
{
    // The planet is three columns to the right, and the ship at (7, 7) is out of the way.
    sSectorObject& cube = PutHere(1, 4, Cube, 0, 250);
    PutHere(4, 4, Planet, Inhabited, Primitive);
    ShowWithShipAt(7, 7);
    cScriptedRandom random({kAct});
    m_game.MoveEnemies();
    EXPECT_EQ(1, cube.x) << "this hour the cube only searches";
    // The path holds (2, 4) and (3, 4), the cells between the cube and the planet.
    const std::list<sGridCell>& path = m_game.enemyCubes.front().path;
    ASSERT_EQ(2u, path.size()) << "without its own cell and the planet's";
    EXPECT_EQ(2, path.front().x);

    // Each later hour walks one cell, so two calls take the cube from x 1 to 3, next to the
    // planet, and use up the path.
    random.Add({kAct, kAct});
    m_game.MoveEnemies();
    m_game.MoveEnemies();
    EXPECT_EQ(3, cube.x);
    EXPECT_EQ(4, cube.y);
    EXPECT_TRUE(m_game.enemyCubes.front().path.empty());
    const float* matrix = cube.instance->GetTransform().GetMatrix();
    // The instance stands at world (10 * 3 - 35, 10 * 4 - 35) = (-5, 5) in x and z.
    EXPECT_FLOAT_EQ(-5.0f, matrix[12]);
    EXPECT_FLOAT_EQ(0.0f, matrix[13]) << "the height is kept";
    EXPECT_FLOAT_EQ(5.0f, matrix[14]);

    // Now that the cube is next to the planet, its next act assimilates instead of moving.
    random.Add(kAct);
    m_game.MoveEnemies();
    EXPECT_EQ("Planet at 4, 4 assimilated", LastMessage());
}

TEST_F(EnemyTurnTest, ABlockedStepDropsThePathAndTheCubeStays)
{
    sSectorObject& cube = PutHere(1, 4, Cube, 0, 250);
    PutHere(4, 4, Planet, Inhabited, Primitive);
    ShowWithShipAt(7, 7);
    cScriptedRandom random({kAct});
    m_game.MoveEnemies();
    // The ship moves onto the cube's next cell.
    PlaceShip(4 * 8 + 2, 1 * 8 + 4);
    random.Add(kAct);
    // With its next cell taken, the cube neither moves nor keeps the rest of its path.
    m_game.MoveEnemies();
    EXPECT_EQ(1, cube.x);
    EXPECT_TRUE(m_game.enemyCubes.front().path.empty());
}

TEST_F(EnemyTurnTest, AQuadrantWithoutInhabitedPlanetsLeavesTheCubesStanding)
{
    sSectorObject& cube = PutHere(1, 4, Cube, 0, 250);
    // A Cyberworld is no target, so over two hours the cube finds no path.
    PutHere(4, 4, Planet, Cyberworld);
    ShowWithShipAt(7, 7);
    cScriptedRandom random({kAct, kAct});
    m_game.MoveEnemies();
    m_game.MoveEnemies();
    EXPECT_EQ(1, cube.x);
    EXPECT_TRUE(m_game.enemyCubes.front().path.empty());
}

// In the tick the ship crosses an edge the view still shows the old
// quadrant: its cubes neither act nor draw a roll.
TEST_F(EnemyTurnTest, TheEnemyActsOnlyWhereTheShipIs)
{
    PutHere(4, 4, Cube, 0, 250);
    PutHere(3, 4, Planet, Inhabited, Friendly);
    ShowWithShipAt(7, 7);
    // The ship now stands in quadrant (5, 1), sector (0, 7), while the view still shows (4, 1).
    PlaceShip(5 * 8, 1 * 8 + 7);
    // A script with no values at all, for a call expected to draw none.
    cScriptedRandom none({});
    m_game.MoveEnemies();
    EXPECT_EQ(0, m_game.planetsAssimilated);
    EXPECT_TRUE(m_game.beams.empty());
}

} // namespace
