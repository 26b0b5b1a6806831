/*
 * Exercises the file system's move and discard helpers on real files. SystemMoveFileOver must
 * replace or create the destination and remove the source, and must leave the destination alone
 * when the source is missing. SystemDiscardFile must delete a file and must report failure for one
 * that is already gone. Each test gets its own folder under the temporary directory, removed
 * before and after.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/save/FileMove.h"

namespace {

namespace fs = std::filesystem;

// The file system's own move, on real files in a fresh folder.
class FileMoveTest : public ::testing::Test
{
protected:
    FileMoveTest()
    {
        // The name joins the run's random seed and the test's name, so different tests and
        // separate runs do not share a folder; any leftover from an earlier run is removed first.
        m_folder = fs::temp_directory_path() / ("corvane-filemove-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                                "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    ~FileMoveTest() override { fs::remove_all(m_folder); }

    std::string Path(const char* name) const { return (m_folder / name).string(); }

    void Write(const char* name, const std::string& text) const
    {
        // The temporary stream is flushed and closed at the end of the statement, before any move
        // is tried.
        std::ofstream(Path(name), std::ios::binary) << text;
    }

    std::string Read(const char* name) const
    {
        // A missing file gives an empty string, which lets tests compare contents without checking
        // existence first.
        std::ifstream file(Path(name), std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    fs::path m_folder;
};

TEST_F(FileMoveTest, TheNewFileReplacesTheOldOne)
{
    Write("hiscore.dat", "old table");
    Write("hiscore.new", "new table");
    EXPECT_TRUE(SystemMoveFileOver(Path("hiscore.new").c_str(), Path("hiscore.dat").c_str()));
    EXPECT_EQ("new table", Read("hiscore.dat"));
    EXPECT_FALSE(fs::exists(Path("hiscore.new")));
}

TEST_F(FileMoveTest, AMoveToAFileThatDoesNotExistCreatesIt)
{
    Write("hiscore.new", "first table");
    EXPECT_TRUE(SystemMoveFileOver(Path("hiscore.new").c_str(), Path("hiscore.dat").c_str()));
    EXPECT_EQ("first table", Read("hiscore.dat"));
}

TEST_F(FileMoveTest, AMissingNewFileLeavesTheOldOne)
{
    Write("hiscore.dat", "old table");
    EXPECT_FALSE(SystemMoveFileOver(Path("hiscore.new").c_str(), Path("hiscore.dat").c_str()));
    EXPECT_EQ("old table", Read("hiscore.dat"));
}

TEST_F(FileMoveTest, ADiscardedFileIsGoneAndAMissingOneIsNoSuccess)
{
    Write("hiscore.new", "unfinished table");
    EXPECT_TRUE(SystemDiscardFile(Path("hiscore.new").c_str()));
    EXPECT_FALSE(fs::exists(Path("hiscore.new")));
    EXPECT_FALSE(SystemDiscardFile(Path("hiscore.new").c_str()));
}

} // namespace
