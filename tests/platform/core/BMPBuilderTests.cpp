#include <gtest/gtest.h>

#include <string>

#include "framework/app/QVParamException.h"
#include "platform/core/QVBMPBuilder.h"
#include "platform/core/QVDisplayFormat.h"
#include "platform/core/QVDriverState.h"
#include "tests/platform/core/BmpFixture.h"
#include "tests/support/MemoryFactory.h"

namespace {

void Use565Display()
{
    SetPixelMasks(0xF800, 0x07E0, 0x001F);
    SetBitsPerPixel(16);
}

void Use32BitDisplay()
{
    SetPixelMasks(0xFF0000, 0xFF00, 0xFF);
    sPixelLayout& layout = GetPixelLayout();
    layout.packedRedShift = 16;
    layout.packedGreenShift = 8;
    layout.packedBlueShift = 0;
    layout.packedAlphaShift = 24;
    SetBitsPerPixel(32);
}

struct sRgb
{
    int r, g, b;
};

// What the display makes of a colour.
unsigned DisplayPixel(sRgb c)
{
    if (GetBitsPerPixel() == 16)
        return static_cast<unsigned>(PackColor(c.r, c.g, c.b, 255));
    return MakeColor(c.r, c.g, c.b, 255);
}

sRgb PictureColour(int x, int y)
{
    return {(x * 40 + 8) & 0xFF, (y * 50 + 4) & 0xFF, (x * y * 30 + 200) & 0xFF};
}

sRgb IndexColour(int index)
{
    return {(index * 70 + 9) & 0xFF, (index * 20 + 100) & 0xFF, 255 - index};
}

int PictureIndex(int x, int y, int width, int paletteEntries)
{
    return (y * width + x) % paletteEntries;
}

// A 24-bit file, or an 8-bit file whose palette holds the colours, of the
// picture above; top-down files store the top row first.
sBmpSpec PictureSpec(int width, int height, int bits, int paletteEntries = 256)
{
    sBmpSpec spec;
    spec.width = width;
    spec.height = height;
    spec.bitsPerPixel = bits;
    const int rows = height < 0 ? -height : height;
    for (int stored = 0; stored < rows; ++stored) {
        const int y = height < 0 ? stored : rows - 1 - stored;
        tBytes row;
        for (int x = 0; x < width; ++x) {
            const sRgb c = PictureColour(x, y);
            if (bits == 24) {
                row.insert(row.end(), {static_cast<unsigned char>(c.b), static_cast<unsigned char>(c.g),
                                       static_cast<unsigned char>(c.r)});
            } else {
                row.push_back(static_cast<unsigned char>(PictureIndex(x, y, width, paletteEntries)));
            }
        }
        spec.rows.push_back(row);
    }
    if (bits == 8) {
        for (int i = 0; i < paletteEntries; ++i) {
            const sRgb c = IndexColour(i);
            spec.palette.push_back(static_cast<unsigned>(c.r << 16 | c.g << 8 | c.b));
        }
        spec.paletteEntries = paletteEntries;
        spec.coloursUsed = paletteEntries == 256 ? 0 : paletteEntries;
    }
    return spec;
}

class BMPBuilder : public ::testing::TestWithParam<eStreamBehaviour>
{
protected:
    void SetUp() override
    {
        m_factory.m_files.behaviour = GetParam();
        gDriverFactory = &m_factory;
        Use565Display();
    }

    void TearDown() override
    {
        EXPECT_EQ(0, m_factory.m_liveStreams) << "every stream is destroyed";
        EXPECT_EQ(0, m_factory.m_destroyedOpen) << "every stream is closed first";
        gDriverFactory = nullptr;
    }

    void Load(const tBytes& file)
    {
        m_factory.m_files.files["x.bmp"] = file;
        cQVBMPBuilder("x.bmp").Build(&m_surface);
    }

    std::string Refusal(const tBytes& file)
    {
        try {
            Load(file);
        } catch (const cQVParamException& e) {
            return e.GetMessage();
        }
        return "(loaded)";
    }

