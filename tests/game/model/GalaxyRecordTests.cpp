/*
 * Checks how a galaxy is written to and read from a GXDT chunk in the fixture's in-memory files.
 * The record holds, for each of 64 quadrants, a visited flag and an object count, followed by five
 * ints per object: x, y, type, subtype and value. ReadFile stores bytes under kName, opens them
 * with a cChunkFileHandle, reads the galaxy and keeps the chunk id left current in m_next. Tests
 * use m_next to check which record the reader stopped on, and a refused record must leave the
 * galaxy as it was.
 */
#include <gtest/gtest.h>

#include "framework/app/QVRandom.h"
#include "game/save/ChunkFile.h"
#include "tests/game/support/GameFixture.h"
#include "tests/game/support/RecordFiles.h"

namespace {

const char kName[] = "game01.crv";

class GalaxyRecordTest : public cGameFixture
{
protected:
    // A GXDT record's values: quadrant 0 as given, the other 63 empty.
    static std::vector<int> Record(const std::vector<int>& firstQuadrant)
    {
        // Quadrant 0 takes the given ints, and each of the other 63 gets a zero flag and a zero
        // count.
        std::vector<int> values = firstQuadrant;
        for (int i = 1; i < 64; ++i)
            values.insert(values.end(), {0, 0});
        return values;
    }

    // OpenRead must succeed before Read is called; the galaxy is read into m_game.
    bool ReadFile(const tBytes& bytes)
    {
        m_factory.m_files.files[kName] = bytes;
        cChunkFileHandle file;
        EXPECT_TRUE(file->OpenRead(kName));
        const bool read = m_game.galaxy.Read(*file);
        m_next = file->CurrentChunkId();
        return read;
    }

