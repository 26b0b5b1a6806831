/*
 * Runs cQVBMPBuilder over a folder of external bitmap files, on a 565 display and on a 32-bit one,
 * and serves each file as a loose file and as an archive member. Files named in kAccepted must
 * load and, when they name a reference, match that PPM pixel for pixel after conversion to the
 * display format. Every other .bmp in the good, questionable and bad folders must be refused.
 * ReadFile and FilesIn read the disk directly, while the builder sees only the memory factory.
 */
#include <gtest/gtest.h>

#include <dirent.h>

#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>

#include "platform/QVParamException.h"
#include "platform/core/QVBMPBuilder.h"
#include "platform/core/QVDisplayFormat.h"
#include "platform/core/QVDriverState.h"
#include "tests/platform/core/BmpFixture.h"
#include "tests/support/MemoryFactory.h"

// Real-world files from BMP Suite: every uncompressed 8- and 24-bit file with
// a Windows info header must show its reference picture; every other file
// must be refused with a message.
namespace {

const std::string kSuite = CORVANE_TESTDATA_DIR "/bmp/";

// The files a Windows reader of 8- and 24-bit uncompressed pictures accepts,
// with the reference picture each must show. rgb24prof2's pixels are meant to
// pass through its colour profile, which the game does not apply; it has no
// reference of its own and only has to load.
const std::map<std::string, std::string> kAccepted = {
    {"good/pal8.bmp", "pal8"},
    {"good/pal8-0.bmp", "pal8"},
    {"good/pal8gs.bmp", "pal8gs"},
    {"good/pal8nonsquare.bmp", "pal8nonsquare-e"},
    {"good/pal8topdown.bmp", "pal8"},
    {"good/pal8v4.bmp", "pal8"},
    {"good/pal8v5.bmp", "pal8"},
    {"good/pal8w124.bmp", "pal8w124"},
    {"good/pal8w125.bmp", "pal8w125"},
    {"good/pal8w126.bmp", "pal8w126"},
    {"good/rgb24.bmp", "rgb24"},
    {"good/rgb24pal.bmp", "rgb24"},
    {"questionable/pal8offs.bmp", "pal8"},
    {"questionable/pal8os2v2-40sz.bmp", "pal8"},
    {"questionable/rgb24largepal.bmp", "rgb24"},
    {"questionable/rgb24lprof.bmp", "rgb24"},
    {"questionable/rgb24prof.bmp", "rgb24"},
    {"questionable/rgb24prof2.bmp", ""},
};

// An unreadable path yields an empty vector rather than failing here.
tBytes ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return tBytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A missing folder gives an empty set. Names keep their folder prefix so they can be matched
// against kAccepted keys.
std::set<std::string> FilesIn(const std::string& folder)
{
    std::set<std::string> names;
    if (DIR* dir = opendir((kSuite + folder).c_str())) {
        while (dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            // Requiring more than four characters skips a bare ".bmp"; the ".", ".." entries never
            // end in ".bmp".
            if (name.size() > 4 && name.compare(name.size() - 4, 4, ".bmp") == 0)
                names.insert(folder + "/" + name);
        }
        closedir(dir);
    }
    return names;
}

struct sReference
{
    int width = 0;
    int height = 0;
    tBytes rgb;
};

// Binary PPM (P6) with a maxval of 255, as the suite's references are.
sReference ReadReference(const std::string& name)
{
    std::ifstream in(kSuite + "reference/" + name + ".ppm", std::ios::binary);
    std::string magic;
    int maxval = 0;
    sReference ref;
    in >> magic >> ref.width >> ref.height >> maxval;
    in.get();
    // Three bytes per pixel, rows top first, with no padding.
    ref.rgb.resize(static_cast<size_t>(ref.width) * ref.height * 3);
    in.read(reinterpret_cast<char*>(ref.rgb.data()), static_cast<std::streamsize>(ref.rgb.size()));
    // The checks come after reading, so a bad reference still returns and fails through these
    // expectations.
    EXPECT_EQ("P6", magic);
    EXPECT_EQ(255, maxval);
    EXPECT_TRUE(in) << name;
    return ref;
}

struct sDisplay
{
    const char* name;
    void (*use)();
};

class BMPSuite : public ::testing::TestWithParam<sDisplay>
{
protected:
    void SetUp() override
    {
        gDriverFactory = &m_factory;
        // The parameter's function sets the display format before any load.
        GetParam().use();
    }
    void TearDown() override { gDriverFactory = nullptr; }

    // The message of the refusal, or empty when the file loaded.
    std::string Load(const std::string& file, eStreamBehaviour behaviour)
    {
        m_factory.m_files.behaviour = behaviour;
        // Always the same memory name, replacing the previous file.
        m_factory.m_files.files["suite.bmp"] = ReadFile(kSuite + file);
        try {
            cQVBMPBuilder("suite.bmp").Build(&m_surface);
        } catch (const cQVParamException& e) {
            return e.GetMessage();
        }
        return "";
    }

    cMemoryFactory m_factory;
    cTestSurface m_surface;
};

TEST_P(BMPSuite, AcceptedFilesShowTheirReference)
{
    for (const auto& accepted : kAccepted) {
        SCOPED_TRACE(accepted.first);
        ASSERT_EQ("", Load(accepted.first, eStreamBehaviour::kLooseFile));
        ASSERT_EQ("", Load(accepted.first, eStreamBehaviour::kArchiveMember));
        // An empty reference name means the file only has to load.
        if (accepted.second.empty())
            continue;
        const sReference ref = ReadReference(accepted.second);
        ASSERT_EQ(ref.width, m_surface.GetWidth());
        ASSERT_EQ(ref.height, m_surface.GetHeight());
        int mismatches = 0;
        for (int y = 0; y < ref.height; ++y)
            for (int x = 0; x < ref.width; ++x) {
                // Reference rows run top first, three bytes per pixel, matching the surface's own
                // y.
                const unsigned char* rgb = &ref.rgb[(static_cast<size_t>(y) * ref.width + x) * 3];
                const unsigned expected = GetBitsPerPixel() == 16
                                              ? static_cast<unsigned>(PackColor(rgb[0], rgb[1], rgb[2], 255))
                                              : MakeDriverColor(rgb[0], rgb[1], rgb[2], 255);
                // Mismatches are counted instead of asserted so one bad file reports a single
                // total.
                mismatches += m_surface.Pixel(x, y) != expected;
            }
        EXPECT_EQ(0, mismatches);
    }
}

TEST_P(BMPSuite, EveryOtherFileIsRefusedWithAMessage)
{
    std::set<std::string> files = FilesIn("good");
    const std::set<std::string> questionable = FilesIn("questionable");
    const std::set<std::string> bad = FilesIn("bad");
    files.insert(questionable.begin(), questionable.end());
    files.insert(bad.begin(), bad.end());
    // At least 90 files, so an empty or wrong folder cannot pass with nothing refused.
    ASSERT_GE(files.size(), 90u) << "the suite is at " << kSuite;
    for (const std::string& file : files) {
        // Accepted files are covered by the other test.
        if (kAccepted.count(file))
            continue;
        for (eStreamBehaviour behaviour : {eStreamBehaviour::kLooseFile, eStreamBehaviour::kArchiveMember})
            EXPECT_NE("", Load(file, behaviour)) << file << " was accepted";
    }
}

INSTANTIATE_TEST_SUITE_P(Displays, BMPSuite,
                         ::testing::Values(sDisplay{"RGB565", Use565Display}, sDisplay{"RGB32", Use32BitDisplay}),
                         [](const ::testing::TestParamInfo<sDisplay>& info) { return info.param.name; });

} // namespace
