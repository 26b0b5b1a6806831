/*
 * Checks FindWaveChunks, which scans a RIFF WAVE image for its "fmt " and "data" chunks and
 * reports where each one's contents start and how many bytes they hold. MakeWave builds an image
 * from sChunk values made by Chunk. Find runs the scan and turns the returned pointers into
 * offsets from the file start. The tests vary chunk order, padding, declared sizes and the RIFF
 * size at offset 4, and check which files are accepted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/QVWaveChunks.h"
#include "tests/platform/core/ArchiveFixture.h"

namespace {

struct sChunk
{
    std::string id;
    tBytes data;
    unsigned declaredSize; // what the header says; normally data.size()
};

// Fills the chunk with 1, 2, 3, ... (wrapping past 255) and declares its true length; tests change
// declaredSize afterwards to make a header lie.
sChunk Chunk(const std::string& id, size_t bytes)
{
    tBytes data(bytes);
    for (size_t i = 0; i < bytes; ++i)
        data[i] = static_cast<unsigned char>(i + 1);
    return {id, data, static_cast<unsigned>(bytes)};
}

// RIFF WAVE with the chunks in order, each padded to an even size.
tBytes MakeWave(const std::vector<sChunk>& chunks)
{
    tBytes file = BytesOf("RIFF");
    PutU32(file, 0);
    const tBytes wave = BytesOf("WAVE");
    file.insert(file.end(), wave.begin(), wave.end());
    for (const sChunk& c : chunks) {
        file.insert(file.end(), c.id.begin(), c.id.end());
        PutU32(file, c.declaredSize);
        file.insert(file.end(), c.data.begin(), c.data.end());
        // The pad byte follows the real data length, not declaredSize, so a lying header does not
        // move where the next chunk is written.
        if (c.data.size() & 1)
            file.push_back(0);
    }
    // The RIFF size counts everything after its own 8-byte header, so it can only be written once
    // all chunks are in.
    SetU32(file, 4, static_cast<unsigned>(file.size() - 8));
    return file;
}

// Holds offsets rather than pointers, because the buffer the pointers point into belongs to Find
// and is gone when it returns.
struct sFound
{
    bool ok = false;
    size_t formatAt = 0, samplesAt = 0;
    int formatBytes = 0, sampleBytes = 0;
};

// Scans an exact-size copy, so that a read past the end is caught by the sanitizer.
sFound Find(const tBytes& file)
{
    const tBytes exact(file);
    sWaveChunks chunks;
    sFound found;
    found.ok = FindWaveChunks(exact.data(), exact.size(), chunks);
    if (found.ok) {
        found.formatAt = static_cast<size_t>(chunks.format - exact.data());
        found.samplesAt = static_cast<size_t>(chunks.samples - exact.data());
        found.formatBytes = chunks.formatBytes;
        found.sampleBytes = chunks.sampleBytes;
    }
    return found;
}

TEST(WaveChunks, ChunksInEitherOrderAndPaddedOddChunks)
{
    struct sCase
    {
        const char* what;
        std::vector<sChunk> chunks;
        size_t formatAt, samplesAt;
    };
    // Worked offsets: the 12 bytes of "RIFF", size and "WAVE" plus an 8-byte header put the first
    // contents at 20; 16 bytes of "fmt " end at 36, so "data" contents start at 44. A 6-byte
    // "data" first ends at 26, putting "fmt " contents at 34. The first chunk of each kind wins.
    const sCase cases[] = {
        {"fmt then data", {Chunk("fmt ", 16), Chunk("data", 6)}, 20, 44},
        {"data before fmt", {Chunk("data", 6), Chunk("fmt ", 18)}, 34, 20},
        {"odd LIST skipped as 14 bytes", {Chunk("fmt ", 16), Chunk("LIST", 5), Chunk("data", 4)}, 20, 58},
        {"second fmt and data ignored",
         {Chunk("fmt ", 16), Chunk("data", 2), Chunk("fmt ", 10), Chunk("data", 4)}, 20, 44},
    };
    for (const sCase& c : cases) {
        const sFound found = Find(MakeWave(c.chunks));
        ASSERT_TRUE(found.ok) << c.what;
        EXPECT_EQ(c.formatAt, found.formatAt) << c.what;
        EXPECT_EQ(c.samplesAt, found.samplesAt) << c.what;
    }
    // The reported sizes are the declared, unpadded ones, and skipping the odd LIST chunk does not
    // change them.
    const sFound found = Find(MakeWave({Chunk("fmt ", 16), Chunk("LIST", 5), Chunk("data", 4)}));
    ASSERT_TRUE(found.ok);
    EXPECT_EQ(16, found.formatBytes);
    EXPECT_EQ(4, found.sampleBytes);
}

TEST(WaveChunks, UnusableFilesFail)
{
    struct sCase
    {
        const char* what;
        tBytes file;
    };
    tBytes notRiff = MakeWave({Chunk("fmt ", 16), Chunk("data", 4)});
    notRiff[0] = 'X';
    tBytes notWave = MakeWave({Chunk("fmt ", 16), Chunk("data", 4)});
    // Byte 11 is the last letter of "WAVE", which spans bytes 8 to 11.
    notWave[11] = 'X';
    const sCase cases[] = {
        {"empty", {}},
        {"header cut short", BytesOf("RIFF\4\0\0\0WAV")},
        {"not RIFF", notRiff},
        {"not WAVE", notWave},
        {"fmt of 12 bytes", MakeWave({Chunk("fmt ", 12), Chunk("data", 4)})},
        {"no data", MakeWave({Chunk("fmt ", 16), Chunk("LIST", 4)})},
        {"no fmt", MakeWave({Chunk("data", 4)})},
    };
    for (const sCase& c : cases) {
        EXPECT_FALSE(Find(c.file).ok) << c.what;
    }
}

TEST(WaveChunks, SizesAreBoundedByTheFile)
{
    // A "data" chunk that claims more than is there holds what is there.
    tBytes file = MakeWave({Chunk("fmt ", 16), Chunk("data", 6)});
    // Offset 40 is the size field of the "data" chunk, whose header starts at 36.
    SetU32(file, 40, 1000);
    const sFound found = Find(file);
    ASSERT_TRUE(found.ok);
    EXPECT_EQ(6, found.sampleBytes);

    // A "fmt " chunk cut by the end of the file to fewer than 14 bytes is short.
    tBytes cutFormat = MakeWave({Chunk("data", 2), Chunk("fmt ", 16)});
    // The 2-byte "data" ends at 22, so "fmt " contents start at 30; cutting 4 bytes leaves 12 of
    // its 16, although the RIFF size still claims the full file.
    cutFormat.resize(cutFormat.size() - 4);
    EXPECT_FALSE(Find(cutFormat).ok);

    // A chunk header lying partly past the end is not read.
    tBytes cutHeader = MakeWave({Chunk("fmt ", 16), Chunk("LIST", 2)});
    const tBytes dataId = BytesOf("data");
    cutHeader.insert(cutHeader.end(), dataId.begin(), dataId.end());
    cutHeader.push_back(4);
    // The RIFF size reaches far past the file, so only the file's own end can stop a read of the
    // 5-byte trailing header.
    SetU32(cutHeader, 4, 0x7fffffff);
    EXPECT_FALSE(Find(cutHeader).ok);
}

TEST(WaveChunks, HugeChunkSizesNeitherWrapNorLoop)
{
    // In 32-bit arithmetic these sizes wrap once the 8-byte header and a pad byte are added:
    // 0xFFFFFFF7 pads to 0xFFFFFFF8, and adding 8 gives 2^32, which is 0, a step of nothing. The
    // "data" chunk behind the junk must never be reached.
    for (unsigned size : {0xFFFFFFFFu, 0xFFFFFFF7u, 0xFFFFFFF4u, 0x80000000u}) {
        sChunk junk = Chunk("junk", 4);
        junk.declaredSize = size;
        tBytes file = MakeWave({Chunk("fmt ", 16), junk, Chunk("data", 4)});
        SetU32(file, 4, 0xFFFFFFFFu);
        EXPECT_FALSE(Find(file).ok) << std::hex << size;
    }
}

TEST(WaveChunks, ChunksAfterTheRiffChunkAreIgnored)
{
    tBytes file = MakeWave({Chunk("fmt ", 16), Chunk("data", 4)});
    // A RIFF size of 28 covers only "WAVE", the "fmt " header and its 16 bytes, so "data" lies
    // outside the RIFF chunk.
    SetU32(file, 4, 4 + 8 + 16);
    EXPECT_FALSE(Find(file).ok);
}

} // namespace
