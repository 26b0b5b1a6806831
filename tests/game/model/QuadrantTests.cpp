#include <gtest/gtest.h>

#include <set>

#include "framework/app/QVRandom.h"
#include "tests/game/support/GameFixture.h"
#include "tests/game/support/ScriptedRandom.h"

namespace {

struct sExpected
{
    int x, y, type, subtype, value;
};

void ExpectObjects(const cQuadrant& quadrant, std::initializer_list<sExpected> expected)
{
    ASSERT_EQ(expected.size(), quadrant.objects.size());
    auto object = quadrant.objects.begin();
    for (const sExpected& e : expected) {
        EXPECT_EQ(e.x, object->x);
        EXPECT_EQ(e.y, object->y);
        EXPECT_EQ(e.type, object->type);
        EXPECT_EQ(e.subtype, object->subtype);
        EXPECT_EQ(e.value, object->value);
        EXPECT_EQ(nullptr, object->instance);
        ++object;
    }
}

using QuadrantTest = cGameFixture;

TEST_F(QuadrantTest, GenerationRollsInTheOrderOfTheRule)
{
    cQuadrant quadrant;
    quadrant.visited = true;
    // Values are taken modulo the roll's range: 13 % 4 is 1 (not empty).
    cScriptedRandom random({13, 1,       // not empty; two stars
                            3, 4, 3,     // first star at (3, 4), the second star's kind: black hole
                            3, 4, 5, 6,  // (3, 4) is taken, drawn again: (5, 6)
                            2,           // the kind drawn after the last star goes unused
                            0,           // two planets
                            0, 32765,    // inhabited, friendly (32765 % 3 = 2)
                            0, 0,        // at (0, 0)
                            2, 7, 7});   // a gas giant, no disposition roll, at (7, 7)
    GenerateQuadrant(quadrant);
    random.ExpectAllDrawn();
    EXPECT_FALSE(quadrant.visited);
    ExpectObjects(quadrant, {{3, 4, Star, YellowSun, 0},
                             {5, 6, Star, BlackHole, 0},
                             {0, 0, Planet, Inhabited, Friendly},
                             {7, 7, Planet, GasGiant, 0}});
}

TEST_F(QuadrantTest, AFirstRollOfZeroLeavesTheQuadrantEmpty)
{
    cQuadrant quadrant;
    quadrant.objects.push_back(sSectorObject());
    cScriptedRandom random({32764}); // 32764 % 4 = 0
    GenerateQuadrant(quadrant);
    EXPECT_TRUE(quadrant.objects.empty());
}

TEST_F(QuadrantTest, QueriesFindTheFirstObjectAndTheShipOnlyThroughObjectAt)
{
    PlaceShip(8 * 2 + 3, 8 * 5 + 1); // quadrant (2, 5), sector (3, 1)
    cQuadrant& quadrant = m_game.galaxy.Quadrant(2, 5);
    sSectorObject& planet = Put(2, 5, 4, 4, Planet, DeadWorld);
    Put(2, 5, 4, 4, Cube);
    Put(2, 5, 0, 7, Cube);

    EXPECT_EQ(NoObject, quadrant.TypeAt(3, 1));
    EXPECT_EQ(&m_ship.header, quadrant.ObjectAt(3, 1));
    EXPECT_EQ(PlayerShip, quadrant.ObjectAt(3, 1)->type);
    EXPECT_EQ(Planet, quadrant.TypeAt(4, 4));
    EXPECT_EQ(&planet, quadrant.ObjectAt(4, 4));
    EXPECT_EQ(nullptr, quadrant.ObjectAt(1, 1));
    EXPECT_EQ(2, quadrant.CountType(Cube));
    // The ship's sector is matched in every quadrant asked.
    EXPECT_EQ(&m_ship.header, m_game.galaxy.Quadrant(0, 0).ObjectAt(3, 1));

    quadrant.visited = true;
    quadrant.Clear();
    EXPECT_TRUE(quadrant.objects.empty());
    EXPECT_FALSE(quadrant.visited);
}

// A generated quadrant that is not empty: 1-2 stars (the first a yellow sun)
// before 2-4 planets, no cyberworld, no two objects on one sector.
void CheckGeneratedQuadrant(const cQuadrant& quadrant, int (&secondStarKinds)[4])
{
    std::set<int> sectors;
    int stars = 0;
    int planets = 0;
    for (const sSectorObject& object : quadrant.objects) {
        ASSERT_TRUE(object.x >= 0 && object.x < 8 && object.y >= 0 && object.y < 8);
        ASSERT_TRUE(sectors.insert(object.x * 8 + object.y).second) << "two objects share a sector";
        if (object.type == Star) {
            ASSERT_EQ(0, planets) << "stars come before planets";
            EXPECT_EQ(0, object.value);
            if (stars == 0) {
                EXPECT_EQ(YellowSun, object.subtype);
            } else {
                ++secondStarKinds[object.subtype];
            }
            ++stars;
            continue;
        }
        ASSERT_EQ(Planet, object.type);
        ASSERT_GE(object.subtype, Inhabited);
        ASSERT_LE(object.subtype, GasGiant) << "no cyberworld is generated";
        if (object.subtype == Inhabited) {
            EXPECT_GE(object.value, Primitive);
            EXPECT_LE(object.value, Friendly);
        } else {
            EXPECT_EQ(0, object.value);
        }
        ++planets;
    }
    EXPECT_TRUE(stars == 1 || stars == 2);
    EXPECT_GE(planets, 2);
    EXPECT_LE(planets, 4);
}

// What generation promises, over many seeds of the real generator.
TEST_F(QuadrantTest, GeneratedQuadrantsKeepTheirPromises)
{
    int empty = 0;
    int total = 0;
    int secondStarKinds[4] = {};
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SeedRandom(seed);
        m_game.galaxy.Generate();
        for (const cQuadrant& quadrant : m_game.galaxy.quadrants) {
            ++total;
            EXPECT_FALSE(quadrant.visited);
            if (quadrant.objects.empty())
                ++empty;
            else
                CheckGeneratedQuadrant(quadrant, secondStarKinds);
        }
    }
    // One quadrant in four stays empty; a second star takes every kind.
    EXPECT_GT(empty, total / 8);
    EXPECT_LT(empty, total * 3 / 8);
    for (int count : secondStarKinds)
        EXPECT_GT(count, 0);
}

} // namespace
