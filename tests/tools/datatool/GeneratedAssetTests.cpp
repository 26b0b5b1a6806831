#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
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

const char* const kSounds[] = {"sounds\\click.wav",   "sounds\\hum.wav",  "sounds\\phaser.wav", "sounds\\torpedo.wav",
                               "sounds\\explode.wav", "sounds\\buzz.wav", "sounds\\land.wav",   "sounds\\dock.wav",
                               "sounds\\engine.wav",  "sounds\\panel.wav"};
const char* const kLoops[] = {"sounds\\hum.wav", "sounds\\phaser.wav", "sounds\\engine.wav"};

TEST_F(GeneratedAssets, NamesAreTheGamesLowerCaseAndUnique)
{
    std::set<std::string> names;
    for (const sAsset& asset : Assets()) {
        EXPECT_TRUE(names.insert(asset.name).second) << asset.name << " twice";
        for (char c : asset.name)
            EXPECT_FALSE(c >= 'A' && c <= 'Z') << asset.name;
        EXPECT_TRUE(asset.name.rfind("bmp\\", 0) == 0 || asset.name.rfind("models\\", 0) == 0 ||
                    asset.name.rfind("sounds\\", 0) == 0)
            << asset.name;
    }
    for (const char* name : {"bmp\\cursor.bmp", "bmp\\loading.bmp"})
        EXPECT_TRUE(names.count(name)) << name;
    for (const sAsset& asset : TestAssets())
        EXPECT_FALSE(names.count(asset.name)) << asset.name << " is for tests, not the game's archive";
    for (const char* name : kSounds)
        EXPECT_TRUE(names.count(name)) << name;
}

TEST_F(GeneratedAssets, SameFilesOnEveryRun)
{
    const tAssets again = GenerateAllAssets();
    ASSERT_EQ(Assets().size(), again.size());
    for (size_t i = 0; i < again.size(); ++i)
        EXPECT_TRUE(Assets()[i].bytes == again[i].bytes) << again[i].name;
}

TEST_F(GeneratedAssets, CursorTipIsTheTopLeftPixelAndNothingDrawnTurnsTransparent)
{
    cPlainSurface cursor;
    LoadImage("bmp\\cursor.bmp", cursor);
    EXPECT_NE(0u, cursor.Pixel(0, 0)) << "the hot spot is drawn";
    int drawn = 0;
    for (int y = 0; y < cursor.GetHeight(); ++y)
        for (int x = 0; x < cursor.GetWidth(); ++x) {
            const u32 c = cursor.Pixel(x, y);
            if (c == 0)
                continue;
            ++drawn;
            const int r = c >> 16, g = (c >> 8) & 0xFF, b = c & 0xFF;
            EXPECT_TRUE(r >= 8 && g >= 4 && b >= 8) << "pixel " << x << ", " << y << " packs to black on 5-6-5";
        }
    EXPECT_GT(drawn, 100);
    EXPECT_EQ(8, ReadU16LE(Asset("bmp\\cursor.bmp").bytes.data() + 28)) << "an 8-bit file with its palette";
}

// The push button and the check box show frame n of their strip from x = n * width / 3.
TEST_F(GeneratedAssets, GuiTestStripsHoldThreeDifferentFramesWithTransparentCorners)
{
    for (const char* name : {"bmp\\testbutton.bmp", "bmp\\testcheck.bmp"}) {
        SCOPED_TRACE(name);
        cPlainSurface strip;
        LoadImage(name, strip);
        ASSERT_EQ(0, strip.GetWidth() % 3);
        const int frame = strip.GetWidth() / 3;
        for (int a = 0; a < 3; ++a) {
            EXPECT_EQ(0u, strip.Pixel(a * frame, 0)) << "a cut corner of frame " << a;
            EXPECT_EQ(0u, strip.Pixel(a * frame + frame - 1, strip.GetHeight() - 1));
            for (int b = a + 1; b < 3; ++b) {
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
        const int cellX = (k % 16) * 16, cellY = (k / 16) * 16;
        int lit = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const u32 c = font.Pixel(cellX + x, cellY + y);
                if (c == 0)
                    continue;
                ++lit;
                EXPECT_EQ(static_cast<u32>(PackColor(255, 255, 255, 255)), c) << "white only";
                EXPECT_LT(x, 8) << "character " << 32 + k << " wider than its advance";
            }
        if (k == 0)
            EXPECT_EQ(0, lit) << "space is empty";
        if (k == 'A' - 32)
            EXPECT_GT(lit, 8) << "A has a glyph";
    }
}

TEST_F(GeneratedAssets, LoadingPictureIs320By240)
{
    cPlainSurface loading;
    LoadImage("bmp\\loading.bmp", loading);
    EXPECT_EQ(320, loading.GetWidth());
    EXPECT_EQ(240, loading.GetHeight());
}

TEST_F(GeneratedAssets, SoundsAre22kHz16BitMonoAndNotHarsh)
{
    for (const char* name : kSounds) {
        SCOPED_TRACE(name);
        sWaveFile wave;
        ASSERT_TRUE(ReadWaveFile(name, wave));
        EXPECT_EQ(1, ReadU16LE(wave.format));          // PCM
        EXPECT_EQ(1, ReadU16LE(wave.format + 2));      // mono
        EXPECT_EQ(22050u, ReadU32LE(wave.format + 4));
        EXPECT_EQ(16, ReadU16LE(wave.format + 14));
        ASSERT_GT(wave.chunks.sampleBytes, 400);
        int peak = 0;
        for (int i = 0; i + 1 < wave.chunks.sampleBytes; i += 2)
            peak = std::max(peak, std::abs(static_cast<int16_t>(ReadU16LE(wave.chunks.samples + i))));
        EXPECT_LE(peak, 26000) << "headroom";
        EXPECT_GE(peak, 6000) << "audible";
    }
}

int16_t Sample(const sWaveFile& wave, int index)
{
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
            EXPECT_LE(std::abs(Sample(wave, 0) - Sample(wave, count - 1)), largestStep) << "the seam";
        } else {
            EXPECT_LE(std::abs(Sample(wave, 0)), 300);
            EXPECT_LE(std::abs(Sample(wave, count - 1)), 300);
        }
    }
}

} // namespace
