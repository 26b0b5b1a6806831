/*
 * Tests where new-game objects land and how many there are. Scripted draws pin the order of the
 * rolls in PlaceCubes and PlaceStations, including the redraws for a full quadrant or a taken
 * sector. RollNewGameForces is checked against a table for each difficulty, and seeded runs of
 * MakeGalaxy check the limits within each quadrant. A golden dump pins a whole galaxy for each
 * difficulty.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "framework/app/QVRandom.h"
#include "game/model/NewGameForces.h"
#include "tests/game/support/GameFixture.h"
#include "tests/game/support/ScriptedRandom.h"

namespace {

using GalaxyTest = cGameFixture;

TEST_F(GalaxyTest, CubesSkipFullQuadrantsAndRollTheirStrengthBeforeTheirSector)
{
    // Four cubes fill quadrant (2, 3), the most a quadrant takes.
    for (int i = 0; i < 4; ++i)
        Put(2, 3, i, 0, Cube, 0, 250);
    Put(1, 1, 0, 0, Planet, GasGiant);
    cScriptedRandom random({2, 3,        // a full quadrant: drawn again
                            1, 1, 57,    // quadrant (1, 1), strength 257
                            0, 0, 1, 2}); // (0, 0) is taken: (1, 2)
    m_game.galaxy.PlaceCubes(1);
    random.ExpectAllDrawn();
    const sSectorObject& cube = m_game.galaxy.Quadrant(1, 1).objects.back();
    EXPECT_EQ(Cube, cube.type);
    EXPECT_EQ(1, cube.x);
    EXPECT_EQ(2, cube.y);
    // The strength is 200 plus its roll, so the roll of 57 gives 257.
    EXPECT_EQ(257, cube.value);
    // The four cubes already in quadrant (2, 3) plus the new one make five.
    EXPECT_EQ(5, m_game.galaxy.CountType(Cube));
}

TEST_F(GalaxyTest, StationsSkipQuadrantsWithTwoAndRollNoValue)
{
    Put(6, 7, 0, 0, Station, 0, 1);
    Put(6, 7, 1, 0, Station, 0, 1);
    // The draws: (6, 7) holds two stations and is drawn again, (6, 6) is the quadrant taken, and
    // (4, 4) is its sector. The station's value is 1 with no roll of its own.
    cScriptedRandom random({6, 7, 6, 6, 4, 4});
    m_game.galaxy.PlaceStations(1);
    const sSectorObject& station = m_game.galaxy.Quadrant(6, 6).objects.back();
    EXPECT_EQ(Station, station.type);
    EXPECT_EQ(4, station.x);
    EXPECT_EQ(4, station.y);
    EXPECT_EQ(1, station.value);
}

TEST(NewGameForces, FollowTheDifficultyTable)
{
    struct sCase
    {
        int difficulty, cubeRoll, stationRoll, cubes, stations, hours;
    } cases[] = {
        {100, 0, 0, 10, 8, 450}, {100, 5, 3, 15, 11, 450}, {101, 0, 0, 15, 6, 400},
        {101, 5, 3, 20, 9, 400}, {102, 0, 0, 20, 4, 350},  {102, 11, 7, 25, 7, 350},
    };
    for (const sCase& c : cases) {
        cScriptedRandom random({c.cubeRoll, c.stationRoll});
        const sNewGameForces forces = RollNewGameForces(c.difficulty);
        EXPECT_EQ(c.cubes, forces.cubes) << c.difficulty;
        EXPECT_EQ(c.stations, forces.stations) << c.difficulty;
        EXPECT_EQ(c.hours, forces.hours) << c.difficulty;
    }
    // The empty script leaves no draws for difficulty 99, whose forces all come back zero.
    cScriptedRandom none({});
    const sNewGameForces unknown = RollNewGameForces(99);
    EXPECT_EQ(0, unknown.cubes + unknown.stations + unknown.hours);
}

// A new galaxy at a difficulty, as a new game makes it.
sNewGameForces MakeGalaxy(cGalaxy& galaxy, int difficulty)
{
    // The order of these calls fixes the sequence of random draws that the golden dumps record.
    galaxy.Generate();
    const sNewGameForces forces = RollNewGameForces(difficulty);
    galaxy.PlaceCubes(forces.cubes);
    galaxy.PlaceStations(forces.stations);
    return forces;
}

TEST_F(GalaxyTest, PlacementKeepsItsLimitsAtEveryDifficulty)
{
    for (int difficulty = 100; difficulty <= 102; ++difficulty) {
        for (unsigned seed = 1; seed <= 30; ++seed) {
            // Seeds of seed × 1000 + difficulty differ for every pass.
            SeedRandom(seed * 1000u + difficulty);
            const sNewGameForces forces = MakeGalaxy(m_game.galaxy, difficulty);
            ASSERT_EQ(forces.cubes, m_game.galaxy.CountType(Cube));
            ASSERT_EQ(forces.stations, m_game.galaxy.CountType(Station));
            for (const cQuadrant& quadrant : m_game.galaxy.quadrants) {
                EXPECT_LE(quadrant.CountType(Cube), 4);
                EXPECT_LE(quadrant.CountType(Station), 2);
                std::set<int> sectors;
                for (const sSectorObject& object : quadrant.objects) {
                    // x * 8 + y is unique for sectors 0 to 7 on each axis, so a repeat means two
                    // objects share a sector.
                    EXPECT_TRUE(sectors.insert(object.x * 8 + object.y).second) << "placed on an occupied sector";
                    if (object.type == Cube) {
                        EXPECT_GE(object.value, 200);
                        EXPECT_LT(object.value, 300);
                    }
                    if (object.type == Station) {
                        EXPECT_EQ(1, object.value);
                    }
                }
            }
        }
    }
}

// Prints the forces, then each quadrant's objects as [x,y type/subtype/value], with quadrants
// ordered by x and then by y.
std::string Dump(const cGalaxy& galaxy, const sNewGameForces& forces)
{
    std::ostringstream out;
    out << "cubes " << forces.cubes << " stations " << forces.stations << " hours " << forces.hours << "\n";
    for (int qx = 0; qx < 8; ++qx) {
        for (int qy = 0; qy < 8; ++qy) {
            out << "quadrant " << qx << " " << qy << ":";
            for (const sSectorObject& o : galaxy.Quadrant(qx, qy).objects)
                out << " [" << o.x << "," << o.y << " " << o.type << "/" << o.subtype << "/" << o.value << "]";
            out << "\n";
        }
    }
    return out.str();
}

// The whole new galaxy for a fixed seed: any change to a roll, its order or
// its range shows here. CORVANE_UPDATE_GOLDEN=1 writes the files anew.
class GoldenGalaxyTest : public cGameFixture, public ::testing::WithParamInterface<int>
{
};

TEST_P(GoldenGalaxyTest, MatchesTheGoldenDump)
{
    const int difficulty = GetParam();
    SeedRandom(20261216u);
    // The galaxy is passed by reference and MakeGalaxy runs before Dump's body, so the dump shows
    // the new galaxy.
    const std::string dump = Dump(m_game.galaxy, MakeGalaxy(m_game.galaxy, difficulty));
    const std::string path = std::string(CORVANE_GAME_GOLDEN_DIR) + "/galaxy-" + std::to_string(difficulty) + ".txt";
    // Only whether the variable is set is checked; when it is, the file is written and nothing is
    // compared.
    if (std::getenv("CORVANE_UPDATE_GOLDEN")) {
        std::ofstream(path, std::ios::binary) << dump;
        return;
    }
    // Binary mode stops newline translation, so the bytes compared are the bytes written.
    std::ifstream file(path, std::ios::binary);
    ASSERT_TRUE(file.good()) << path;
    std::ostringstream golden;
    golden << file.rdbuf();
    EXPECT_EQ(golden.str(), dump);
}

// One golden file per difficulty, 100 to 102.
INSTANTIATE_TEST_SUITE_P(Difficulties, GoldenGalaxyTest, ::testing::Values(100, 101, 102));

} // namespace
