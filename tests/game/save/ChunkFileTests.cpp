/*
 * Checks the chunk file against in-memory files. Each record is a four-byte little-endian length,
 * then the four tag bytes reversed, then that many data bytes, as the expected bytes of the write
 * test show. Reading keeps one record's header as look-ahead: opening reads the first header, and
 * each ReadChunkData or SkipChunk consumes the current record and fetches the next header. The
 * read tests run once per stream behaviour. The write tests use the fixture's default behaviour
 * except where a test sets it.
 */
#include <gtest/gtest.h>

#include "game/save/ChunkFile.h"
#include "tests/game/support/GameFixture.h"
#include "tests/game/support/RecordFiles.h"

namespace {

const char kName[] = "game00.crv";

// Reading runs over both kinds of stream the driver hands out: a loose file,
// whose read across the end fails, and an archive member, whose read across
// the end succeeds short.
class ChunkFileReadTest : public cGameFixture, public ::testing::WithParamInterface<eStreamBehaviour>
{
protected:
    // The behaviour must be chosen before any stream is opened, since it decides how a read across
    // the end turns out.
    ChunkFileReadTest() { m_factory.m_files.behaviour = GetParam(); }

    void SetFile(const tBytes& bytes) { m_factory.m_files.files[kName] = bytes; }

    cChunkFileHandle m_file;
};

TEST_P(ChunkFileReadTest, ReadsRecordsInOrderWithOneRecordOfLookAhead)
{
    tBytes bytes;
    AppendIntRecord(bytes, "VERS", {1});
    AppendRecord(bytes, "NAME", {'A', 'n', 'n'});
    AppendIntRecord(bytes, "GLXY", {1});
    SetFile(bytes);

    ASSERT_TRUE(m_file->OpenRead(kName));
    EXPECT_EQ(ChunkTag("VERS"), m_file->CurrentChunkId());
    EXPECT_EQ(4u, m_file->CurrentChunkLength());
    unsigned char data[4] = {};
    // Reading the data also fetches the next header, so the checks below see NAME with no explicit
    // advance.
    EXPECT_TRUE(m_file->ReadChunkData(data));
    EXPECT_EQ(1, data[0]);

    EXPECT_EQ(ChunkTag("NAME"), m_file->CurrentChunkId());
    EXPECT_EQ(3u, m_file->CurrentChunkLength());
    EXPECT_TRUE(m_file->SkipChunk());

    EXPECT_EQ(ChunkTag("GLXY"), m_file->CurrentChunkId());
    // Not clean yet: GLXY is still current and unread.
    EXPECT_FALSE(m_file->EndedCleanly());
    EXPECT_TRUE(m_file->ReadChunkData(data));
    EXPECT_TRUE(m_file->EndedCleanly());
    // Past the last record, both length and id read as zero.
    EXPECT_EQ(0u, m_file->CurrentChunkLength());
    EXPECT_EQ(0u, m_file->CurrentChunkId());
    // The stream closed itself at the end: nothing more can be read.
    EXPECT_FALSE(m_file->ReadChunkData(data));
    EXPECT_FALSE(m_file->SkipChunk());
}

TEST_P(ChunkFileReadTest, AMissingFileIsNotOpenedAndAnEmptyOneHasNoRecord)
{
    EXPECT_FALSE(m_file->OpenRead(kName));
    EXPECT_EQ(0u, m_file->CurrentChunkLength());
    SetFile({});
    EXPECT_TRUE(m_file->OpenRead(kName));
    EXPECT_EQ(0u, m_file->CurrentChunkLength());
    EXPECT_TRUE(m_file->EndedCleanly());
}

// Broken ends: each file holds a good record, then the damage. The good
// record reads; the damage ends the file without a stale or partial header.
TEST_P(ChunkFileReadTest, ADamagedEndEndsTheFile)
{
    struct sCase
    {
        const char* what;
        tBytes tail;
    } cases[] = {
        {"a file ending after a length field", IntBytes({8})},
        {"a file ending inside a tag", {8, 0, 0, 0, 'T', 'D'}},
        {"a record longer than the rest of the file", [] {
             // A length of 9 with only a tag and eight data bytes behind it, one byte short of
             // what the header claims.
             tBytes tail = IntBytes({9});
             tail.insert(tail.end(), {'T', 'D', 'X', 'G', 1, 2, 3, 4, 5, 6, 7, 8});
             return tail;
         }()},
        {"a length that is negative as an int", [] {
             // The length field holds -16, which must end the file as damage rather than be taken
             // as a record.
             tBytes tail = IntBytes({-16});
             tail.insert(tail.end(), {'T', 'D', 'X', 'G', 1, 2, 3, 4});
             return tail;
         }()},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.what);
        tBytes bytes;
        AppendIntRecord(bytes, "VERS", {1});
        bytes.insert(bytes.end(), c.tail.begin(), c.tail.end());
        SetFile(bytes);
        ASSERT_TRUE(m_file->OpenRead(kName));
        unsigned char data[4];
        // The intact VERS record still reads; the damage shows only when the next header is
        // fetched.
        EXPECT_TRUE(m_file->ReadChunkData(data));
        EXPECT_EQ(0u, m_file->CurrentChunkLength());
        EXPECT_EQ(0u, m_file->CurrentChunkId());
        EXPECT_FALSE(m_file->EndedCleanly()) << "a torn end is told from a clean one";
        EXPECT_FALSE(m_file->SkipChunk());
    }
}

