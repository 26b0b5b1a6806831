#pragma once
// A WAV file read whole through the driver's factory, with the wave format
// and the samples that a sound buffer is made from.
#include <vector>

#include "platform/core/QVWaveChunks.h"

struct sWaveFile
{
    enum { kFormatBytes = 18 };

    std::vector<unsigned char> bytes;
    sWaveChunks chunks;
    // WAVEFORMATEX as the file gives it: the "fmt " chunk's first bytes, at
    // most 18, zero after them, the extra-size field always 0.
    unsigned char format[kFormatBytes] = {};
};

// Throws cQVParamException "Failed to open %s" when the file cannot be
// opened. Otherwise true when the file holds a format and samples; false
// leaves the sound silent.
bool ReadWaveFile(const char* name, sWaveFile& wave);
