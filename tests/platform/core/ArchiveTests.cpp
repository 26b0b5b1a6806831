/*
 * Tests LoadArchive, FindArchiveMember and ClearArchive on archives built in memory by the
 * fixture, each under both stream behaviours of the memory store. The fixture points
 * gArchiveFileCreator at its store before each test, then clears the archive and the pointer
 * afterwards, so no test sees another's members. Good archives must load with lower-case names,
 * keeping the first member of a name. Damaged ones must fail and leave the directory empty.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/QVArchive.h"
#include "platform/core/QVDriverState.h"
#include "tests/platform/core/ArchiveFixture.h"
#include "tests/support/MemoryFactory.h"

namespace {

class Archive : public ::testing::TestWithParam<eStreamBehaviour>
{
protected:
    void SetUp() override
    {
        // The parameter chooses how the memory store serves streams, so every test runs once with
        // a loose file and once with an archive member.
        m_files.behaviour = GetParam();
        gArchiveFileCreator = &m_creator;
    }

    void TearDown() override
    {
        // gArchiveDirectory is global, so it must be emptied before the next test runs.
        ClearArchive();
        gArchiveFileCreator = nullptr;
    }

    bool Load(const tBytes& file)
    {
        // Replaces any earlier data.blb, so one test can load several archives in turn.
        m_files.files["data.blb"] = file;
        return LoadArchive("data.blb");
    }

    sMemoryFiles m_files;
    cMemoryStreamCreator m_creator{m_files};
};

// Four entries but three names once lowered: the first and last differ only in case, and "empty"
// has no bytes.
const std::vector<sFixtureMember> kMembers = {
    {"bmp\\cursor.bmp", BytesOf("cursor bytes")},
    {"Sounds\\Click.WAV", BytesOf("click")},
    {"empty", {}},
    {"BMP\\CURSOR.BMP", BytesOf("second of the name")},
};

TEST_P(Archive, MembersLoadByteForByteUnderLowerCaseNames)
{
    ASSERT_TRUE(Load(MakeArchiveFile(MakeArchiveImage(kMembers))));
    // Three, not four: the upper-case duplicate is dropped.
    ASSERT_EQ(3u, gArchiveDirectory.size());
    // The lookup name is in mixed case, yet it finds the member stored under the lower-case name.
    const sArchiveMember* cursor = FindArchiveMember("Bmp\\Cursor.bmp");
    ASSERT_NE(nullptr, cursor);
    EXPECT_EQ("bmp\\cursor.bmp", cursor->name);
    EXPECT_EQ(BytesOf("cursor bytes"), cursor->bytes) << "the first member of a name stays";
    ASSERT_NE(nullptr, FindArchiveMember("sounds\\click.wav"));
    EXPECT_EQ(BytesOf("click"), FindArchiveMember("sounds\\click.wav")->bytes);
    ASSERT_NE(nullptr, FindArchiveMember("empty"));
    EXPECT_TRUE(FindArchiveMember("empty")->bytes.empty());
    EXPECT_EQ(nullptr, FindArchiveMember("missing"));

    // After clearing, the directory is empty and earlier pointers from FindArchiveMember must not
    // be used.
    ClearArchive();
    EXPECT_TRUE(gArchiveDirectory.empty());
    EXPECT_EQ(nullptr, FindArchiveMember("empty"));
}

TEST_P(Archive, EmptyArchiveLoads)
{
    EXPECT_TRUE(Load(MakeArchiveFile(MakeArchiveImage({}))));
    EXPECT_TRUE(gArchiveDirectory.empty());
}

TEST_P(Archive, InflatedSizeIsWhatZlibReports)
{
    const tBytes image = MakeArchiveImage(kMembers);
    // The header claims 1000 bytes more than the image, yet the load succeeds and members are cut
    // from what zlib actually produced.
    ASSERT_TRUE(Load(MakeArchiveFile(image, static_cast<unsigned>(image.size()) + 1000)));
    EXPECT_EQ(BytesOf("click"), FindArchiveMember("sounds\\click.wav")->bytes);
}

TEST_P(Archive, MissingFileOrCreatorFails)
{
    // The store holds no data.blb yet, so this fails with a creator; the second call fails with no
    // creator at all.
    EXPECT_FALSE(LoadArchive("data.blb"));
    gArchiveFileCreator = nullptr;
    EXPECT_FALSE(LoadArchive("data.blb"));
}

// Each case damages a good archive in one way; none may load, none may leave
// members behind, none may crash or allocate what the header claims.
TEST_P(Archive, DamagedArchivesAreRefused)
{
    const tBytes image = MakeArchiveImage(kMembers);
    const size_t firstEntry = 4;
    // Offset of the first member's size field: 4 for the count, 4 for the name length, then the
    // 14-byte name "bmp\cursor.bmp", giving 22; its offset field follows at 26.
    const size_t firstSize = firstEntry + 4 + kMembers[0].name.size();
    struct sCase
    {
        const char* what;
        std::function<tBytes()> make;
    };
    const sCase cases[] = {
        {"empty file", [] { return tBytes(); }},
        {"sizes cut short", [&] { tBytes f = MakeArchiveFile(image); f.resize(6); return f; }},
        {"stream cut short", [&] { tBytes f = MakeArchiveFile(image); f.resize(f.size() - 3); return f; }},
        {"compressed size past the file", [&] { tBytes f = MakeArchiveFile(image); SetU32(f, 4, 0x7ffffff0u); return f; }},
        {"inflated size of 4 GiB", [&] { return MakeArchiveFile(image, 0xffffffffu); }},
        {"inflated size too small", [&] { return MakeArchiveFile(image, static_cast<unsigned>(image.size()) - 1); }},
        {"not a zlib stream", [&] { tBytes f = MakeArchiveFile(image); f[8] ^= 0xff; return f; }},
        {"image too short for its count", [] { return MakeArchiveFile(tBytes{1, 0}); }},
        {"count past the image", [&] { tBytes i = image; SetU32(i, 0, 5); return MakeArchiveFile(i); }},
        {"count of 4 billion", [&] { tBytes i = image; SetU32(i, 0, 0xffffffffu); return MakeArchiveFile(i); }},
        {"name length past the image", [&] { tBytes i = image; SetU32(i, firstEntry, 0xfffffff0u); return MakeArchiveFile(i); }},
        {"member size past the image", [&] { tBytes i = image; SetU32(i, firstSize, 0x1000); return MakeArchiveFile(i); }},
        {"member size of 4 GiB", [&] { tBytes i = image; SetU32(i, firstSize, 0xffffffffu); return MakeArchiveFile(i); }},
        {"member offset past the image", [&] { tBytes i = image; SetU32(i, firstSize + 4, 0x100000); return MakeArchiveFile(i); }},
        {"member in the stated size but past what inflates",
         [&] { tBytes i = image; SetU32(i, firstSize, 0x100); return MakeArchiveFile(i, static_cast<unsigned>(i.size()) + 0x200); }},
        {"directory cut inside an entry", [&] { tBytes i(image.begin(), image.begin() + firstSize + 2); return MakeArchiveFile(i); }},
    };
    // Each damaged file goes through Load, which replaces the stored file, and the directory must
    // stay empty, not half-filled.
    for (const sCase& c : cases) {
        EXPECT_FALSE(Load(c.make())) << c.what;
        EXPECT_TRUE(gArchiveDirectory.empty()) << c.what;
    }
}

TEST_P(Archive, MemberEndingExactlyAtTheImageEndLoads)
{
    // One member whose offset plus size equals the image length exactly; that end bound must be
    // accepted.
    const tBytes image = MakeArchiveImage({{"last", BytesOf("tail")}});
    ASSERT_TRUE(Load(MakeArchiveFile(image)));
    EXPECT_EQ(BytesOf("tail"), FindArchiveMember("last")->bytes);
}

INSTANTIATE_TEST_SUITE_P(BothStreams, Archive,
                         ::testing::Values(eStreamBehaviour::kLooseFile, eStreamBehaviour::kArchiveMember),
                         [](const ::testing::TestParamInfo<eStreamBehaviour>& info) {
                             // Gives each instantiation a readable name in the test output.
                             return info.param == eStreamBehaviour::kLooseFile ? "LooseFile" : "ArchiveMember";
                         });

} // namespace
