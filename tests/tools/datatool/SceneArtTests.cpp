// The tactical view's pictures, read back by the game's BMP reader: texture
// sizes, the keyed fan bursts, the seamless nebula band with its dark
// middle. The models are checked with the loaders that read them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>

#include "tests/tools/datatool/AssetFixture.h"

namespace {

struct sChannels
{
    int r, g, b;
};

sChannels Split(u32 c)
{
    return {static_cast<int>(c >> 16), static_cast<int>((c >> 8) & 0xFF), static_cast<int>(c & 0xFF)};
}

TEST_F(GeneratedAssets, SceneTexturesHaveTheirSizes)
{
    const struct
    {
        const char* name;
        int side;
    } textures[] = {
        {"planet1", 256}, {"gasgiant", 256}, {"deadwrld", 256}, {"bergwrld", 256}, {"neb1", 256},
        {"neb2", 256},    {"neb3", 256},     {"neb4", 256},     {"neb5", 256},     {"neb6", 256},
        {"star1", 128},   {"redgiant", 128}, {"whtdwarf", 128}, {"blakhole", 128}, {"base", 128},
        {"berg1", 128},   {"berg2", 128},    {"berg3", 128},    {"berg4", 128},    {"berg5", 128},
        {"berg6", 128},   {"debris", 64},    {"ship", 128},     {"torptex", 64},   {"explode1", 128},
        {"suprnova", 128},
    };
    for (const auto& texture : textures) {
        const std::string name = std::string("bmp\\") + texture.name + ".bmp";
        SCOPED_TRACE(name);
        cPlainSurface surface;
        LoadImage(name.c_str(), surface);
        EXPECT_EQ(texture.side, surface.GetWidth());
        EXPECT_EQ(texture.side, surface.GetHeight());
    }
}

// Black is the key; nothing else may become black on a 5-6-5 display, and
// the burst is centred with transparent corners.
TEST_F(GeneratedAssets, FanBurstsAreKeyedOnExactBlack)
{
    for (const char* name : {"bmp\\explode1.bmp", "bmp\\suprnova.bmp"}) {
        SCOPED_TRACE(name);
        cPlainSurface fan;
        LoadImage(name, fan);
        const int side = fan.GetWidth();
        EXPECT_EQ(0u, fan.Pixel(0, 0));
        EXPECT_EQ(0u, fan.Pixel(side - 1, side - 1));
        EXPECT_NE(0u, fan.Pixel(side / 2, side / 2));
        int shown = 0;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const u32 c = fan.Pixel(x, y);
                if (c == 0)
                    continue;
                ++shown;
                const sChannels p = Split(c);
                ASSERT_TRUE(p.r >= 8 && p.g >= 4 && p.b >= 8) << "pixel " << x << ", " << y;
            }
        EXPECT_GT(shown, side * side / 8);
        EXPECT_LT(shown, side * side * 3 / 4);
    }
}

class NebulaBand : public GeneratedAssets
{
protected:
    void SetUp() override
    {
        GeneratedAssets::SetUp();
        for (int i = 0; i < 6; ++i)
            LoadImage(("bmp\\neb" + std::to_string(i + 1) + ".bmp").c_str(), m_strips[i]);
    }
    // Mean difference of two columns, over every channel and row.
    double ColumnStep(int a, int columnA, int b, int columnB)
    {
        double sum = 0;
        for (int y = 0; y < 256; ++y) {
            const sChannels p = Split(m_strips[a].Pixel(columnA, y)), q = Split(m_strips[b].Pixel(columnB, y));
            sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
        }
        return sum / 256;
    }

    cPlainSurface m_strips[6];
};

// Each strip's last column runs on into the next strip's first, and the
// sixth into the first: no seam is steeper than the steps inside a strip.
TEST_F(NebulaBand, JoinsSeamlesslyAllTheWayRound)
{
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i + 1);
        double steepestInside = 0;
        for (int x = 0; x + 1 < 256; ++x)
            steepestInside = std::max(steepestInside, ColumnStep(i, x, i, x + 1));
        EXPECT_LE(ColumnStep(i, 255, (i + 1) % 6, 0), steepestInside);
        EXPECT_GT(steepestInside, 0.0);
    }
}

// The rows the sector grid covers on the screen stay dark; the clouds fill
// the top and the bottom.
TEST_F(NebulaBand, IsDarkBehindTheGridAndCloudyAboveAndBelow)
{
    for (int i = 0; i < 6; ++i) {
        int brightestMiddle = 0;
        long edges = 0;
        for (int x = 0; x < 256; ++x) {
            for (int y = 66; y < 205; ++y) {
                const sChannels p = Split(m_strips[i].Pixel(x, y));
                brightestMiddle = std::max({brightestMiddle, p.r, p.g, p.b});
            }
            for (int y : {10, 20, 240, 250}) {
                const sChannels p = Split(m_strips[i].Pixel(x, y));
                edges += p.r + p.g + p.b;
            }
        }
        EXPECT_LE(brightestMiddle, 16) << "strip " << i + 1;
        EXPECT_GT(edges / (256 * 4), 40) << "strip " << i + 1;
    }
}

} // namespace