    void ExpectPicture(const sBmpSpec& spec)
    {
        const int rows = spec.height < 0 ? -spec.height : spec.height;
        ASSERT_EQ(spec.width, m_surface.GetWidth());
        ASSERT_EQ(rows, m_surface.GetHeight());
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < spec.width; ++x) {
                const sRgb c = spec.bitsPerPixel == 24
                                   ? PictureColour(x, y)
                                   : IndexColour(PictureIndex(x, y, spec.width, spec.paletteEntries));
                ASSERT_EQ(DisplayPixel(c), m_surface.Pixel(x, y)) << x << ", " << y;
            }
    }

    cMemoryFactory m_factory;
    cTestSurface m_surface;
};

TEST_P(BMPBuilder, TwentyFourBitFileOnA565Display)
{
    sBmpSpec spec;
    spec.rows = {{255, 0, 0, 0, 0, 0}, {0, 255, 0, 0, 0, 255}};
    Load(MakeBmp(spec));
    EXPECT_EQ(0x001Fu, m_surface.Pixel(0, 1)) << "the first stored row is the bottom row";
    EXPECT_EQ(0x0000u, m_surface.Pixel(1, 1));
    EXPECT_EQ(0x07E0u, m_surface.Pixel(0, 0));
    EXPECT_EQ(0xF800u, m_surface.Pixel(1, 0));
    const u32* palette = m_surface.GetPalette();
    for (unsigned i = 0; i < 256; ++i)
        ASSERT_EQ(0xFF000000u | i * 0x010101u, palette[i]) << "grey ramp at " << i;
    EXPECT_EQ(1, m_surface.m_unlocks);
}

TEST_P(BMPBuilder, EightBitFileOnA32BitDisplay)
{
    Use32BitDisplay();
    sPixelLayout& layout = GetPixelLayout();
    layout.packedRedShift = 0;
    layout.packedGreenShift = 8;
    layout.packedBlueShift = 16;
    sBmpSpec spec;
    spec.bitsPerPixel = 8;
    spec.paletteEntries = 256;
    spec.palette = {0, 0x010203};
    spec.rows = {{1, 0}, {0, 1}};
    Load(MakeBmp(spec));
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
        sBmpSpec spec;
    };
    sCase cases[] = {
        {"24-bit, rows padded from 9 to 12 bytes", PictureSpec(3, 4, 24)},
        {"24-bit, one pixel", PictureSpec(1, 1, 24)},
        {"8-bit, rows padded from 5 to 8 bytes", PictureSpec(5, 3, 8)},
        {"24-bit top-down", PictureSpec(6, -5, 24)},
        {"8-bit top-down", PictureSpec(7, -2, 8)},
        {"8-bit, two colours used", PictureSpec(6, 3, 8, 2)},
        {"8-bit, version 4 header", PictureSpec(4, 4, 8)},
        {"24-bit, version 5 header and a gap", PictureSpec(4, 4, 24)},
        {"24-bit with a palette", PictureSpec(3, 3, 24)},
    };
    cases[6].spec.infoSize = 108;
    cases[7].spec.infoSize = 124;
    cases[7].spec.gapBeforePixels = 30;
    cases[8].spec.paletteEntries = 16;
    for (void (*display)() : {Use565Display, Use32BitDisplay}) {
        display();
        for (const sCase& c : cases) {
            SCOPED_TRACE(c.what);
            Load(MakeBmp(c.spec));
            ExpectPicture(c.spec);
        }
    }
}

TEST_P(BMPBuilder, EightBitDisplayTakesTheIndices)
{
    SetBitsPerPixel(8);
    const sBmpSpec spec = PictureSpec(5, 2, 8);
    Load(MakeBmp(spec));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(spec.rows[1 - y][x], m_surface.Pixel(x, y));
}

TEST_P(BMPBuilder, ColourKeyFlagStaysAsItWas)
{
    Load(MakeBmp(PictureSpec(2, 2, 24)));
    EXPECT_FALSE(m_surface.HasColorKey());
    m_surface.SetColorKey(0);
    Load(MakeBmp(PictureSpec(2, 2, 24)));
    EXPECT_TRUE(m_surface.HasColorKey());
}

