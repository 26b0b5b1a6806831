/*
 * Tests cQVMSDataFile on real files in a scratch folder. It also tests cQVBlobFile, which takes a
 * loose file when there is one and otherwise a member of the archive loaded by LoadArchive. The
 * archive is read through gArchiveFileCreator, a factory of cQVMSDataFile streams, so the creator
 * must be set before LoadArchive. The archive and the creator are driver-wide state, so TearDown
 * clears them and no test sees another's archive. In these tests, 0 means success and 1 means
 * failure.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/QVFactoryT.h"
#include "platform/core/QVArchive.h"
#include "platform/core/QVBlobFile.h"
#include "platform/core/QVDriverState.h"
#include "platform/win32/QVMSDataFile.h"
#include "tests/platform/core/ArchiveFixture.h"
#include "tests/platform/win32/ScratchFolder.h"

// Win32 files and the archive over real files, as a driver has them.
namespace {

// Sizes the string by GetSize and then trims it to the bytes actually read, so a short read leaves
// no trailing zeros.
std::string ReadAll(cIQVDataStream& stream)
{
    std::string text(static_cast<size_t>(stream.GetSize()), '\0');
    int got = 0;
    stream.Read(&text[0], static_cast<int>(text.size()), &got);
    text.resize(static_cast<size_t>(got));
    return text;
}

class Win32Files : public ::testing::Test
{
protected:
    void TearDown() override
    {
        ClearArchive();
        gArchiveFileCreator = nullptr;
    }

    // Writes a two-member archive as data.blb into the scratch folder and loads it through the
    // Win32 file creator.
    void LoadTestArchive()
    {
        const tBytes file = MakeArchiveFile(MakeArchiveImage({
            {"bmp\\cursor.bmp", BytesOf("archived cursor")},
            {"Sounds\\Click.wav", BytesOf("archived click")},
        }));
        m_folder.WriteFile("data.blb", std::string(file.begin(), file.end()));
        gArchiveFileCreator = &m_fileCreator;
        ASSERT_TRUE(LoadArchive("data.blb"));
    }

    cScratchFolder m_folder;
    cQVConcreteFactoryT<cIQVDataStream, cQVMSDataFile> m_fileCreator;
};

TEST_F(Win32Files, WrittenFileReadsBackAndFailsAcrossItsEnd)
{
    cQVMSDataFile file;
    ASSERT_EQ(0, file.Open("ten.bytes", cIQVDataStream::kWrite));
    int put = 0;
    EXPECT_EQ(0, file.Write("0123456789", 10, &put));
    EXPECT_EQ(10, put);
    EXPECT_EQ(0, file.Close());
    EXPECT_FALSE(file.IsOpen());

    ASSERT_EQ(0, file.Open("ten.bytes", cIQVDataStream::kRead));
    EXPECT_EQ(cIQVDataStream::kRead, file.GetMode());
    EXPECT_EQ(10, file.GetSize());
    char buffer[16] = {};
    int got = -1;
    EXPECT_EQ(1, file.Read(buffer, 16, &got)) << "a read across the end of a loose file fails";
    // The failed read still delivers the 10 bytes that exist.
    EXPECT_EQ(10, got);
    EXPECT_EQ(std::string("0123456789"), std::string(buffer, 10));

    struct sCase
    {
        int offset, origin, result, position;
    };
    // Traced on the 10-byte file: 4 from the start is 4, -3 from the end is 7, and +2 from there
    // is 9. An unknown origin fails, and so does a move to -11; both leave the position at 9.
    const sCase seeks[] = {
        {4, cIQVDataStream::kFromStart, 0, 4},
        {-3, cIQVDataStream::kFromEnd, 0, 7}, // from the end: size + offset
        {2, cIQVDataStream::kFromCurrent, 0, 9},
        {1, 7, 1, 9},                         // unknown origin
        {-20, cIQVDataStream::kFromCurrent, 1, 9},
    };
    for (const sCase& c : seeks) {
        EXPECT_EQ(c.result, file.Seek(c.offset, c.origin)) << c.offset << " from " << c.origin;
        EXPECT_EQ(c.position, file.GetPosition()) << c.offset << " from " << c.origin;
    }
    file.Close();
}

TEST_F(Win32Files, ClosedOrMissingFilesFail)
{
    cQVMSDataFile file;
    char buffer[4];
    int got = -1;
    EXPECT_EQ(1, file.Read(buffer, 4, &got));
    // With nothing open, a read fails and reports 0 bytes.
    EXPECT_EQ(0, got);
    EXPECT_EQ(1, file.Seek(0, cIQVDataStream::kFromStart));
    EXPECT_EQ(0, file.GetSize());
    EXPECT_EQ(1, file.Open("missing.bmp", cIQVDataStream::kRead));
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(1, file.Read(buffer, 4, &got));
}

TEST_F(Win32Files, AnOpenFileIsNotShared)
{
    m_folder.WriteFile("game00.crv", "saved");
    cQVMSDataFile first;
    ASSERT_EQ(0, first.Open("game00.crv", cIQVDataStream::kRead));
    cQVMSDataFile second;
    // The first open does not share the file, so a second open fails until the first is closed.
    EXPECT_EQ(1, second.Open("game00.crv", cIQVDataStream::kRead));
    first.Close();
    EXPECT_EQ(0, second.Open("game00.crv", cIQVDataStream::kRead));
    second.Close();
}

TEST_F(Win32Files, DestroyingAnOpenFileLetsGoOfIt)
{
    m_folder.WriteFile("hiscore.dat", "scores");
    std::unique_ptr<cQVMSDataFile> forgotten(new cQVMSDataFile);
    ASSERT_EQ(0, forgotten->Open("hiscore.dat", cIQVDataStream::kRead));
    // The destructor releases the handle, so the file can then be opened for writing.
    forgotten.reset();
    cQVMSDataFile again;
    EXPECT_EQ(0, again.Open("hiscore.dat", cIQVDataStream::kWrite));
    again.Close();
}

TEST_F(Win32Files, LooseFileIsPreferredToTheArchiveMember)
{
    LoadTestArchive();
    // Written after the archive is loaded, under the same name as one of its members.
    m_folder.WriteFile("bmp\\cursor.bmp", "loose cursor");
    cQVBlobFile blob;
    ASSERT_EQ(0, blob.Open("bmp\\cursor.bmp", cIQVDataStream::kRead));
    EXPECT_EQ("loose cursor", ReadAll(blob));
    blob.Close();
}

TEST_F(Win32Files, ArchiveMemberIsFoundWhateverTheCase)
{
    LoadTestArchive();
    // Member names match without regard to case.
    for (const char* name : {"bmp\\cursor.bmp", "BMP\\CURSOR.BMP", "Bmp\\Cursor.Bmp"}) {
        cQVBlobFile blob;
        ASSERT_EQ(0, blob.Open(name, cIQVDataStream::kRead)) << name;
        EXPECT_EQ("archived cursor", ReadAll(blob)) << name;
        blob.Close();
    }
    cQVBlobFile blob;
    ASSERT_EQ(0, blob.Open("sounds\\click.wav", cIQVDataStream::kRead));
    EXPECT_EQ("archived click", ReadAll(blob));
    blob.Close();
}

TEST_F(Win32Files, WritingANameOfTheArchiveMakesALooseFile)
{
    LoadTestArchive();
    // Makes the bmp folder, so the loose bmp\cursor.bmp has a folder to go into.
    m_folder.WriteFile("bmp\\readme.txt", "the folder exists");
    cQVBlobFile blob;
    ASSERT_EQ(0, blob.Open("bmp\\cursor.bmp", cIQVDataStream::kWrite));
    int put = 0;
    EXPECT_EQ(0, blob.Write("new", 3, &put));
    blob.Close();
    // The read back gets the new loose file, not the archive member.
    ASSERT_EQ(0, blob.Open("bmp\\cursor.bmp", cIQVDataStream::kRead));
    EXPECT_EQ("new", ReadAll(blob));
    blob.Close();
}

TEST_F(Win32Files, TheGamesDataArchiveLoads)
{
    gArchiveFileCreator = &m_fileCreator;
    // Uses the game's own data archive rather than one built by the test.
    ASSERT_TRUE(LoadArchive(CORVANE_GAME_DATA_ARCHIVE));
    for (const char* name : {"bmp\\cursor.bmp", "bmp\\loading.bmp", "sounds\\click.wav", "sounds\\engine.wav"})
        EXPECT_NE(nullptr, FindArchiveMember(name)) << name;
}

} // namespace
