// The WAV reader over any bytes: it finds a format and samples inside the
// file or answers false, never reading outside the file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/core/QVDriverState.h"
#include "platform/core/QVWaveFile.h"
#include "tests/fuzz/FuzzStreams.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static cMemoryFactory factory;
    gDriverFactory = &factory;
    ForBothStreams(factory, "fuzz.wav", data, size, [] {
        sWaveFile wave;
        if (!ReadWaveFile("fuzz.wav", wave))
            return;
        const unsigned char* begin = wave.bytes.data();
        const unsigned char* end = begin + wave.bytes.size();
        // Both chunks must lie inside the file; touching every byte lets the
        // sanitizer see any that do not.
        if (wave.chunks.format < begin || wave.chunks.format + wave.chunks.formatBytes > end ||
            wave.chunks.samples < begin || wave.chunks.samples + wave.chunks.sampleBytes > end ||
            wave.chunks.formatBytes < 14 || wave.chunks.sampleBytes < 0)
            std::abort();
        unsigned sum = 0;
        for (int i = 0; i < wave.chunks.sampleBytes; ++i)
            sum += wave.chunks.samples[i];
        if (sum == 0xFFFFFFFFu)
            std::abort();
    });
    return 0;
}
