/*
 * Walks a RIFF WAVE image in memory chunk by chunk, using 64-bit offsets and the file size as
 * bounds. It records pointers into the caller's buffer for the first "fmt " and "data" chunks and
 * stops once both are found.
 */
#include "platform/core/QVWaveChunks.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/QVLittleEndian.h"

namespace {

const std::uint64_t kRiffHeaderBytes = 12;
const std::uint64_t kChunkHeaderBytes = 8;
const int kMinFormatBytes = 14;

bool HasId(const unsigned char* p, const char* id)
{
    return std::memcmp(p, id, 4) == 0;
}

} // namespace

bool FindWaveChunks(const unsigned char* file, size_t size, sWaveChunks& found)
{
    found = sWaveChunks();
    // The 12-byte check comes before any id is compared.
    if (size < kRiffHeaderBytes || !HasId(file, "RIFF") || !HasId(file + 8, "WAVE"))
        return false;
    // Offsets are 64-bit: a chunk size near 4 GiB cannot wrap them backwards.
    const std::uint64_t riffEnd = 8 + std::uint64_t(ReadU32LE(file + 4));
    // The first chunk header follows "RIFF", size, "WAVE".
    std::uint64_t offset = kRiffHeaderBytes;
    // The walk stops at the RIFF's declared end or when no full 8-byte header fits. That keeps
    // start within size, so size - start cannot underflow.
    while (offset < riffEnd && offset + kChunkHeaderBytes <= size) {
        const unsigned char* chunk = file + offset;
        const std::uint64_t declared = ReadU32LE(chunk + 4);
        const std::uint64_t start = offset + kChunkHeaderBytes;
        // A chunk cut off by the end of the file holds only what is there.
        const int present = static_cast<int>(std::min<std::uint64_t>(declared, size - start));
        if (!found.format && HasId(chunk, "fmt ")) {
            // A short "fmt " fails the whole search rather than looking for another.
            if (present < kMinFormatBytes)
                return false;
            found.format = file + start;
            found.formatBytes = present;
        } else if (!found.samples && HasId(chunk, "data")) {
            found.samples = file + start;
            found.sampleBytes = present;
        }
        if (found.format && found.samples)
            return true;
        // An odd size is followed by one pad byte: declared 15 moves the offset to start + 16.
        offset = start + declared + (declared & 1);
    }
    return false;
}
