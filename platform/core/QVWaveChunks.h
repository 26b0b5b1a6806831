#pragma once
// Finds the format and the samples of a RIFF WAVE file held in memory.
#include <cstddef>

struct sWaveChunks
{
    // The "fmt " chunk's bytes present in the file (at least 14).
    const unsigned char* format = nullptr;
    int formatBytes = 0;
    // The "data" chunk's samples present in the file.
    const unsigned char* samples = nullptr;
    int sampleBytes = 0;
};

// Walks the chunks after "RIFF", size, "WAVE", each padded to an even size,
// and takes the first "fmt " and the first "data", in either order. False
// when the file is not RIFF WAVE, when a "fmt " chunk is shorter than 14
// bytes, or when either chunk is missing. Never reads outside the file.
bool FindWaveChunks(const unsigned char* file, size_t size, sWaveChunks& found);
