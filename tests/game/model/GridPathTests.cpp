/*
 * Tests the grid search that finds a route from a cube to the nearest inhabited planet in a
 * quadrant. The heap tests drive cGridPathSearch's open set directly, with costs that make a
 * cell's priority its cost-table entry. The board tests lay out quadrant (0, 0) through the
 * fixture and run FindGridPath with cEnemyPathCosts from the recorded start. A breadth-first
 * reference search then checks, over thousands of seeded random boards, that each path found is
 * shortest, starts at the cube, ends on an inhabited world and crosses only empty sectors.
 */
#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <vector>

#include "game/model/EnemyPathCosts.h"
#include "tests/game/support/GameFixture.h"

namespace {

// Costs for exercising the heap alone: priority is the cost table's value.
class cZeroHeuristic : public cGridPathCosts
{
public:
    // With no heuristic and no goal, a cell's priority is just its Cost entry, so the heap's own
    // ordering shows alone.
    int Heuristic(int, int) override { return 0; }
    bool IsGoal(int, int) override { return false; }
    int StepCost(int, int, int, int) override { return 1; }
};

TEST(GridPathHeap, PopsTheSmallestAndSettlesTiesInItsOwnOrder)
{
    cZeroHeuristic costs;
    cGridPathSearch search(&costs);
    const sGridCell a = {0, 0}, b = {1, 0}, c = {2, 0}, d = {3, 0}, e = {4, 0};
    search.Cost(a) = 5;
    search.Cost(b) = 3;
    search.Cost(c) = 3;
    search.Cost(d) = 3;
    search.Cost(e) = 1;
    for (const sGridCell& cell : {a, b, c, d, e})
        search.PathOpenSetPush(cell);
    // Worked through the push and pop rules by hand: of the three cells of
    // priority 3, C comes out before D and B (a library heap differs).
    std::vector<int> order;
    while (!search.OpenSet().empty()) {
        // Index 0 of the open set is the heap's top, the next cell to be popped.
        order.push_back(search.OpenSet()[0].x);
        search.PathOpenSetPop();
    }
    EXPECT_EQ((std::vector<int>{4, 2, 3, 1, 0}), order);
}

TEST(GridPathHeap, PrioritiesAreLookedUpWhenCompared)
{
    cZeroHeuristic costs;
    cGridPathSearch search(&costs);
    const sGridCell a = {0, 0}, b = {0, 1}, c = {0, 2};
    search.Cost(a) = 2;
    search.Cost(b) = 4;
    search.Cost(c) = 6;
    search.PathOpenSetPush(a);
    search.PathOpenSetPush(b);
    search.PathOpenSetPush(c);
    // C becomes the cheapest after it was pushed: it is not re-sorted, but
    // once A is popped the comparisons see its new cost.
    search.Cost(c) = 1;
    // Before any pop, A at cost 2 is still on top, though C is now cheaper.
    EXPECT_EQ(0, search.OpenSet()[0].y);
    search.PathOpenSetPop();
    EXPECT_EQ(2, search.OpenSet()[0].y);
}

// Boards are drawn row by row (y down, x across): C the searching cube,
// P an inhabited planet, D a dead world, * a star, S the ship, . empty.
class GridPathTest : public cGameFixture
{
protected:
    void SetBoard(const std::vector<const char*>& rows)
    {
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                switch (rows[y][x]) {
                // A cube at 'C' also becomes the search start; planets get the value (x + y) % 3,
                // so a board mixes values among its inhabited worlds.
                case 'C': Put(0, 0, x, y, Cube, 0, 250); m_start[0] = x; m_start[1] = y; break;
                case 'P': Put(0, 0, x, y, Planet, Inhabited, (x + y) % 3); break;
                case 'D': Put(0, 0, x, y, Planet, DeadWorld); break;
                case '*': Put(0, 0, x, y, Star, YellowSun); break;
                case 'S': PlaceShip(x, y); break;
                default: break;
                }
            }
        }
    }

    bool Find(std::list<sGridCell>& path)
    {
        // The costs are built over quadrant (0, 0) on each call, so they see the board as it
        // stands at that moment.
        cEnemyPathCosts costs(m_game.galaxy.Quadrant(0, 0));
        return FindGridPath(path, m_start, &costs);
    }

    std::vector<sGridCell> FindPath()
    {
        std::list<sGridCell> path;
        EXPECT_TRUE(Find(path));
        // For searches expected to succeed; the list becomes a vector so a whole path compares in
        // one EXPECT.
        return std::vector<sGridCell>(path.begin(), path.end());
    }

    int m_start[2] = {0, 0};
};

TEST_F(GridPathTest, AGoalNextToTheStartGivesTwoCells)
{
    SetBoard({"S.......",
              "........",
              "...CP...",
              "........",
              "........",
              "........",
              "........",
              "........"});
    // The path holds both ends: the cube's own cell and the planet's.
    EXPECT_EQ((std::vector<sGridCell>{{3, 2}, {4, 2}}), FindPath());
}

TEST_F(GridPathTest, ThePathGoesAroundObstaclesToTheNearestInhabitedWorld)
{
    SetBoard({"C*P.....",
              ".*......",
              "...S...D",
              "......DP",
              "........",
              "........",
              "........",
              ".......P"});
    // Stars at (1, 0) and (1, 1) wall off the direct route, so the walk goes down to row 2 and
    // back up; the planets in column 7 lie farther away.
    EXPECT_EQ((std::vector<sGridCell>{{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 1}, {2, 0}}), FindPath());
}

