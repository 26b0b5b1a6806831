#pragma once
// RIFF WAVE files of 16-bit mono PCM, as the game's sounds are made.
#include <vector>

#include "Asset.h"

// Samples from -1 to 1; anything beyond is clipped.
tFileBytes EncodeWav16Mono(const std::vector<double>& samples, int sampleRate);
