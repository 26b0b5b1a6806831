/*
 * Tests cQVBMPBuilder reading bitmaps that MakeBmp builds in memory and drawing them into a
 * cTestSurface, each under both stream behaviours. Pixels come from PictureColour or, for 8-bit
 * files, from a palette of IndexColour entries chosen by PictureIndex. ExpectPicture can therefore
 * recompute every pixel and compare it with what DisplayPixel gives for the current display
 * format. Refusals are caught as cQVParamException and their messages compared, and teardown
 * checks that the factory saw every stream closed and destroyed.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/QVParamException.h"
#include "platform/core/QVBMPBuilder.h"
#include "platform/core/QVDisplayFormat.h"
#include "platform/core/QVDriverState.h"
#include "tests/platform/core/BmpFixture.h"
#include "tests/support/MemoryFactory.h"

namespace {

struct sRgb
{
    int r, g, b;
};

// What the display makes of a colour.
unsigned DisplayPixel(sRgb c)
{
    // A 16-bit display is expected to hold the packed colour; any other depth holds the driver
    // colour.
    if (GetBitsPerPixel() == 16)
        return static_cast<unsigned>(PackColor(c.r, c.g, c.b, 255));
    return MakeDriverColor(c.r, c.g, c.b, 255);
}

sRgb PictureColour(int x, int y)
{
    // Each channel wraps into a byte: at (2, 3) this gives red 88, green 154 and blue 380 & 0xFF =
    // 124.
    return {(x * 40 + 8) & 0xFF, (y * 50 + 4) & 0xFF, (x * y * 30 + 200) & 0xFF};
}

sRgb IndexColour(int index)
{
    // Index 3 gives red 219, green 160, blue 252.
    return {(index * 70 + 9) & 0xFF, (index * 20 + 100) & 0xFF, 255 - index};
}

int PictureIndex(int x, int y, int width, int paletteEntries)
{
    // Walks the palette in raster order: with width 6 and two entries, pixel (1, 2) takes 13 % 2 =
    // 1.
    return (y * width + x) % paletteEntries;
}

// A 24-bit file, or an 8-bit file whose palette holds the colours, of the
// picture above; top-down files store the top row first.
sBmpPicture MakePicture(int width, int height, int bits, int paletteEntries = 256)
{
    sBmpPicture picture;
    picture.width = width;
    picture.height = height;
    picture.bitsPerPixel = bits;
    // A negative height marks a top-down file; the row count is its magnitude.
    const int rows = height < 0 ? -height : height;
    for (int stored = 0; stored < rows; ++stored) {
        // Bottom-up files store the last picture row first: with height 4, stored row 0 is picture
        // row 3.
        const int y = height < 0 ? stored : rows - 1 - stored;
        tBytes row;
        for (int x = 0; x < width; ++x) {
            const sRgb c = PictureColour(x, y);
            if (bits == 24) {
                // 24-bit pixels go into the file as blue, green, red.
                row.insert(row.end(), {static_cast<unsigned char>(c.b), static_cast<unsigned char>(c.g),
                                       static_cast<unsigned char>(c.r)});
            } else {
                row.push_back(static_cast<unsigned char>(PictureIndex(x, y, width, paletteEntries)));
            }
        }
        picture.rows.push_back(row);
    }
    if (bits == 8) {
        for (int i = 0; i < paletteEntries; ++i) {
            const sRgb c = IndexColour(i);
            // Entries are 0x00RRGGBB, which PutU32 writes as blue, green, red, zero.
            picture.palette.push_back(static_cast<unsigned>(c.r << 16 | c.g << 8 | c.b));
        }
        picture.paletteEntries = paletteEntries;
        // A full 256-entry palette is written with a used count of 0, a shorter one with its real
        // count.
        picture.coloursUsed = paletteEntries == 256 ? 0 : paletteEntries;
    }
    return picture;
}

class BMPBuilder : public ::testing::TestWithParam<eStreamBehaviour>
{
protected:
    void SetUp() override
    {
        m_factory.m_files.behaviour = GetParam();
        // The builder opens its streams through gDriverFactory, so it must point at this fixture's
        // factory until teardown.
        gDriverFactory = &m_factory;
        Use565Display();
    }

    void TearDown() override
    {
        // Both counters must be zero, including after refusals thrown partway through a load.
        EXPECT_EQ(0, m_factory.m_liveStreams) << "every stream is destroyed";
        EXPECT_EQ(0, m_factory.m_destroyedOpen) << "every stream is closed first";
        gDriverFactory = nullptr;
    }

    void Load(const tBytes& file)
    {
        m_factory.m_files.files["x.bmp"] = file;
        // A fresh builder for each load, while the surface is the same one across loads; some
        // tests rely on what a previous load left on it.
        cQVBMPBuilder("x.bmp").Build(&m_surface);
    }

    // Returns the refusal's message, or "(loaded)" when nothing was thrown.
    std::string Refusal(const tBytes& file)
    {
        try {
            Load(file);
        } catch (const cQVParamException& e) {
            return e.GetMessage();
        }
        return "(loaded)";
    }

    void ExpectPicture(const sBmpPicture& picture)
    {
        const int rows = picture.height < 0 ? -picture.height : picture.height;
        ASSERT_EQ(picture.width, m_surface.GetWidth());
        ASSERT_EQ(rows, m_surface.GetHeight());
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < picture.width; ++x) {
                const sRgb c = picture.bitsPerPixel == 24
                                   ? PictureColour(x, y)
                                   : IndexColour(PictureIndex(x, y, picture.width, picture.paletteEntries));
                // Stops at the first wrong pixel and reports its coordinates.
                ASSERT_EQ(DisplayPixel(c), m_surface.Pixel(x, y)) << x << ", " << y;
            }
    }

    cMemoryFactory m_factory;
    cTestSurface m_surface;
};

TEST_P(BMPBuilder, TwentyFourBitFileOnA565Display)
{
    sBmpPicture picture;
    // Two stored rows of two 24-bit pixels (blue, green, red). The first row is the bottom one, so
    // (0, 1) is pure blue 0x001F and (1, 0) pure red 0xF800 in 565.
    picture.rows = {{255, 0, 0, 0, 0, 0}, {0, 255, 0, 0, 0, 255}};
    Load(MakeBmp(picture));
    EXPECT_EQ(0x001Fu, m_surface.Pixel(0, 1)) << "the first stored row is the bottom row";
    EXPECT_EQ(0x0000u, m_surface.Pixel(1, 1));
    EXPECT_EQ(0x07E0u, m_surface.Pixel(0, 0));
    EXPECT_EQ(0xF800u, m_surface.Pixel(1, 0));
    // Even a 24-bit file leaves a grey ramp palette: entry i is 0xFF000000 | i * 0x010101.
    const u32* palette = m_surface.GetPalette();
    for (unsigned i = 0; i < 256; ++i)
        ASSERT_EQ(0xFF000000u | i * 0x010101u, palette[i]) << "grey ramp at " << i;
    // The builder locks the surface and unlocks it exactly once per load.
    EXPECT_EQ(1, m_surface.m_unlocks);
}

TEST_P(BMPBuilder, EightBitFileOnA32BitDisplay)
{
    Use32BitDisplay();
    // Red moves to bit 0 and blue to bit 16. Palette entry 1, stored as blue 3, green 2, red 1,
    // therefore becomes 0x030201 plus alpha 0xFF000000 on screen.
    sPixelLayout& layout = GetPixelLayout();
    layout.packedRedShift = 0;
    layout.packedGreenShift = 8;
    layout.packedBlueShift = 16;
    sBmpPicture picture;
    picture.bitsPerPixel = 8;
    picture.paletteEntries = 256;
    picture.palette = {0, 0x010203};
    // The bottom row {1, 0} is stored first, so (0, 1) shows entry 1 and (1, 1) shows entry 0.
    picture.rows = {{1, 0}, {0, 1}};
    Load(MakeBmp(picture));
    EXPECT_EQ(0xFF030201u, m_surface.Pixel(0, 1));
    EXPECT_EQ(0xFF000000u, m_surface.Pixel(1, 1));
    EXPECT_EQ(0xFF010203u, m_surface.GetPalette()[1]) << "palette entries are blue, green, red, 255";
}

// Valid layouts the writer of a file may choose; each must show the same picture.
TEST_P(BMPBuilder, ValidLayoutsReadThePicture)
{
    struct sCase
    {
        const char* what;
        sBmpPicture picture;
    };
    sCase cases[] = {
        {"24-bit, rows padded from 9 to 12 bytes", MakePicture(3, 4, 24)},
        {"24-bit, one pixel", MakePicture(1, 1, 24)},
        {"8-bit, rows padded from 5 to 8 bytes", MakePicture(5, 3, 8)},
        {"24-bit top-down", MakePicture(6, -5, 24)},
        {"8-bit top-down", MakePicture(7, -2, 8)},
        {"8-bit, two colours used", MakePicture(6, 3, 8, 2)},
        {"8-bit, version 4 header", MakePicture(4, 4, 8)},
        {"24-bit, version 5 header and a gap", MakePicture(4, 4, 24)},
        {"24-bit with a palette", MakePicture(3, 3, 24)},
    };
    // The header sizes, gap and palette are set after construction and by index, so these indices
    // must follow the order of the table above.
    cases[6].picture.infoSize = 108;
    cases[7].picture.infoSize = 124;
    cases[7].picture.gapBeforePixels = 30;
    // A 24-bit file carrying 16 palette entries that the reader has to step over to reach the
    // pixels.
    cases[8].picture.paletteEntries = 16;
    // Every layout is checked on the 565 display and again on the 32-bit one.
    for (void (*display)() : {Use565Display, Use32BitDisplay}) {
        display();
        for (const sCase& c : cases) {
            SCOPED_TRACE(c.what);
            Load(MakeBmp(c.picture));
            ExpectPicture(c.picture);
        }
    }
}

TEST_P(BMPBuilder, EightBitDisplayTakesTheIndices)
{
    // On an 8-bit display the surface holds the file's indices unchanged; stored row 1 - y is
    // picture row y.
    SetBitsPerPixel(8);
    const sBmpPicture picture = MakePicture(5, 2, 8);
    Load(MakeBmp(picture));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(picture.rows[1 - y][x], m_surface.Pixel(x, y));
}

TEST_P(BMPBuilder, ColourKeyFlagStaysAsItWas)
{
    // Loading never turns the colour key on or off: it stays off here, then stays on after
    // SetColorKey.
    Load(MakeBmp(MakePicture(2, 2, 24)));
    EXPECT_FALSE(m_surface.HasColorKey());
    m_surface.SetColorKey(0);
    Load(MakeBmp(MakePicture(2, 2, 24)));
    EXPECT_TRUE(m_surface.HasColorKey());
}

TEST_P(BMPBuilder, RefusedFilesNameTheirFault)
{
    struct sCase
    {
        const char* expected;
        sBmpPicture picture;
        int display;
    };
    // Each case starts from a valid picture and is broken by the assignments below, matched by
    // index. display is the bit depth set before the load.
    sCase cases[] = {
        {"4-bit bmp files not supported (file: x.bmp)", MakePicture(2, 2, 24), 16},
        {"32-bit bmp files not supported (file: x.bmp)", MakePicture(2, 2, 24), 16},
        {"24-bit surfaces not supported in 8-bit mode", MakePicture(2, 2, 24), 8},
        {"24-bit mode unsupported for graphics", MakePicture(2, 2, 24), 24},
        {"compressed bmp files not supported (file: x.bmp)", MakePicture(2, 2, 8), 16},
        {"12-byte bmp info headers not supported (file: x.bmp)", MakePicture(8, 8, 24), 16},
        {"64-byte bmp info headers not supported (file: x.bmp)", MakePicture(2, 2, 24), 16},
        {"bmp palette of 300 colours not supported (file: x.bmp)", MakePicture(2, 2, 8), 16},
        {"bmp colour index 2 outside the palette (file: x.bmp)", MakePicture(3, 1, 8), 16},
        {"bmp size 8193 x 1 not supported (file: x.bmp)", MakePicture(2, 1, 24), 16},
        {"bmp size 1 x -8193 not supported (file: x.bmp)", MakePicture(1, 1, 24), 16},
        {"bmp size 0 x 1 not supported (file: x.bmp)", MakePicture(1, 1, 24), 16},
        {"bmp size -2 x 2 not supported (file: x.bmp)", MakePicture(2, 2, 24), 16},
        {"bmp size 2 x 0 not supported (file: x.bmp)", MakePicture(2, 2, 24), 16},
        {"bmp file is cut short (file: x.bmp)", MakePicture(2, 2, 24), 16},
    };
    cases[0].picture.bitsPerPixel = 4;
    cases[1].picture.bitsPerPixel = 32;
    cases[4].picture.compression = 1;
    cases[5].picture.infoSize = 12;
    cases[6].picture.infoSize = 64;
    cases[7].picture.coloursUsed = 300;
    // MakePicture(3, 1, 8) uses indices 0, 1 and 2, but only two palette entries remain, so index
    // 2 has no colour.
    cases[8].picture.paletteEntries = 2;
    cases[8].picture.coloursUsed = 2;
    cases[9].picture.width = 8193;
    cases[10].picture.height = -8193;
    cases[11].picture.width = 0;
    cases[12].picture.width = -2;
    cases[13].picture.height = 0;
    // Height 3 but only two rows written, so the pixel data ends early.
    cases[14].picture.height = 3;
    for (const sCase& c : cases) {
        SetBitsPerPixel(c.display);
        EXPECT_EQ(c.expected, Refusal(MakeBmp(c.picture)));
    }
    // Back to a 16-bit display with an empty store, so the next open fails on the missing file
    // itself.
    SetBitsPerPixel(16);
    m_factory.m_files.files.clear();
    EXPECT_EQ("Failed to open y.bmp", [&] {
        try {
            cQVBMPBuilder("y.bmp").Build(&m_surface);
        } catch (const cQVParamException& e) {
            return std::string(e.GetMessage());
        }
        return std::string("(loaded)");
    }());
}

TEST_P(BMPBuilder, EveryTruncationIsRefused)
{
    for (const sBmpPicture& picture : {MakePicture(3, 2, 8), MakePicture(3, 2, 24)}) {
        const tBytes whole = MakeBmp(picture);
        // Every prefix, from zero bytes to one byte short of the whole file, must be refused.
        for (size_t length = 0; length < whole.size(); ++length) {
            const std::string message = Refusal(tBytes(whole.begin(), whole.begin() + length));
            EXPECT_NE("(loaded)", message) << length << " of " << whole.size() << " bytes";
        }
    }
}

TEST_P(BMPBuilder, RefusalBeforeAllocationKeepsTheSurface)
{
    Load(MakeBmp(MakePicture(3, 2, 24)));
    sBmpPicture huge = MakePicture(1, 1, 24);
    // The header claims 8192 x 8192 but holds one row. The refusal must come before the surface is
    // resized, so the 3-wide surface from the first load remains.
    huge.width = 8192;
    huge.height = 8192;
    EXPECT_EQ("bmp file is cut short (file: x.bmp)", Refusal(MakeBmp(huge)));
    EXPECT_EQ(3, m_surface.GetWidth()) << "nothing was dimensioned for the broken file";
}

INSTANTIATE_TEST_SUITE_P(BothStreams, BMPBuilder,
                         ::testing::Values(eStreamBehaviour::kLooseFile, eStreamBehaviour::kArchiveMember),
                         [](const ::testing::TestParamInfo<eStreamBehaviour>& info) {
                             // Gives each instantiation a readable name in the test output.
                             return info.param == eStreamBehaviour::kLooseFile ? "LooseFile" : "ArchiveMember";
                         });

} // namespace
