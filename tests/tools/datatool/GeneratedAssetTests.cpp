/*
 * Loads the data tool's generated files through the game's own readers, the bitmap builder and the
 * wave reader, from the in-memory store the GeneratedAssets fixture fills. The tests cover names,
 * determinism, picture sizes, keying against black, font cells, sound format and level, loop
 * seams, and the cockpit pictures' digit wells, overlays and dials. CockpitImages caches each
 * loaded picture by name, so repeated lookups reuse one surface. Several checks reject drawn
 * colours with red or blue below 8 or green below 4, which the tests' messages describe as packing
 * to black at 5-6-5.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <cmath>
#include <map>
#include <set>

#include "platform/QVParamException.h"
#include "platform/core/QVBMPBuilder.h"
#include "platform/core/QVDriverState.h"
#include "platform/core/QVGraphicSurface.h"
#include "platform/QVLittleEndian.h"
#include "platform/core/QVWaveFile.h"
#include "tests/tools/datatool/AssetFixture.h"
#include "platform/core/QVDisplayFormat.h"
#include "tests/support/DisplaySetUp.h"
#include "tests/support/MemoryFactory.h"

// The tool's files, read back by the game's own readers.
namespace {

// Every sound the format and seam tests read; the names test requires each of them in the
// generated set.
const char* const kSounds[] = {"sounds\\click.wav",   "sounds\\hum.wav",  "sounds\\phaser.wav", "sounds\\torpedo.wav",
                               "sounds\\explode.wav", "sounds\\buzz.wav", "sounds\\land.wav",   "sounds\\dock.wav",
                               "sounds\\engine.wav",  "sounds\\panel.wav"};
// The seam test judges these sounds as loops and every other entry of kSounds as a one-shot.
const char* const kLoops[] = {"sounds\\hum.wav", "sounds\\phaser.wav", "sounds\\engine.wav"};

TEST_F(GeneratedAssets, NamesAreTheGamesLowerCaseAndUnique)
{
    std::set<std::string> names;
    for (const sAsset& asset : Assets()) {
        // The second member of insert's result is false when the name is already present, which
        // flags a duplicate.
        EXPECT_TRUE(names.insert(asset.name).second) << asset.name << " twice";
        for (char c : asset.name)
            EXPECT_FALSE(c >= 'A' && c <= 'Z') << asset.name;
        // rfind with a start of 0 can only match at the beginning, so this is a starts-with test
        // for the three folders.
        EXPECT_TRUE(asset.name.rfind("bmp\\", 0) == 0 || asset.name.rfind("models\\", 0) == 0 ||
                    asset.name.rfind("sounds\\", 0) == 0)
            << asset.name;
    }
    for (const char* name : {"bmp\\cursor.bmp", "bmp\\loading.bmp"})
        EXPECT_TRUE(names.count(name)) << name;
    // The fixture stores both lists under their names in one map, so a test asset sharing a game
    // name would overwrite the game's bytes.
    for (const sAsset& asset : TestAssets())
        EXPECT_FALSE(names.count(asset.name)) << asset.name << " is for tests, not the game's archive";
    for (const char* name : kSounds)
        EXPECT_TRUE(names.count(name)) << name;
}

TEST_F(GeneratedAssets, SameFilesOnEveryRun)
{
    // Regenerates everything and compares it, entry by entry in order, with the cached set, so any
    // run-to-run difference in a generator shows up as a differing member.
    const tAssets again = GenerateAllAssets();
    ASSERT_EQ(Assets().size(), again.size());
    for (size_t i = 0; i < again.size(); ++i)
        EXPECT_TRUE(Assets()[i].bytes == again[i].bytes) << again[i].name;
}

TEST_F(GeneratedAssets, CursorTipIsTheTopLeftPixelAndNothingDrawnTurnsTransparent)
{
    cPlainSurface cursor;
    LoadImage("bmp\\cursor.bmp", cursor);
    // The top-left pixel must be drawn, not key black.
    EXPECT_NE(0u, cursor.Pixel(0, 0)) << "the hot spot is drawn";
    int drawn = 0;
    for (int y = 0; y < cursor.GetHeight(); ++y)
        for (int x = 0; x < cursor.GetWidth(); ++x) {
            const u32 c = cursor.Pixel(x, y);
            if (c == 0)
                continue;
            ++drawn;
            const int r = c >> 16, g = (c >> 8) & 0xFF, b = c & 0xFF;
            // A drawn pixel below these thresholds would pack to black at 5-6-5 and vanish under
            // the key.
            EXPECT_TRUE(r >= 8 && g >= 4 && b >= 8) << "pixel " << x << ", " << y << " packs to black on 5-6-5";
        }
    EXPECT_GT(drawn, 100);
    // Offset 28 of a BMP file is the bits-per-pixel field of its info header.
    EXPECT_EQ(8, ReadU16LE(Asset("bmp\\cursor.bmp").bytes.data() + 28)) << "an 8-bit file with its palette";
}

// The push button and the check box show frame n of their strip from x = n * width / 3.
TEST_F(GeneratedAssets, GuiTestStripsHoldThreeDifferentFramesWithTransparentCorners)
{
    for (const char* name : {"bmp\\testbutton.bmp", "bmp\\testcheck.bmp"}) {
        SCOPED_TRACE(name);
        cPlainSurface strip;
        LoadImage(name, strip);
        // The width must divide into three equal frames.
        ASSERT_EQ(0, strip.GetWidth() % 3);
        const int frame = strip.GetWidth() / 3;
        for (int a = 0; a < 3; ++a) {
            // The top-left and bottom-right pixels of every frame are key black.
            EXPECT_EQ(0u, strip.Pixel(a * frame, 0)) << "a cut corner of frame " << a;
            EXPECT_EQ(0u, strip.Pixel(a * frame + frame - 1, strip.GetHeight() - 1));
            for (int b = a + 1; b < 3; ++b) {
                // Each pair of frames must differ in at least one pixel; the loops stop at the
                // first difference found.
                bool differ = false;
                for (int y = 0; y < strip.GetHeight() && !differ; ++y)
                    for (int x = 0; x < frame && !differ; ++x)
                        differ = strip.Pixel(a * frame + x, y) != strip.Pixel(b * frame + x, y);
                EXPECT_TRUE(differ) << "frames " << a << " and " << b;
            }
        }
        for (int y = 0; y < strip.GetHeight(); ++y)
            for (int x = 0; x < strip.GetWidth(); ++x) {
                const u32 c = strip.Pixel(x, y);
                const int r = c >> 16, g = (c >> 8) & 0xFF, b = c & 0xFF;
                if (c != 0)
                    EXPECT_TRUE(r >= 8 && g >= 4 && b >= 8) << "pixel " << x << ", " << y;
            }
    }
}

TEST_F(GeneratedAssets, BitmapFontHoldsWhiteGlyphsWithinTheAdvanceOfEachCell)
{
    cPlainSurface font;
    LoadImage("bmp\\hfont.bmp", font);
    ASSERT_EQ(256, font.GetWidth());
    ASSERT_EQ(128, font.GetHeight());
    for (int k = 0; k < 128; ++k) {
        // The font is a 16-column grid of 16-pixel cells, and cell k holds character 32 + k. For
        // example, k = 33 sits at (16, 32) and holds character 65.
        const int cellX = (k % 16) * 16, cellY = (k / 16) * 16;
        int lit = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const u32 c = font.Pixel(cellX + x, cellY + y);
                if (c == 0)
                    continue;
                ++lit;
                // Every lit pixel must be exactly the value PackColor gives for opaque white.
                EXPECT_EQ(static_cast<u32>(PackColor(255, 255, 255, 255)), c) << "white only";
                // Lit pixels must lie in the cell's left 8 columns.
                EXPECT_LT(x, 8) << "character " << 32 + k << " wider than its advance";
            }
        // Cell 0, character 32, must be empty; cell 95, character 127, may be empty; every other
        // cell needs at least one lit pixel.
        if (k == 0)
            EXPECT_EQ(0, lit) << "space is empty";
        else if (32 + k != 127) // DEL: no text draws it
            EXPECT_GT(lit, 0) << "character " << 32 + k << " has no glyph";
    }
}

// The game draws it keyed on black, and every pixel of it is to show.
TEST_F(GeneratedAssets, LoadingPictureIs320By240AndNoPixelPacksToBlack)
{
    cPlainSurface loading;
    LoadImage("bmp\\loading.bmp", loading);
    EXPECT_EQ(320, loading.GetWidth());
    EXPECT_EQ(240, loading.GetHeight());
    int vanishing = 0;
    for (int y = 0; y < loading.GetHeight(); ++y)
        for (int x = 0; x < loading.GetWidth(); ++x) {
            const u32 c = loading.Pixel(x, y);
            const int r = c >> 16, g = (c >> 8) & 0xFF, b = c & 0xFF;
            // Counts pixels under the same thresholds the cursor test applies; none may occur,
            // because the loading picture has no intended black.
            if (r < 8 && g < 4 && b < 8)
                ++vanishing;
        }
    EXPECT_EQ(0, vanishing) << "pixels that pack to black on 5-6-5";
}

TEST_F(GeneratedAssets, SoundsAre22kHz16BitMonoAndNotHarsh)
{
    for (const char* name : kSounds) {
        SCOPED_TRACE(name);
        sWaveFile wave;
        ASSERT_TRUE(ReadWaveFile(name, wave));
        // wave.format points at the fmt chunk; offsets 0, 2, 4 and 14 hold the format tag, channel
        // count, sample rate and bits per sample.
        EXPECT_EQ(1, ReadU16LE(wave.format));          // PCM
        EXPECT_EQ(1, ReadU16LE(wave.format + 2));      // mono
        EXPECT_EQ(22050u, ReadU32LE(wave.format + 4));
        EXPECT_EQ(16, ReadU16LE(wave.format + 14));
        // More than 400 bytes means more than 200 samples.
        ASSERT_GT(wave.chunks.sampleBytes, 400);
        int peak = 0;
        // Samples are little-endian 16-bit values; the bound i + 1 < sampleBytes skips an odd
        // trailing byte.
        for (int i = 0; i + 1 < wave.chunks.sampleBytes; i += 2)
            peak = std::max(peak, std::abs(static_cast<int16_t>(ReadU16LE(wave.chunks.samples + i))));
        // The loudest sample's magnitude must lie between 6000 and 26000.
        EXPECT_LE(peak, 26000) << "headroom";
        EXPECT_GE(peak, 6000) << "audible";
    }
}

int16_t Sample(const sWaveFile& wave, int index)
{
    // index counts samples, not bytes; callers keep it below sampleBytes / 2.
    return static_cast<int16_t>(ReadU16LE(wave.chunks.samples + index * 2));
}

TEST_F(GeneratedAssets, LoopsJoinWithoutAClickAndOneShotsStartAndEndSilent)
{
    for (const char* name : kSounds) {
        SCOPED_TRACE(name);
        sWaveFile wave;
        ASSERT_TRUE(ReadWaveFile(name, wave));
        const int count = wave.chunks.sampleBytes / 2;
        int largestStep = 0;
        for (int i = 1; i < count; ++i)
            largestStep = std::max(largestStep, std::abs(Sample(wave, i) - Sample(wave, i - 1)));
        const bool loop = std::find_if(std::begin(kLoops), std::end(kLoops), [&](const char* l) {
                              return std::strcmp(l, name) == 0;
                          }) != std::end(kLoops);
        if (loop) {
            // For a loop, the jump from the last sample back to the first may be no larger than
            // the largest jump inside the sound.
            EXPECT_LE(std::abs(Sample(wave, 0) - Sample(wave, count - 1)), largestStep) << "the seam";
        } else {
            // One-shots must begin and end within 300 of zero.
            EXPECT_LE(std::abs(Sample(wave, 0)), 300);
            EXPECT_LE(std::abs(Sample(wave, count - 1)), 300);
        }
    }
}

// ---- the cockpit ----

const u32 kLcd = 0x0A1C10;

struct sImageSize
{
    const char* name;
    int width, height;
};

// The expected width and height of every cockpit picture, and the list the digit-well test walks.
const sImageSize kCockpitImages[] = {
    {"bmp\\panelbut.bmp", 240, 24}, {"bmp\\digits.bmp", 120, 16},   {"bmp\\phasers.bmp", 320, 164},
    {"bmp\\torpanel.bmp", 320, 164}, {"bmp\\navpanel.bmp", 320, 164}, {"bmp\\shields.bmp", 320, 164},
    {"bmp\\status.bmp", 320, 164},  {"bmp\\mappanel.bmp", 320, 164}, {"bmp\\computer.bmp", 320, 164},
    {"bmp\\msgpanel.bmp", 320, 164}, {"bmp\\navlite.bmp", 300, 22},  {"bmp\\phaslite.bmp", 112, 22},
    {"bmp\\shldlite.bmp", 44, 22},  {"bmp\\torplite.bmp", 136, 37}, {"bmp\\phasbut.bmp", 109, 40},
    {"bmp\\complite.bmp", 135, 38}, {"bmp\\condlite.bmp", 152, 18}, {"bmp\\phaschek.bmp", 14, 14},
};

class CockpitImages : public GeneratedAssets
{
protected:
    cPlainSurface& Image(const char* name)
    {
        // operator[] default-constructs a surface for a new name, and a zero width marks it as not
        // yet loaded. std::map never moves its elements on insert, so references taken earlier
        // stay valid.
        cPlainSurface& surface = m_images[name];
        if (surface.GetWidth() == 0)
            LoadImage(name, surface);
        return surface;
    }
    // Whether the rectangle of a equals that of b, pixel for pixel; only its
    // outer ring when ringOnly.
    bool Same(cPlainSurface& a, int ax, int ay, cPlainSurface& b, int bx, int by, int w, int h, bool ringOnly)
    {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // The ring is the rectangle's outer one-pixel border; with ringOnly set, interior
                // pixels are skipped.
                const bool ring = x == 0 || y == 0 || x == w - 1 || y == h - 1;
                if ((ring || !ringOnly) && a.Pixel(ax + x, ay + y) != b.Pixel(bx + x, by + y))
                    return false;
            }
        return true;
    }

    std::map<std::string, cPlainSurface> m_images;
};

TEST_F(CockpitImages, EveryImageHasItsSize)
{
    for (const sImageSize& image : kCockpitImages) {
        EXPECT_EQ(image.width, Image(image.name).GetWidth()) << image.name;
        EXPECT_EQ(image.height, Image(image.name).GetHeight()) << image.name;
    }
}

// The places where the panels draw digits: the top-left of each 12 x 16 cell.
std::vector<std::pair<int, int>> DigitPlaces(const char* panel)
{
    std::vector<std::pair<int, int>> places;
    // Adds three cells 12 pixels apart: three(175, 35) gives x = 175, 187 and 199 at y = 35.
    auto three = [&](int x, int y) {
        for (int i = 0; i < 3; ++i)
            places.emplace_back(x + 12 * i, y);
    };
    const std::string name = panel;
    if (name == "bmp\\phasers.bmp" || name == "bmp\\shields.bmp")
        three(175, 35);
    if (name == "bmp\\torpanel.bmp") {
        three(270, 81);
        three(270, 52);
    }
    if (name == "bmp\\navpanel.bmp")
        places = {{251, 69}, {258, 42}, {270, 42}, {283, 42}};
    if (name == "bmp\\status.bmp") {
        // Seven groups of three at x = 277, every 23 rows from row 4, then four single cells on
        // row 4, then five groups at x = 120.
        for (int i = 0; i < 7; ++i)
            three(277, 4 + 23 * i);
        places.insert(places.end(), {{120, 4}, {138, 4}, {168, 4}, {186, 4}});
        for (int y : {27, 50, 73, 96, 142})
            three(120, y);
    }
    // An 8 × 8 grid of groups, 37 apart across and 18 down; the last starts at (281, 146), so its
    // cells end at x = 317 and y = 162, inside 320 × 164.
    if (name == "bmp\\mappanel.bmp")
        for (int qx = 0; qx < 8; ++qx)
            for (int qy = 0; qy < 8; ++qy)
                three(22 + 37 * qx, 20 + 18 * qy);
    return places;
}

TEST_F(CockpitImages, EveryDigitStandsOnTheOneLcdColour)
{
    cPlainSurface& digits = Image("bmp\\digits.bmp");
    for (int d = 0; d < 10; ++d) {
        // The top-left and bottom-right pixels of each 12 × 16 digit cell must be the LCD colour.
        EXPECT_EQ(kLcd, digits.Pixel(12 * d, 0)) << d;
        EXPECT_EQ(kLcd, digits.Pixel(12 * d + 11, 15)) << d;
        // Digits 1 to 9 must each differ somewhere from digit 0.
        EXPECT_FALSE(d > 0 && Same(digits, 12 * d, 0, digits, 0, 0, 12, 16, false)) << d << " looks like 0";
    }
    for (const sImageSize& image : kCockpitImages) {
        for (const auto& place : DigitPlaces(image.name)) {
            // Every pixel of every listed cell on the panel must be exactly the LCD colour.
            cPlainSurface& panel = Image(image.name);
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 12; ++x)
                    ASSERT_EQ(kLcd, panel.Pixel(place.first + x, place.second + y))
                        << image.name << " digit at " << place.first << ", " << place.second;
        }
    }
}

// A slice width × height wide and high, taken from image at x = srcX, y = 0, and the place on
// panel it lies over.
struct sOverlay
{
    const char* image;
    int srcX, width, height;
    const char* panel;
    int x, y;
};

TEST_F(CockpitImages, LitImagesMeetTheBackgroundAtTheirEdges)
{
    // navlite is cut into 22-pixel and 64-pixel slices; the four condlite entries are 38-pixel
    // slices at srcX 0, 38, 76 and 114 over one place on the status panel.
    const sOverlay overlays[] = {
        {"bmp\\navlite.bmp", 278, 22, 22, "bmp\\navpanel.bmp", 293, 67},
        {"bmp\\navlite.bmp", 256, 22, 22, "bmp\\navpanel.bmp", 267, 67},
        {"bmp\\navlite.bmp", 64, 64, 22, "bmp\\navpanel.bmp", 241, 97},
        {"bmp\\navlite.bmp", 0, 64, 22, "bmp\\navpanel.bmp", 163, 97},
        {"bmp\\navlite.bmp", 192, 64, 22, "bmp\\navpanel.bmp", 241, 128},
        {"bmp\\navlite.bmp", 128, 64, 22, "bmp\\navpanel.bmp", 163, 128},
        {"bmp\\torplite.bmp", 0, 136, 37, "bmp\\torpanel.bmp", 164, 112},
        {"bmp\\phasbut.bmp", 0, 109, 40, "bmp\\phasers.bmp", 202, 111},
        {"bmp\\phaslite.bmp", 90, 22, 22, "bmp\\phasers.bmp", 278, 57},
        {"bmp\\phaslite.bmp", 68, 22, 22, "bmp\\phasers.bmp", 17, 57},
        {"bmp\\complite.bmp", 0, 135, 38, "bmp\\computer.bmp", 13, 110},
        {"bmp\\shldlite.bmp", 0, 22, 22, "bmp\\shields.bmp", 278, 57},
        {"bmp\\shldlite.bmp", 22, 22, 22, "bmp\\shields.bmp", 17, 57},
        {"bmp\\phaschek.bmp", 0, 14, 14, "bmp\\phasers.bmp", 22, 101},
        {"bmp\\phaschek.bmp", 0, 14, 14, "bmp\\phasers.bmp", 22, 130},
        {"bmp\\phaschek.bmp", 0, 14, 14, "bmp\\shields.bmp", 81, 96},
        {"bmp\\phaschek.bmp", 0, 14, 14, "bmp\\shields.bmp", 81, 119},
        {"bmp\\condlite.bmp", 0, 38, 18, "bmp\\status.bmp", 119, 119},
        {"bmp\\condlite.bmp", 38, 38, 18, "bmp\\status.bmp", 119, 119},
        {"bmp\\condlite.bmp", 76, 38, 18, "bmp\\status.bmp", 119, 119},
        {"bmp\\condlite.bmp", 114, 38, 18, "bmp\\status.bmp", 119, 119},
    };
    for (const sOverlay& o : overlays) {
        SCOPED_TRACE(std::string(o.image) + " at " + std::to_string(o.srcX));
        cPlainSurface& lit = Image(o.image);
        cPlainSurface& panel = Image(o.panel);
        // The slice's outer ring must equal the panel beneath it, while the slice as a whole must
        // differ somewhere.
        EXPECT_TRUE(Same(lit, o.srcX, 0, panel, o.x, o.y, o.width, o.height, true)) << "a seam at the edge";
        EXPECT_FALSE(Same(lit, o.srcX, 0, panel, o.x, o.y, o.width, o.height, false)) << "nothing lit";
    }
    // The four tick wells are one picture, so one tick image fits them all.
    cPlainSurface& phasers = Image("bmp\\phasers.bmp");
    cPlainSurface& shields = Image("bmp\\shields.bmp");
    // The 14 × 14 squares at these four places must be pixel-identical.
    EXPECT_TRUE(Same(phasers, 22, 101, phasers, 22, 130, 14, 14, false));
    EXPECT_TRUE(Same(phasers, 22, 101, shields, 81, 96, 14, 14, false));
    EXPECT_TRUE(Same(phasers, 22, 101, shields, 81, 119, 14, 14, false));
}

TEST_F(CockpitImages, TheComputerHasABlackModelWindow)
{
    cPlainSurface& computer = Image("bmp\\computer.bmp");
    // The 135 × 135 square whose top-left corner is (173, 13) must be all black.
    for (int y = 13; y < 13 + 135; ++y)
        for (int x = 173; x < 173 + 135; ++x)
            ASSERT_EQ(0u, computer.Pixel(x, y)) << x << ", " << y;
}

// The contrast ratio of two colours (relative luminance, sRGB).
double Luminance(u32 c)
{
    // Linearises each channel with the sRGB transfer curve before weighting red, green and blue.
    auto channel = [](unsigned v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c >> 16) + 0.7152 * channel((c >> 8) & 0xFF) + 0.0722 * channel(c & 0xFF);
}

double Contrast(u32 a, u32 b)
{
    const double la = Luminance(a), lb = Luminance(b);
    // Lighter plus 0.05 over darker plus 0.05: 1 for equal colours, 21 for black against white.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST_F(CockpitImages, BothRedLabelsReadOnTheirButtonFrames)
{
    cPlainSurface& buttons = Image("bmp\\panelbut.bmp");
    // The 240-wide strip is three 80-pixel frames, and the third must repeat the first.
    EXPECT_TRUE(Same(buttons, 0, 0, buttons, 160, 0, 80, 24, false)) << "the third frame copies the first";
    // The label sits in the middle; every face pixel there must set it off.
    const u32 labels[2] = {0x800000, 0xFF0000};
    // Frame 0 is checked against the dark red and frame 1 against the bright red; every face pixel
    // in the central 64 × 12 area must give a contrast of at least 3.
    for (int frame = 0; frame < 2; ++frame)
        for (int y = 6; y < 18; ++y)
            for (int x = 8; x < 72; ++x)
                ASSERT_GE(Contrast(labels[frame], buttons.Pixel(80 * frame + x, y)), 3.0)
                    << "frame " << frame << " at " << x << ", " << y;
}

TEST_F(CockpitImages, DialsPointZeroUp)
{
    // The long ticks of 0, 90, 180 and 270 degrees, 60 pixels out from (82, 82).
    for (const char* name : {"bmp\\navpanel.bmp", "bmp\\torpanel.bmp"}) {
        cPlainSurface& panel = Image(name);
        // The pixel 60 above the centre sets the tick colour. The other three cardinal points must
        // match it; the point 50 up and the diagonal point, about 59 out at 45 degrees, must not.
        const u32 tick = panel.Pixel(82, 82 - 60);
        EXPECT_EQ(tick, panel.Pixel(82 + 60, 82)) << name;
        EXPECT_EQ(tick, panel.Pixel(82, 82 + 60)) << name;
        EXPECT_EQ(tick, panel.Pixel(82 - 60, 82)) << name;
        EXPECT_NE(tick, panel.Pixel(82, 82 - 50)) << name;
        EXPECT_NE(tick, panel.Pixel(82 + 42, 82 - 42)) << name;
    }
}

} // namespace