TEST_P(BMPBuilder, RefusedFilesNameTheirFault)
{
    struct sCase
    {
        const char* expected;
        sBmpSpec spec;
        int display;
    };
    sCase cases[] = {
        {"4-bit bmp files not supported (file: x.bmp)", PictureSpec(2, 2, 24), 16},
        {"32-bit bmp files not supported (file: x.bmp)", PictureSpec(2, 2, 24), 16},
        {"24-bit surfaces not supported in 8-bit mode", PictureSpec(2, 2, 24), 8},
        {"24-bit mode unsupported for graphics", PictureSpec(2, 2, 24), 24},
        {"compressed bmp files not supported (file: x.bmp)", PictureSpec(2, 2, 8), 16},
        {"12-byte bmp info headers not supported (file: x.bmp)", PictureSpec(8, 8, 24), 16},
        {"64-byte bmp info headers not supported (file: x.bmp)", PictureSpec(2, 2, 24), 16},
        {"bmp palette of 300 colours not supported (file: x.bmp)", PictureSpec(2, 2, 8), 16},
        {"bmp colour index 2 outside the palette (file: x.bmp)", PictureSpec(3, 1, 8), 16},
        {"bmp size 8193 x 1 not supported (file: x.bmp)", PictureSpec(2, 1, 24), 16},
        {"bmp size 1 x -8193 not supported (file: x.bmp)", PictureSpec(1, 1, 24), 16},
        {"bmp size 0 x 1 not supported (file: x.bmp)", PictureSpec(1, 1, 24), 16},
        {"bmp size -2 x 2 not supported (file: x.bmp)", PictureSpec(2, 2, 24), 16},
        {"bmp size 2 x 0 not supported (file: x.bmp)", PictureSpec(2, 2, 24), 16},
        {"bmp file is cut short (file: x.bmp)", PictureSpec(2, 2, 24), 16},
    };
    cases[0].spec.bitsPerPixel = 4;
    cases[1].spec.bitsPerPixel = 32;
    cases[4].spec.compression = 1;
    cases[5].spec.infoSize = 12;
    cases[6].spec.infoSize = 64;
    cases[7].spec.coloursUsed = 300;
    cases[8].spec.paletteEntries = 2;
    cases[8].spec.coloursUsed = 2;
    cases[9].spec.width = 8193;
    cases[10].spec.height = -8193;
    cases[11].spec.width = 0;
    cases[12].spec.width = -2;
    cases[13].spec.height = 0;
    cases[14].spec.height = 3;
    for (const sCase& c : cases) {
        SetBitsPerPixel(c.display);
        EXPECT_EQ(c.expected, Refusal(MakeBmp(c.spec)));
    }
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
    for (const sBmpSpec& spec : {PictureSpec(3, 2, 8), PictureSpec(3, 2, 24)}) {
        const tBytes whole = MakeBmp(spec);
        for (size_t length = 0; length < whole.size(); ++length) {
            const std::string message = Refusal(tBytes(whole.begin(), whole.begin() + length));
            EXPECT_NE("(loaded)", message) << length << " of " << whole.size() << " bytes";
        }
    }
}

TEST_P(BMPBuilder, RefusalBeforeAllocationKeepsTheSurface)
{
    Load(MakeBmp(PictureSpec(3, 2, 24)));
    sBmpSpec huge = PictureSpec(1, 1, 24);
    huge.width = 8192;
    huge.height = 8192;
    EXPECT_EQ("bmp file is cut short (file: x.bmp)", Refusal(MakeBmp(huge)));
    EXPECT_EQ(3, m_surface.GetWidth()) << "nothing was dimensioned for the broken file";
}

INSTANTIATE_TEST_SUITE_P(BothStreams, BMPBuilder,
                         ::testing::Values(eStreamBehaviour::kLooseFile, eStreamBehaviour::kArchiveMember),
                         [](const ::testing::TestParamInfo<eStreamBehaviour>& info) {
                             return info.param == eStreamBehaviour::kLooseFile ? "LooseFile" : "ArchiveMember";
                         });

} // namespace
