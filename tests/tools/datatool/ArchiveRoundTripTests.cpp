/*
 * Writes real files into a temporary folder for each test, reads them back as named assets, and
 * checks two round trips. In the first, the assets are packed with EncodeArchive and loaded
 * through the game's archive loader, and each member must come back byte for byte. In the second,
 * an asset list is written to a folder with WriteAssetFolder and read back unchanged. The fixture
 * points gArchiveFileCreator at an in-memory stream creator, so the encoded archive is served from
 * m_files. TearDown clears the loaded archive and that global.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ArchiveWriter.h"
#include "AssetFolder.h"
#include "platform/core/QVArchive.h"
#include "platform/core/QVDriverState.h"
#include "tests/support/MemoryFactory.h"

namespace {

namespace fs = std::filesystem;

class ArchiveRoundTrip : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The folder name carries the current test's name, so no two tests share a directory.
        m_folder = fs::temp_directory_path() /
                   ("corvane-pack-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Removing the folder first clears anything an earlier run left behind.
        fs::remove_all(m_folder);
        // LoadArchive opens data.blb through this creator, which serves it from m_files.
        gArchiveFileCreator = &m_creator;
    }

    void TearDown() override
    {
        // Clears the loaded members so the next test starts with an empty gArchiveDirectory.
        ClearArchive();
        gArchiveFileCreator = nullptr;
        fs::remove_all(m_folder);
    }

    void WriteFile(const std::string& relative, const tFileBytes& bytes)
    {
        const fs::path path = m_folder / relative;
        // Missing parent directories are created, so nested paths such as models/deep/ship.3ds
        // need no set-up.
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
    }

    fs::path m_folder;
    sMemoryFiles m_files;
    // Declared after m_files, so the creator is constructed with an already-built store.
    cMemoryStreamCreator m_creator{m_files};
};

TEST_F(ArchiveRoundTrip, PackedFolderLoadsByteForByte)
{
    // Builds a large member so the archive holds more than a few bytes per entry; the shifted
    // product gives varied byte values rather than one repeated byte.
    tFileBytes large(300000);
    for (size_t i = 0; i < large.size(); ++i)
        large[i] = static_cast<unsigned char>((i * 7919) >> 3);
    WriteFile("bmp/Cursor.BMP", {'B', 'M', 1, 2, 3});
    WriteFile("sounds/click.wav", large);
    WriteFile("models/deep/ship.3ds", {0, 0, 0});
    // A zero-length member shows that empty files survive both reading and packing.
    WriteFile("empty.dat", {});

    const tAssets members = ReadAssetFolder(m_folder.string());
    ASSERT_EQ(4u, members.size());
    // Sorted, the four names are bmp\cursor.bmp, empty.dat, models\deep\ship.3ds and
    // sounds\click.wav, so index 2 is the model.
    EXPECT_EQ("bmp\\cursor.bmp", members[0].name) << "backslashes, lower case, sorted";
    EXPECT_EQ("models\\deep\\ship.3ds", members[2].name);

    // Places the archive in the memory store under the name LoadArchive asks for.
    m_files.files["data.blb"] = EncodeArchive(members);
    ASSERT_TRUE(LoadArchive("data.blb"));
    ASSERT_EQ(members.size(), gArchiveDirectory.size());
    for (const sAsset& member : members) {
        const sArchiveMember* loaded = FindArchiveMember(member.name.c_str());
        ASSERT_NE(nullptr, loaded) << member.name;
        EXPECT_EQ(member.bytes, loaded->bytes) << member.name;
    }
}

TEST_F(ArchiveRoundTrip, WrittenFolderReadsBackTheSameAssets)
{
    const tAssets assets = {{"bmp\\a.bmp", {1, 2}}, {"sounds\\b.wav", {3}}};
    // A file that is not among the assets; the size check shows WriteAssetFolder replaces the
    // folder's contents rather than adding to them.
    WriteFile("stale/old.bmp", {9});
    WriteAssetFolder(m_folder.string(), assets);
    const tAssets read = ReadAssetFolder(m_folder.string());
    ASSERT_EQ(2u, read.size()) << "what was in the folder before is gone";
    // Compared by index, which relies on the read-back order matching assets; both lists already
    // sort bmp before sounds.
    for (size_t i = 0; i < assets.size(); ++i) {
        EXPECT_EQ(assets[i].name, read[i].name);
        EXPECT_EQ(assets[i].bytes, read[i].bytes);
    }
}

} // namespace
