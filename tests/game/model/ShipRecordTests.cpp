/*
 * Checks how the player ship writes itself into a chunk file and reads itself back. The fixture
 * stores raw bytes in the factory's in-memory files and opens them through cChunkFileHandle. It
 * hands the stream to Read and then keeps the id of the chunk the reader stands on, so each test
 * can tell how far Read went. Records are built by hand: an SDTA record of fifteen integers, and a
 * MESG record holding a count followed by length-prefixed texts. This lets the tests feed counts,
 * lengths and values that Write itself would not produce.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/save/ChunkFile.h"
#include "tests/game/support/GameFixture.h"
#include "tests/game/support/RecordFiles.h"

namespace {

const char kName[] = "game02.crv";

// A valid SDTA record's values.
std::vector<int> ShipValues()
{
    // Indexes 0 to 6 hold galaxy x and y, the heading in 65536ths, energy, shields, torpedoes and
    // condition; 8 to 14 hold the systems, with the computer last.
    return {40, 9, 102943, 512, 100, 7, 2, 1, 90, 80, 70, 60, 50, 40, 30};
}

tBytes Messages(const std::vector<std::string>& texts, int count)
{
    // The count is passed apart from the texts so a test can write one that disagrees with them;
    // each text follows as a four-byte length and its raw bytes, with no terminator.
    tBytes data = IntBytes({count});
    for (const std::string& text : texts) {
        const tBytes length = IntBytes({static_cast<int>(text.size())});
        data.insert(data.end(), length.begin(), length.end());
        data.insert(data.end(), text.begin(), text.end());
    }
    return data;
}

class ShipRecordTest : public cGameFixture
{
protected:
    bool ReadFile(const tBytes& bytes, cPlayerShip& ship)
    {
        // Replaces whatever the file held, so each read in a test starts from these bytes alone.
        m_factory.m_files.files[kName] = bytes;
        cChunkFileHandle file;
        EXPECT_TRUE(file->OpenRead(kName));
        const bool read = ship.Read(*file);
        // The chunk id after Read shows where the reader stopped; it is 0 when nothing follows.
        m_next = file->CurrentChunkId();
        return read;
    }

    u32 m_next = 0;
};

TEST_F(ShipRecordTest, ARoundTripKeepsTheShipAndItsLogNewestFirst)
{
    m_ship.galaxyX = 63;
    m_ship.galaxyY = 17;
    m_ship.heading = 4.71238898f;
    m_ship.energy = 812;
    m_ship.shields = 300;
    m_ship.torpedoes = 4;
    m_ship.condition = 4;
    m_ship.shieldsUp = true;
    for (int i = 0; i < cPlayerShip::kSystemCount; ++i)
        m_ship.System(i) = 10 * i + 5;
    m_ship.AddMessage("first");
    m_ship.AddMessage("");
    m_ship.AddMessage("Torpedo away...");
    {
        cChunkFileHandle file;
        ASSERT_TRUE(file->OpenWrite(kName));
        EXPECT_TRUE(m_ship.Write(*file));
        file->Close();
    }
    const tBytes& bytes = m_factory.m_files.files[kName];
    // 8 + 60 is the SDTA header and fifteen four-byte values; MESG is 8 of header, a 4-byte count,
    // then each message as a 4-byte length plus its text: "first" 5, the empty one 0, "Torpedo
    // away..." 15.
    ASSERT_EQ(8u + 60 + 8 + 4 + (4 + 5) + 4 + (4 + 15), bytes.size());

    cPlayerShip loaded;
    // A path and a repair index set beforehand show what Read resets and what it leaves.
    loaded.path = {{1, 2}};
    loaded.repairIndex = 5;
    ASSERT_TRUE(ReadFile(bytes, loaded));
    EXPECT_EQ(0u, m_next);
    EXPECT_EQ(63, loaded.galaxyX);
    EXPECT_EQ(17, loaded.galaxyY);
    // The heading is stored in 65536ths, so it comes back only to within one of them.
    EXPECT_NEAR(m_ship.heading, loaded.heading, 1.0 / 65536);
    EXPECT_EQ(812, loaded.energy);
    EXPECT_EQ(300, loaded.shields);
    EXPECT_EQ(4, loaded.torpedoes);
    EXPECT_EQ(4, loaded.condition);
    EXPECT_TRUE(loaded.shieldsUp);
    for (int i = 0; i < cPlayerShip::kSystemCount; ++i)
        EXPECT_EQ(10 * i + 5, loaded.System(i));
    EXPECT_EQ(m_ship.log, loaded.log);
    EXPECT_EQ(0, loaded.repairIndex);
    EXPECT_EQ(1u, loaded.path.size()) << "reading leaves the path alone";
}

TEST_F(ShipRecordTest, WriteAnswersFalseWhenEitherRecordFailsToBeWritten)
{
    // An empty file, opened below for reading only.
    m_factory.m_files.files[kName] = {};
    {
        cChunkFileHandle file;
        ASSERT_TRUE(file->OpenRead(kName));
        EXPECT_FALSE(m_ship.Write(*file)) << "a stream open for reading takes no record";
    }
    // The SDTA record (8 + 60 bytes) fits, the message record does not.
    m_factory.m_writeLimit = 8 + 60 + 4;
    cChunkFileHandle file;
    ASSERT_TRUE(file->OpenWrite(kName));
    EXPECT_FALSE(m_ship.Write(*file));
}

TEST_F(ShipRecordTest, AMessageRecordKeepsEveryMessageAndCutsAtAZeroByte)
{
    std::vector<std::string> texts;
    for (int i = 0; i < 15; ++i)
        texts.push_back("message " + std::to_string(i));
    // The embedded zero ends this message at "cut".
    texts[3] = std::string("cut\0here", 8);
    // A crafted message as long as its file is cut, so the panels' word
    // wrapping stays cheap.
    texts[5] = std::string(1 << 20, 'w');
    // 255 bytes is the most a message keeps: this one stays whole, while the megabyte one above is
    // cut to 255.
    texts[6] = std::string(255, 'k');
    tBytes bytes;
    AppendIntRecord(bytes, "SDTA", ShipValues());
    AppendRecord(bytes, "MESG", Messages(texts, 15));
    AppendIntRecord(bytes, "APPR", {0});
    ASSERT_TRUE(ReadFile(bytes, m_ship));
    // Read stops after the message record and leaves the next chunk to its caller.
    EXPECT_EQ(ChunkTag("APPR"), m_next);
    ASSERT_EQ(15u, m_ship.log.size());
    EXPECT_EQ("message 0", m_ship.log.front());
    EXPECT_EQ("cut", *std::next(m_ship.log.begin(), 3));
    EXPECT_EQ(std::string(255, 'w'), *std::next(m_ship.log.begin(), 5));
    EXPECT_EQ(std::string(255, 'k'), *std::next(m_ship.log.begin(), 6));
    EXPECT_EQ("message 14", m_ship.log.back());
    // The raw 102943 read as 65536ths, exactly.
    EXPECT_EQ(102943 / 65536.0f, m_ship.heading);
}

TEST_F(ShipRecordTest, WithoutAShipRecordTheReadFails)
{
    tBytes bytes;
    AppendRecord(bytes, "MESG", Messages({"hello"}, 1));
    AppendIntRecord(bytes, "GXDT", {0});
    EXPECT_FALSE(ReadFile(bytes, m_ship));
    EXPECT_EQ(ChunkTag("GXDT"), m_next);
    // The message record is still read: the log holds its one text although Read fails.
    ASSERT_EQ(1u, m_ship.log.size());
}

TEST_F(ShipRecordTest, ALongerShipRecordIsReadAsFarAsItsFields)
{
    std::vector<int> values = ShipValues();
    values.push_back(12345);
    tBytes bytes;
    AppendIntRecord(bytes, "SDTA", values);
    ASSERT_TRUE(ReadFile(bytes, m_ship));
    // The sixteenth value is ignored, and the fifteenth still lands in the computer.
    EXPECT_EQ(30, m_ship.computer);
}

// The condition is set anew by every game tick and an unknown one shows the
// first light, so a saved value outside 1, 2 and 4 is kept as it is.
TEST_F(ShipRecordTest, AnyConditionIsKept)
{
    for (int condition : {0, 3, 77}) {
        std::vector<int> values = ShipValues();
        // Index 6 holds the condition.
        values[6] = condition;
        tBytes bytes;
        AppendIntRecord(bytes, "SDTA", values);
        cPlayerShip ship;
        EXPECT_TRUE(ReadFile(bytes, ship)) << condition;
        EXPECT_EQ(condition, ship.condition);
        EXPECT_EQ(40, ship.galaxyX);
    }
}

// Nothing read from a file is trusted: a broken record is refused whole and
// the ship keeps its values.
TEST_F(ShipRecordTest, ABrokenShipRecordIsRefused)
{
    // Each case puts one value just outside what Read accepts: a galaxy coordinate of 64 or -1,
    // energy or shields of 1000 or below zero, more than 10 torpedoes or fewer than zero, a system
    // above 100 or below zero.
    struct sCase
    {
        const char* what;
        int index;
        int value;
    } cases[] = {
        {"galaxy x 64", 0, 64},  {"galaxy y -1", 1, -1},     {"energy 1000", 3, 1000},  {"energy -1", 3, -1},
        {"shields 1000", 4, 1000}, {"shields -5", 4, -5},   {"torpedoes 11", 5, 11},  {"torpedoes -1", 5, -1},
        {"a system at 101", 8, 101}, {"a system at -1", 14, -1},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<int> values = ShipValues();
        values[c.index] = c.value;
        tBytes bytes;
        AppendIntRecord(bytes, "SDTA", values);
        AppendIntRecord(bytes, "GXDT", {0});
        cPlayerShip ship;
        EXPECT_FALSE(ReadFile(bytes, ship));
        // A refused record is still passed over, so the reader stands on the following chunk.
        EXPECT_EQ(ChunkTag("GXDT"), m_next);
        // A fresh ship starts at galaxy x 0 with 999 energy and a computer at 100, and the refused
        // read leaves those values.
        EXPECT_EQ(0, ship.galaxyX);
        EXPECT_EQ(999, ship.energy);
        EXPECT_EQ(100, ship.computer);
    }
    std::vector<int> shortRecord = ShipValues();
    shortRecord.pop_back();
    tBytes bytes;
    AppendIntRecord(bytes, "SDTA", shortRecord);
    cPlayerShip ship;
    EXPECT_FALSE(ReadFile(bytes, ship)) << "fourteen values";
    EXPECT_EQ(0, ship.galaxyX);
}

TEST_F(ShipRecordTest, ABrokenMessageRecordIsRefused)
{
    struct sCase
    {
        const char* what;
        tBytes data;
    } cases[] = {
        {"a count past the record", Messages({"a", "b"}, 3)},
        {"a huge count", Messages({"a"}, 0x40000000)},
        {"a negative count", Messages({}, -1)},
        {"a length past the record", [] {
             tBytes data = Messages({"abc"}, 1);
             // The length is the four bytes after the count, lowest byte first: 3 becomes 4, one
             // byte more than the text holds.
             data[4] = 4;
             return data;
         }()},
        {"a negative length", [] {
             tBytes data = Messages({"abc"}, 1);
             // Setting the top byte of the length makes it negative.
             data[7] = 0x80;
             return data;
         }()},
        {"no count", {1, 0}},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.what);
        tBytes bytes;
        AppendIntRecord(bytes, "SDTA", ShipValues());
        AppendRecord(bytes, "MESG", c.data);
        AppendIntRecord(bytes, "APPR", {0});
        cPlayerShip ship;
        ship.AddMessage("old");
        EXPECT_FALSE(ReadFile(bytes, ship));
        // The old log is emptied even when the message record is refused, and Read answers false
        // although a valid ship record came before it.
        EXPECT_TRUE(ship.log.empty());
        EXPECT_EQ(ChunkTag("APPR"), m_next);
    }
}

} // namespace