    u32 m_next = 0;
};

// A seeded galaxy with 12 cubes, 5 stations and two visited quadrants is written, then read back
// into a fresh game state.
TEST_F(GalaxyRecordTest, ARoundTripKeepsQuadrantsFlagsAndObjectsInOrder)
{
    SeedRandom(7);
    m_game.galaxy.Generate();
    m_game.galaxy.PlaceCubes(12);
    m_game.galaxy.PlaceStations(5);
    m_game.galaxy.Quadrant(3, 4).visited = true;
    m_game.galaxy.Quadrant(7, 0).visited = true;
    {
        cChunkFileHandle file;
        ASSERT_TRUE(file->OpenWrite(kName));
        ASSERT_TRUE(m_game.galaxy.Write(*file));
        file->Close();
    }
    int objects = 0;
    for (const cQuadrant& quadrant : m_game.galaxy.quadrants)
        objects += static_cast<int>(quadrant.objects.size());
    // The size is an 8-byte header plus four bytes per int: 128 ints for the 64 flags and counts,
    // and five per object. For example, 10 objects give 8 + 4 × 178 = 720.
    EXPECT_EQ(8 + 4 * (128 + 5 * objects), static_cast<int>(m_factory.m_files.files[kName].size()));

    cGameState loaded;
    // Appends a SHIP record holding one int, in the header layout AppendHeader writes, so the read
    // can be seen to stop with SHIP current.
    m_factory.m_files.files[kName].insert(m_factory.m_files.files[kName].end(), {4, 0, 0, 0, 'P', 'I', 'H', 'S', 1, 0, 0, 0});
    cChunkFileHandle file;
    ASSERT_TRUE(file->OpenRead(kName));
    ASSERT_TRUE(loaded.galaxy.Read(*file));
    EXPECT_EQ(ChunkTag("SHIP"), file->CurrentChunkId()) << "the next record stays current";
    for (int i = 0; i < 64; ++i) {
        const cQuadrant& a = m_game.galaxy.quadrants[i];
        const cQuadrant& b = loaded.galaxy.quadrants[i];
        EXPECT_EQ(a.visited, b.visited);
        ASSERT_EQ(a.objects.size(), b.objects.size());
        auto object = b.objects.begin();
        for (const sSectorObject& expected : a.objects) {
            EXPECT_EQ(expected.x, object->x);
            EXPECT_EQ(expected.y, object->y);
            EXPECT_EQ(expected.type, object->type);
            EXPECT_EQ(expected.subtype, object->subtype);
            EXPECT_EQ(expected.value, object->value);
            // Loaded objects carry no instance pointer.
            EXPECT_EQ(nullptr, object->instance);
            ++object;
        }
    }
}

TEST_F(GalaxyRecordTest, TheLastOfSeveralRecordsCountsAndCountsBelowOneMeanNoObjects)
{
    // Trace: the first GXDT record puts a planet at sector (2, 3) of quadrant 0. The second
    // record, with flag 0 and count -3, wins, so quadrant 0 ends empty and unvisited, and the cube
    // put at quadrant (5, 5) before the read is gone too.
    Put(5, 5, 1, 1, Cube, 0, 210);
    tBytes bytes;
    AppendIntRecord(bytes, "GXDT", Record({1, 1, 2, 3, Planet, Inhabited, Friendly}));
    AppendIntRecord(bytes, "GXDT", Record({0, -3}));
    // A remainder of one to three bytes is ignored.
    bytes[0] += 2;
    // 8 + 4 × 133 is the end of the first record's data: 7 ints for quadrant 0 and 126 for the
    // other 63. The length's low byte was raised by 2 to cover the two inserted bytes.
    bytes.insert(bytes.begin() + 8 + 4 * 133, {0xEE, 0xEE});
    AppendIntRecord(bytes, "SDTA", {0});
    EXPECT_TRUE(ReadFile(bytes));
    EXPECT_EQ(ChunkTag("SDTA"), m_next);
    EXPECT_EQ(0, m_game.galaxy.CountType(Cube)) << "the galaxy is replaced whole";
    EXPECT_TRUE(m_game.galaxy.Quadrant(0, 0).objects.empty());
    EXPECT_FALSE(m_game.galaxy.Quadrant(0, 0).visited);
}

// The reader expects GXDT first; with SDTA first it fails and leaves SDTA current.
TEST_F(GalaxyRecordTest, AnotherFirstRecordIsNotAGalaxy)
{
    tBytes bytes;
    AppendIntRecord(bytes, "SDTA", {0});
    AppendIntRecord(bytes, "GXDT", Record({0, 0}));
    EXPECT_FALSE(ReadFile(bytes));
    EXPECT_EQ(ChunkTag("SDTA"), m_next);
}

// Nothing read from a file is trusted: a record that fails a check is refused
// whole and the galaxy stays as it was.
TEST_F(GalaxyRecordTest, ABrokenRecordIsRefusedWhole)
{
    struct sCase
    {
        const char* what;
        std::vector<int> values;
    } cases[] = {
        {"a sector column of 8", Record({0, 1, 8, 0, Star, YellowSun, 0})},
        {"a negative sector row", Record({0, 1, 0, -1, Star, YellowSun, 0})},
        {"the ship's type", Record({0, 1, 0, 0, PlayerShip, 0, 0})},
        {"the empty sector's type", Record({0, 1, 0, 0, NoObject, 0, 0})},
        {"an unknown type", Record({0, 1, 0, 0, 0, 0, 0})},
        {"an unknown planet kind", Record({0, 1, 0, 0, Planet, 4, 0})},
        {"an unknown star kind", Record({0, 1, 0, 0, Star, -1, 0})},
        {"a count past the record's end", Record({0, 64, 0, 0, Cube, 0, 250})},
        {"a huge count", Record({0, 0x7FFFFFFF})},
        {"fewer than 64 quadrants", {0, 0, 1, 0}},
        {"a record cut inside an object", {0, 1, 0, 0, Cube}},
        {"two objects on one sector", Record({0, 2, 3, 3, Star, YellowSun, 0, 3, 3, Planet, DeadWorld, 0})},
        {"a cube without strength", Record({0, 1, 0, 0, Cube, 0, 0})},
        {"a cube stronger than any placed", Record({0, 1, 0, 0, Cube, 0, 300})},
        {"a station value of 2", Record({0, 1, 0, 0, Station, 0, 2})},
        {"a negative station value", Record({0, 1, 0, 0, Station, 0, -1})},
        {"a planet value of 3", Record({0, 1, 0, 0, Planet, GasGiant, 3})},
        {"a negative planet value", Record({0, 1, 0, 0, Planet, Inhabited, -1})},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each pass resets quadrant 9 and puts one visited station at quadrant (1, 1), so that one
        // station and its flag must survive the refused read.
        m_game.galaxy.quadrants[9].objects.clear();
        Put(1, 1, 4, 4, Station, 0, 1);
        m_game.galaxy.Quadrant(1, 1).visited = true;
        tBytes bytes;
        AppendIntRecord(bytes, "GXDT", c.values);
        AppendIntRecord(bytes, "SHIP", {1});
        EXPECT_FALSE(ReadFile(bytes));
        EXPECT_EQ(1, m_game.galaxy.CountType(Station));
        EXPECT_TRUE(m_game.galaxy.Quadrant(1, 1).visited);
        EXPECT_EQ(ChunkTag("SHIP"), m_next) << "the refused record was consumed";
    }
}

} // namespace