TEST_F(GridPathTest, TheShipsSectorBlocksTheWay)
{
    SetBoard({"C*P*....",
              ".*.*....",
              "..S.....",
              "........",
              "........",
              "........",
              "........",
              "........"});
    // The planet at (2, 0) can be entered only from (2, 1), which opens only onto the ship at (2,
    // 2), so the search fails; the preset cell shows the path is not touched.
    std::list<sGridCell> path = {{9, 9}};
    EXPECT_FALSE(Find(path));
    ASSERT_EQ(1u, path.size()) << "a failed search leaves the path alone";
}

TEST_F(GridPathTest, NoInhabitedWorldMeansNoPath)
{
    // A dead world is not a goal, so this board holds none.
    SetBoard({"C.......",
              "...D....",
              "......*.",
              "........",
              "....S...",
              "........",
              "........",
              "........"});
    std::list<sGridCell> path;
    EXPECT_FALSE(Find(path));
    EXPECT_TRUE(path.empty());
}

TEST_F(GridPathTest, AnEnclosedWorldCannotBeReached)
{
    // The planet at (7, 0) is boxed in by stars at (6, 0) and (7, 1) and by the ship at (6, 1).
    SetBoard({"C.....*P",
              "......S*",
              "........",
              "........",
              "........",
              "........",
              "........",
              "........"});
    std::list<sGridCell> path;
    EXPECT_FALSE(Find(path));
}

// Breadth-first distance from the start to the nearest inhabited world,
// stepping only through empty sectors; -1 when none can be reached.
int ShortestDistance(cQuadrant& quadrant, const int start[2])
{
    // Indexed [x][y]; -1 marks a sector not yet reached.
    int distance[8][8];
    for (auto& row : distance)
        for (int& d : row)
            d = -1;
    std::deque<sGridCell> queue = {{start[0], start[1]}};
    distance[start[0]][start[1]] = 0;
    while (!queue.empty()) {
        const sGridCell cell = queue.front();
        queue.pop_front();
        for (const sGridCell& step : {sGridCell{-1, 0}, sGridCell{1, 0}, sGridCell{0, -1}, sGridCell{0, 1}}) {
            const sGridCell next = {cell.x + step.x, cell.y + step.y};
            if (next.x < 0 || next.x > 7 || next.y < 0 || next.y > 7 || distance[next.x][next.y] >= 0)
                continue;
            const sSectorObject* object = quadrant.ObjectAt(next.x, next.y);
            // The goal is tested before the blocking check because the planet itself is an object;
            // its distance is one past the cell it is entered from.
            if (object && object->type == Planet && object->subtype == Inhabited)
                return distance[cell.x][cell.y] + 1;
            // Any other object blocks the step, the ship included, since ObjectAt returns it for
            // the ship's sector.
            if (object)
                continue;
            distance[next.x][next.y] = distance[cell.x][cell.y] + 1;
            queue.push_back(next);
        }
    }
    return -1;
}

TEST_F(GridPathTest, OnRandomBoardsThePathIsAShortestClearWalk)
{
    // A fixed seed keeps every board reproducible, so a failing board number can be run again.
    std::mt19937 generator(1234);
    cQuadrant& quadrant = m_game.galaxy.Quadrant(0, 0);
    int found = 0;
    for (int board = 0; board < 2000; ++board) {
        quadrant.Clear();
        // Density runs from 10 to 49 percent: a quarter of it is hostile inhabited worlds, and the
        // rest are red giants on odd rolls and gas giants on even ones, both obstacles.
        const int density = 10 + board % 40;
        for (int x = 0; x < 8; ++x) {
            for (int y = 0; y < 8; ++y) {
                const int roll = static_cast<int>(generator() % 100);
                if (roll < density / 4)
                    Put(0, 0, x, y, Planet, Inhabited, Hostile);
                else if (roll < density)
                    Put(0, 0, x, y, roll % 2 ? Star : Planet, roll % 2 ? int(RedGiant) : int(GasGiant));
            }
        }
        PlaceShip(static_cast<int>(generator() % 8), static_cast<int>(generator() % 8));
        m_start[0] = static_cast<int>(generator() % 8);
        m_start[1] = static_cast<int>(generator() % 8);
        // A start on an occupied sector, the ship's included, is skipped rather than overwritten.
        if (quadrant.ObjectAt(m_start[0], m_start[1]))
            continue;
        Put(0, 0, m_start[0], m_start[1], Cube, 0, 250);

        const int shortest = ShortestDistance(quadrant, m_start);
        std::list<sGridCell> list;
        const bool reached = Find(list);
        ASSERT_EQ(shortest >= 0, reached) << "board " << board;
        if (!reached)
            continue;
        ++found;
        const std::vector<sGridCell> path(list.begin(), list.end());
        // A path counts both ends, so a goal at distance n gives n + 1 cells.
        ASSERT_EQ(static_cast<size_t>(shortest) + 1, path.size()) << "board " << board;
        EXPECT_EQ(m_start[0], path.front().x);
        EXPECT_EQ(m_start[1], path.front().y);
        const sSectorObject* goal = quadrant.ObjectAt(path.back().x, path.back().y);
        ASSERT_TRUE(goal && goal->type == Planet && goal->subtype == Inhabited) << "board " << board;
        for (size_t i = 1; i < path.size(); ++i) {
            EXPECT_EQ(1, std::abs(path[i].x - path[i - 1].x) + std::abs(path[i].y - path[i - 1].y)) << "board " << board;
            // The first cell holds the cube and the last is the planet, so only the cells between
            // must be empty.
            if (i + 1 < path.size()) {
                EXPECT_EQ(nullptr, quadrant.ObjectAt(path[i].x, path[i].y)) << "board " << board;
            }
        }
    }
    // Guards against a pass in which every board was unreachable and nothing was checked.
    EXPECT_GT(found, 500) << "the boards should mostly have a reachable world";
}

} // namespace