TEST_P(ChunkFileReadTest, ARecordOfLengthZeroEndsEveryReader)
{
    tBytes bytes;
    // A zero length looks like the end to any loop that reads while the length is nonzero, even
    // though VERS follows it.
    AppendRecord(bytes, "NAME", {});
    AppendIntRecord(bytes, "VERS", {1});
    SetFile(bytes);
    ASSERT_TRUE(m_file->OpenRead(kName));
    EXPECT_EQ(0u, m_file->CurrentChunkLength());
    EXPECT_FALSE(m_file->EndedCleanly()) << "records follow";
}

// Every TEST_P above runs twice, once as a loose file and once as an archive member.
INSTANTIATE_TEST_SUITE_P(Streams, ChunkFileReadTest,
                         ::testing::Values(eStreamBehaviour::kLooseFile, eStreamBehaviour::kArchiveMember));

using ChunkFileWriteTest = cGameFixture;

TEST_F(ChunkFileWriteTest, WritesLengthThenTheTagReversedThenTheData)
{
    cChunkFileHandle file;
    ASSERT_TRUE(file->OpenWrite(kName));
    EXPECT_EQ(0u, file->CurrentChunkLength()) << "nothing is current while writing";
    const unsigned char data[5] = {9, 8, 7, 6, 5};
    EXPECT_TRUE(file->WriteChunk(ChunkTag("GXDT"), data, 5));
    // Refusing a zero-length write matches a zero-length record reading as no record, as the read
    // test above shows.
    EXPECT_FALSE(file->WriteChunk(ChunkTag("FNAM"), data, 0)) << "an empty record is never written";
    unsigned char buffer[5];
    EXPECT_FALSE(file->ReadChunkData(buffer));
    EXPECT_FALSE(file->SkipChunk());
    EXPECT_TRUE(file->Close());
    // Length 5 little-endian, GXDT stored as TDXG, then the five data bytes.
    const tBytes expected = {5, 0, 0, 0, 'T', 'D', 'X', 'G', 9, 8, 7, 6, 5};
    EXPECT_EQ(expected, m_factory.m_files.files[kName]);
}

TEST_F(ChunkFileWriteTest, AFailedWriteIsReported)
{
    tBytes bytes;
    AppendIntRecord(bytes, "VERS", {1});
    m_factory.m_files.files[kName] = bytes;
    cChunkFileHandle file;
    // Open for reading, the stream refuses every write.
    ASSERT_TRUE(file->OpenRead(kName));
    const int value = 1;
    // The file must keep exactly the bytes it held before: one VERS record holding 1.
    EXPECT_FALSE(file->WriteChunk(ChunkTag("VERS"), &value, 4));
    EXPECT_EQ(bytes, m_factory.m_files.files[kName]);
}

TEST_F(ChunkFileWriteTest, AnArchiveMemberCannotBeOpenedForWriting)
{
    m_factory.m_files.behaviour = eStreamBehaviour::kArchiveMember;
    cChunkFileHandle file;
    // Writing needs a loose file; the archive behaviour refuses at open.
    EXPECT_FALSE(file->OpenWrite(kName));
}

} // namespace
