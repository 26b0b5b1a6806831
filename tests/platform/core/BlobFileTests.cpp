/*
 * Tests cQVBlobFile, which opens a name either as a loose file through gArchiveFileCreator or as a
 * member of the loaded archive. The fixture loads a two-member archive from one store through a
 * temporary creator, then points gArchiveFileCreator at a second store of loose files. Against
 * that setup the tests check that loose files win over members, members are found in any case, and
 * member reads and seeks are clamped to the member. They also check that writes go only to loose
 * files and a failed open leaves the stream closed.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/core/QVArchive.h"
#include "platform/core/QVBlobFile.h"
#include "platform/core/QVDriverState.h"
#include "tests/platform/core/ArchiveFixture.h"
#include "tests/support/MemoryFactory.h"

namespace {

// Loose files in one store, the archive in another, as a driver has them.
class BlobFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_archiveFiles.files["data.blb"] = MakeArchiveFile(MakeArchiveImage({
            {"bmp\\cursor.bmp", BytesOf("archived cursor")},
            {"Ten.Bytes", BytesOf("0123456789")},
        }));
        // The archive store is used only while LoadArchive runs; afterwards every open goes to the
        // loose store.
        gArchiveFileCreator = &m_archiveCreator;
        ASSERT_TRUE(LoadArchive("data.blb"));
        gArchiveFileCreator = &m_creator;
    }

    void TearDown() override
    {
        ClearArchive();
        gArchiveFileCreator = nullptr;
    }

    sMemoryFiles m_looseFiles;
    sMemoryFiles m_archiveFiles;
    cMemoryStreamCreator m_creator{m_looseFiles};
    cMemoryStreamCreator m_archiveCreator{m_archiveFiles};
};

std::string ReadAll(cIQVDataStream& stream)
{
    // Sizes the buffer from GetSize and trims it to the count actually read.
    std::string text(static_cast<size_t>(stream.GetSize()), '\0');
    int got = 0;
    stream.Read(&text[0], static_cast<int>(text.size()), &got);
    text.resize(static_cast<size_t>(got));
    return text;
}

TEST_F(BlobFile, LooseFileIsPreferredToTheMember)
{
    m_looseFiles.files["bmp\\cursor.bmp"] = BytesOf("loose cursor");
    cQVBlobFile blob;
    ASSERT_EQ(0, blob.Open("bmp\\cursor.bmp", cIQVDataStream::kRead));
    EXPECT_EQ("loose cursor", ReadAll(blob));
    EXPECT_EQ(0, blob.Close());
}

TEST_F(BlobFile, MemberIsFoundWhateverTheCase)
{
    cQVBlobFile blob;
    ASSERT_EQ(0, blob.Open("BMP\\CURSOR.BMP", cIQVDataStream::kRead));
    EXPECT_TRUE(blob.IsOpen());
    EXPECT_EQ("archived cursor", ReadAll(blob));
    ASSERT_EQ(0, blob.Open("ten.bytes", cIQVDataStream::kRead)) << "a directory name in mixed case";
    EXPECT_EQ(10, blob.GetSize());
}

TEST_F(BlobFile, MemberReadsSucceedShortAndSeeksClamp)
{
    cQVBlobFile blob;
    ASSERT_EQ(0, blob.Open("ten.bytes", cIQVDataStream::kRead));
    char buffer[16] = {};
    int got = -1;
    // From position 4 of 10, a 16-byte read succeeds with the 6 bytes left; the next read succeeds
    // with none.
    ASSERT_EQ(0, blob.Seek(4, cIQVDataStream::kFromStart));
    EXPECT_EQ(0, blob.Read(buffer, 16, &got));
    EXPECT_EQ(6, got);
    EXPECT_EQ(0, std::memcmp(buffer, "456789", 6));
    EXPECT_EQ(0, blob.Read(buffer, 16, &got));
    EXPECT_EQ(0, got);

    struct sCase
    {
        int offset, origin, position;
    };
    // Cases run in order, each from where the last left off: 3 from the end gives 10 - 3 = 7, and
    // -5 from the end gives 15, clamped to 10.
    const sCase seeks[] = {
        {3, cIQVDataStream::kFromEnd, 7},      // counted back from the end
        {-20, cIQVDataStream::kFromCurrent, 0}, // clamped at the start
        {50, cIQVDataStream::kFromStart, 10},   // clamped at the end
        {-5, cIQVDataStream::kFromEnd, 10},
        {2, 7, 10},                             // unknown origin keeps the position
        {0x7fffffff, cIQVDataStream::kFromCurrent, 10},
    };
    for (const sCase& c : seeks) {
        EXPECT_EQ(0, blob.Seek(c.offset, c.origin));
        EXPECT_EQ(c.position, blob.GetPosition()) << c.offset << " from " << c.origin;
    }
    // Reads of zero or negative length return 1.
    EXPECT_EQ(1, blob.Read(buffer, 0, &got)) << "an empty read is refused";
    EXPECT_EQ(1, blob.Read(buffer, -1, &got));
}

TEST_F(BlobFile, LooseFileReadAcrossTheEndFails)
{
    m_looseFiles.files["ten.bytes"] = BytesOf("abcdefghij");
    cQVBlobFile blob;
    ASSERT_EQ(0, blob.Open("ten.bytes", cIQVDataStream::kRead));
    char buffer[16];
    int got = 0;
    // Unlike a member, a loose file returns 1 when the read runs past its end, though it still
    // reports the 10 bytes it got.
    EXPECT_EQ(1, blob.Read(buffer, 16, &got));
    EXPECT_EQ(10, got);
}

TEST_F(BlobFile, MembersCannotBeWritten)
{
    cQVBlobFile blob;
    ASSERT_EQ(0, blob.Open("ten.bytes", cIQVDataStream::kRead));
    int put = -1;
    // Writing to a member returns 1 and reports nothing written.
    EXPECT_EQ(1, blob.Write("x", 1, &put));
    EXPECT_EQ(0, put);
}

TEST_F(BlobFile, WritingANameOfTheArchiveMakesALooseFile)
{
    cQVBlobFile blob;
    // Opening for writing goes to the loose store even though a member of that name exists, and
    // Close leaves the written bytes there.
    ASSERT_EQ(0, blob.Open("ten.bytes", cIQVDataStream::kWrite));
    int put = 0;
    EXPECT_EQ(0, blob.Write("new", 3, &put));
    blob.Close();
    EXPECT_EQ(BytesOf("new"), m_looseFiles.files["ten.bytes"]);

    // Where no loose file can be made, writing never falls back to the member.
    m_looseFiles.behaviour = eStreamBehaviour::kArchiveMember;
    // The open fails with 1 and leaves size 0 rather than reading the member.
    EXPECT_EQ(1, blob.Open("bmp\\cursor.bmp", cIQVDataStream::kWrite));
    EXPECT_FALSE(blob.IsOpen());
    EXPECT_EQ(0, blob.GetSize());
}

TEST_F(BlobFile, FailedOpenLeavesTheStreamClosed)
{
    cQVBlobFile blob;
    ASSERT_EQ(0, blob.Open("ten.bytes", cIQVDataStream::kRead));
    // A failed open also closes the stream that was open before, so reads and seeks return 1 and
    // size and position read 0.
    EXPECT_EQ(1, blob.Open("missing.wav", cIQVDataStream::kRead));
    EXPECT_FALSE(blob.IsOpen());
    char buffer[4];
    int got = -1;
    EXPECT_EQ(1, blob.Read(buffer, 4, &got));
    EXPECT_EQ(0, got);
    EXPECT_EQ(1, blob.Seek(0, cIQVDataStream::kFromStart));
    EXPECT_EQ(0, blob.GetSize());
    EXPECT_EQ(0, blob.GetPosition());

    // The open flag can be set from outside; without a member it reads nothing.
    blob.SetOpen(true);
    EXPECT_EQ(1, blob.Read(buffer, 4, &got));
}

TEST_F(BlobFile, WithoutAnArchiveFileCreatorOnlyMembersOpen)
{
    // With no creator the loose store is never asked, even though it holds a file of that name.
    gArchiveFileCreator = nullptr;
    m_looseFiles.files["bmp\\cursor.bmp"] = BytesOf("loose cursor");
    cQVBlobFile blob;
    ASSERT_EQ(0, blob.Open("bmp\\cursor.bmp", cIQVDataStream::kRead));
    EXPECT_EQ("archived cursor", ReadAll(blob));
}

} // namespace
