/*
 * Exercises cQVMSWinDirectory in a scratch folder that is the current directory. Enumeration hands
 * each name to a visitor after OnBegin, and EnumerateFiles returns whatever OnEnd returns.
 * ChangeDirectory and SetPath edit the stored path text, which GetPath and GetFullPath read back.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/win32/QVMSWinDirectory.h"
#include "tests/platform/win32/ScratchFolder.h"

namespace {

class cNameVisitor : public cIQVDirectoryVisitor
{
public:
    void OnName(const char* name) override { names.push_back(name); }
    void OnBegin() override { ++begins; }
    // A distinctive value, so the test can tell that EnumerateFiles passes on the visitor's own
    // answer.
    int OnEnd() override { return 42; }

    std::vector<std::string> names;
    int begins = 0;
};

TEST(Win32Directory, ListsFilesAndFoldersOfTheCurrentDirectory)
{
    cScratchFolder folder;
    folder.WriteFile("a.bmp", "a");
    folder.WriteFile("b.wav", "b");
    folder.WriteFile("sub\\c.3ds", "c");

    cQVMSWinDirectory directory;
    cNameVisitor files;
    EXPECT_EQ(42, directory.EnumerateFiles(&files)) << "the visitor's own answer";
    EXPECT_EQ(1, files.begins);
    // Only files are listed, not the "sub" folder; the size check below also rules out a name
    // being listed twice.
    EXPECT_EQ((std::set<std::string>{"a.bmp", "b.wav"}), std::set<std::string>(files.names.begin(), files.names.end()));
    EXPECT_EQ(2u, files.names.size());

    cNameVisitor folders;
    directory.EnumerateDirectories(&folders);
    const std::set<std::string> folderNames(folders.names.begin(), folders.names.end());
    EXPECT_TRUE(folderNames.count("sub"));
    EXPECT_FALSE(folderNames.count("a.bmp"));

    directory.ChangeDirectory("sub");
    cNameVisitor inside;
    directory.EnumerateFiles(&inside);
    EXPECT_EQ(std::vector<std::string>{"c.3ds"}, inside.names);
}

TEST(Win32Directory, ChangingDirectoryEditsThePath)
{
    cQVMSWinDirectory directory;
    directory.SetPath("D:\\games\\data");
    directory.ChangeDirectory(".");
    EXPECT_STREQ("D:\\games\\data", directory.GetPath());
    // Going up from "D:" leaves "D:", so the third ".." changes nothing.
    for (const char* expected : {"D:\\games", "D:", "D:"}) {
        directory.ChangeDirectory("..");
        EXPECT_STREQ(expected, directory.GetPath());
    }
    directory.SetPath("D:\\games");
    directory.ChangeDirectory("sub");
    // The path and the name are joined by one backslash, whether or not the folder exists.
    EXPECT_STREQ("D:\\games\\sub\\a.bmp", directory.GetFullPath("a.bmp"));

    cNameVisitor files;
    directory.EnumerateFiles(&files);
    EXPECT_TRUE(files.names.empty()) << "a path that does not exist lists nothing";
}

} // namespace
