/*
 * Tests the high-score table: its default contents, its ordering, the won-game score, how a new
 * entry is entered and the hiscore.dat format. The file tests run against the fixture's in-memory
 * file factory, which can fail writes after a byte limit, refuse to move the new file over the old
 * one, or serve files as loose files or as archive members. A save goes through hiscore.new before
 * it replaces hiscore.dat. The tests check that the old file stays and that hiscore.new is gone
 * after each failure.
 */
#include <gtest/gtest.h>

#include "game/model/HighScoreFile.h"
#include "game/save/FileMove.h"
#include "tests/game/support/GameFixture.h"
#include "tests/game/support/RecordFiles.h"

namespace {

// Collects the names alone, in table order, so whole tables compare as one vector.
std::vector<std::string> Names(const tHighScoreTable& table)
{
    std::vector<std::string> names;
    for (const sHighScore& entry : table)
        names.push_back(entry.name);
    return names;
}

TEST(HighScores, TheDefaultTableHoldsTenEntriesOf300)
{
    const tHighScoreTable table = DefaultHighScores();
    EXPECT_EQ((std::vector<std::string>{"Mira Tolland", "Elan Rook Havel", "Wren Osgood", "Ruan Teo Mirabel",
                                        "Orrin Vask", "Anso Barrick", "Toma Quell", "Maro", "Dace", "Pell"}),
              Names(table));
    for (const sHighScore& entry : table)
        EXPECT_EQ(300, entry.score);
}

TEST(HighScores, OrderIsByScoreThenByDescendingName)
{
    struct sCase
    {
        sHighScore a, b;
        bool less;
    } cases[] = {
        {{400, "Anna"}, {300, "Zoe"}, true},
        {{300, "Anna"}, {400, "Zoe"}, false},
        {{300, "Zoe"}, {300, "Anna"}, true},
        {{300, "Anna"}, {300, "Zoe"}, false},
        {{300, "Ann"}, {300, "An"}, true}, // a name comes before its own prefix
        {{300, "An"}, {300, "Ann"}, false},
        {{300, "\xE9mile"}, {300, "zed"}, true}, // bytes compare unsigned
        {{300, "Maro"}, {300, "Maro"}, false},
        {{-5, ""}, {-5, ""}, false},
    };
    // False for equal entries, even two empty names, which keeps the order strict as sorting
    // needs.
    for (const sCase& c : cases)
        EXPECT_EQ(c.less, HighScoreLess(c.a, c.b)) << c.a.name << " " << c.b.name;
}

TEST(HighScores, AWonGameScoresByDifficultyLessTimeAndHarm)
{
    // The cases fit a base of 999 at difficulty 102, 750 at 101 and 500 at 100 and at 7, less one
    // per hour used and the harm counts, floored at 100: 999 - 200 gives 799.
    EXPECT_EQ(799, WonGameScore(102, 200, 0, 0, 0));
    EXPECT_EQ(100, WonGameScore(100, 450, 0, 0, 0)) << "the floor";
    EXPECT_EQ(100, WonGameScore(100, 400, 0, 0, 0));
    EXPECT_EQ(101, WonGameScore(100, 399, 0, 0, 0));
    EXPECT_EQ(600, WonGameScore(101, 0, 1, 0, 1)) << "a planet lost and a starbase hit cost 150";
    EXPECT_EQ(450, WonGameScore(101, 0, 0, 2, 1));
    EXPECT_EQ(500, WonGameScore(7, 0, 0, 0, 0));
    // Counts near two billion still land on the floor rather than on a wrapped-around value.
    EXPECT_EQ(100, WonGameScore(102, 0, 2000000000, 2000000000, 2000000000));
}

TEST(HighScores, ANewEntryIsSortedInAndTheTableKeepsTen)
{
    // A score of 300 ties with every default entry, so descending names put the new one first and
    // re-sort the rest; the lowest name is dropped to keep ten.
    const tHighScoreTable high = EnterHighScore(DefaultHighScores(), sHighScore{300, "Zed"});
    EXPECT_EQ((std::vector<std::string>{"Zed", "Wren Osgood", "Toma Quell", "Ruan Teo Mirabel", "Pell", "Orrin Vask",
                                        "Mira Tolland", "Maro", "Elan Rook Havel", "Dace"}),
              Names(high));

    // Here the new entry sorts last and is itself the one cut off.
    const tHighScoreTable low = EnterHighScore(DefaultHighScores(), sHighScore{300, "Aaron"});
    EXPECT_EQ((std::vector<std::string>{"Wren Osgood", "Toma Quell", "Ruan Teo Mirabel", "Pell", "Orrin Vask",
                                        "Mira Tolland", "Maro", "Elan Rook Havel", "Dace", "Anso Barrick"}),
              Names(low));

    const tHighScoreTable best = EnterHighScore(low, sHighScore{799, "Aaron"});
    EXPECT_EQ("Aaron", best.front().name);
    EXPECT_EQ(799, best.front().score);
    EXPECT_EQ(10u, best.size());

    // An empty table takes the entry without padding it out to ten.
    const tHighScoreTable first = EnterHighScore({}, sHighScore{120, "Solo"});
    EXPECT_EQ(1u, first.size());
}

class HighScoreFileTest : public cGameFixture
{
protected:

