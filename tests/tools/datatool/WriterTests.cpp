/*
 * Checks the writers' output byte by byte: the BMP encoders with their headers, palette and row
 * padding, the palette builder's 256-colour limit, and the WAV encoder read back with the game's
 * own chunk finder.
 */
#include <gtest/gtest.h>

#include "BmpWriter.h"
#include "WavWriter.h"
#include "platform/QVLittleEndian.h"
#include "platform/core/QVWaveChunks.h"

namespace {

TEST(BmpWriter, EightBitFilesCarryAFullPaletteAndPaddedRows)
{
    cImage image(3, 2);
    image.Set(0, 0, {10, 20, 30});
    image.Set(2, 1, {200, 100, 50});
    const sIndexedImage indexed = ToIndexed(image);
    ASSERT_EQ(3u, indexed.palette.size()) << "black, then colours in order of first use";
    const tFileBytes file = EncodeBmp8(indexed);
    // RowBytes(3, 8) gives (24 + 31) / 32 * 4 = 4, so two rows add 8 bytes after the 54 header
    // bytes and the 1024 palette bytes.
    ASSERT_EQ(54u + 1024 + 2 * 4, file.size()) << "rows of 3 indices padded to 4 bytes";
    // Offset 10 is where the pixels start, offset 14 the info header's size, offset 46 the count
    // of palette colours used.
    EXPECT_EQ(54u + 1024, ReadU32LE(file.data() + 10));
    EXPECT_EQ(40u, ReadU32LE(file.data() + 14));
    EXPECT_EQ(256u, ReadU32LE(file.data() + 46));
    // The first palette entry is the first colour of the picture: (10, 20, 30) as blue, green, red.
    EXPECT_EQ(30, file[54]);
    EXPECT_EQ(20, file[55]);
    EXPECT_EQ(10, file[56]);
    // Index 2 is (200, 100, 50), the third colour met when scanning from the top row down.
    const unsigned char* bottom = file.data() + 54 + 1024;
    EXPECT_EQ(2, bottom[2]) << "the bottom row comes first";
    EXPECT_EQ(0, bottom[4 + 0]) << "then the top row";
}

TEST(BmpWriter, TwentyFourBitRowsAreBlueGreenRedPadded)
{
    // RowBytes(1, 24) is 4: three colour bytes and one byte of padding.
    cImage image(1, 2);
    image.Set(0, 1, {1, 2, 3});
    const tFileBytes file = EncodeBmp24(image);
    ASSERT_EQ(54u + 2 * 4, file.size());
    EXPECT_EQ(3, file[54]);
    EXPECT_EQ(2, file[55]);
    EXPECT_EQ(1, file[56]);
}

TEST(BmpWriter, MoreThan256ColoursCannotBeIndexed)
{
    // The red and green bytes together make each of the 300 pixels distinct, so the 257th new
    // colour throws.
    cImage image(300, 1);
    for (int x = 0; x < 300; ++x)
        image.Set(x, 0, {x & 0xFF, x >> 8, 0});
    EXPECT_THROW(ToIndexed(image), std::runtime_error);
}

TEST(WavWriter, SamplesAreClippedSixteenBitPcm)
{
    // The test expects 1.5 and -2.0 to clip to plus and minus 32767 (never -32768), 0.5 to become
    // 16384, and four samples to fill 8 bytes.
    const tFileBytes file = EncodeWav16Mono({0.0, 1.5, -2.0, 0.5}, 22050);
    sWaveChunks chunks;
    ASSERT_TRUE(FindWaveChunks(file.data(), file.size(), chunks));
    ASSERT_EQ(8, chunks.sampleBytes);
    EXPECT_EQ(32767, static_cast<int16_t>(ReadU16LE(chunks.samples + 2)));
    EXPECT_EQ(-32767, static_cast<int16_t>(ReadU16LE(chunks.samples + 4)));
    EXPECT_EQ(16384, static_cast<int16_t>(ReadU16LE(chunks.samples + 6)));
    // The RIFF size at offset 4 counts everything after its own eight header bytes.
    EXPECT_EQ(file.size() - 8, ReadU32LE(file.data() + 4));
}

} // namespace