    // A reference into the fake file map; assigning to it replaces hiscore.dat's bytes.
    tBytes& File() { return m_factory.m_files.files["hiscore.dat"]; }

    static tHighScoreTable Table()
    {
        tHighScoreTable table;
        for (int i = 0; i < 10; ++i)
            table.push_back(sHighScore{900 - 10 * i, "Player " + std::to_string(i)});
        return table;
    }
};

TEST_F(HighScoreFileTest, ATableWrittenReadsBackTheSame)
{
    tHighScoreTable table = Table();
    table.front().name = "";
    table.back().score = -7;
    ASSERT_TRUE(SaveHighScores(table));
    EXPECT_EQ(0u, m_factory.m_files.files.count("hiscore.new")) << "the new file was moved over the old";
    // HighScoreFileBytes gives the expected encoding, so this checks the exact bytes and not only
    // a round trip.
    EXPECT_EQ(HighScoreFileBytes(table), File());

    const tHighScoreTable read = LoadHighScores();
    EXPECT_EQ(Names(table), Names(read));
    EXPECT_EQ(-7, read.back().score);
    EXPECT_EQ(900 - 10, std::next(read.begin())->score);
}

TEST_F(HighScoreFileTest, WithoutAFileTheTableIsTheDefault)
{
    EXPECT_EQ(Names(DefaultHighScores()), Names(LoadHighScores()));
}

TEST_F(HighScoreFileTest, NamesAreCutAt255BytesAndReadUpToAZeroByte)
{
    tHighScoreTable table = Table();
    table.front().name = std::string(300, 'x');
    table.back().name = std::string("Ann\0ie", 6);
    ASSERT_TRUE(SaveHighScores(table));
    const tHighScoreTable read = LoadHighScores();
    EXPECT_EQ(std::string(255, 'x'), read.front().name);
    EXPECT_EQ(900, read.front().score);
    EXPECT_EQ("Ann", read.back().name);
}

TEST_F(HighScoreFileTest, FileOrderIsKept)
{
    tHighScoreTable table = Table();
    table.reverse();
    ASSERT_TRUE(SaveHighScores(table));
    EXPECT_EQ(Names(table), Names(LoadHighScores()));
}

// A damaged file counts as missing, over both kinds of stream.
TEST_F(HighScoreFileTest, ADamagedFileGivesTheDefaults)
{
    ASSERT_TRUE(SaveHighScores(Table()));
    const tBytes good = File();
    struct sCase
    {
        const char* what;
        tBytes bytes;
    } cases[] = {
        {"a name length of 256", [&] {
             tBytes bytes = good;
             // The 4-byte length prefix is little-endian: the first name's 8 becomes 0, and the 1
             // in the second byte makes 256.
             bytes[0] = 0;
             bytes[1] = 1;
             return bytes;
         }()},
        {"a negative name length", [&] {
             tBytes bytes = good;
             // Setting the top byte of the same prefix makes the length negative.
             bytes[3] = 0xFF;
             return bytes;
         }()},
        {"nine records", tBytes(good.begin(), good.end() - (4 + 8 + 4))},
        {"a file ending inside a score", tBytes(good.begin(), good.end() - 2)},
        {"a file ending inside a name", tBytes(good.begin(), good.begin() + 4 + 3)},
        {"an empty file", {}},
    };
    for (eStreamBehaviour behaviour : {eStreamBehaviour::kLooseFile, eStreamBehaviour::kArchiveMember}) {
        m_factory.m_files.behaviour = behaviour;
        for (const sCase& c : cases) {
            SCOPED_TRACE(c.what);
            File() = c.bytes;
            EXPECT_EQ(Names(DefaultHighScores()), Names(LoadHighScores()));
        }
    }
}

TEST_F(HighScoreFileTest, AWriteThatFailsHalfWayLeavesTheOldFile)
{
    ASSERT_TRUE(SaveHighScores(Table()));
    const tBytes old = File();
    tHighScoreTable changed = Table();
    changed.front().name = "Someone Else";
    // The limits run from zero bytes to one short of the whole file; each write fails, and
    // hiscore.dat stays with no hiscore.new left.
    for (int limit : {0, 3, 40, 100, static_cast<int>(old.size()) - 1}) {
        m_factory.m_writeLimit = limit;
        EXPECT_FALSE(SaveHighScores(changed)) << limit;
        EXPECT_EQ(old, File()) << limit;
        EXPECT_EQ(0u, m_factory.m_files.files.count("hiscore.new")) << limit;
    }
    // -1 lifts the write limit, so next the move fails rather than the write.
    m_factory.m_writeLimit = -1;
    SetFileMover(FailToMove);
    EXPECT_FALSE(SaveHighScores(changed));
    EXPECT_EQ(old, File());
    EXPECT_EQ(0u, m_factory.m_files.files.count("hiscore.new"));
}

TEST_F(HighScoreFileTest, AFileThatCannotBeCreatedLeavesTheOldOne)
{
    ASSERT_TRUE(SaveHighScores(Table()));
    const tBytes old = File();
    m_factory.m_files.behaviour = eStreamBehaviour::kArchiveMember; // cannot be written
    EXPECT_FALSE(SaveHighScores(DefaultHighScores()));
    EXPECT_EQ(old, File());
}

} // namespace
