/*
 * Builds a 16-bit mono PCM WAVE file in memory: a RIFF header, a 16-byte fmt chunk, then a data
 * chunk of little-endian samples. Each sample is clamped to [-1, 1] and scaled.
 */
#include "WavWriter.h"

#include <algorithm>
#include <cmath>

#include "ByteWriter.h"

tFileBytes EncodeWav16Mono(const std::vector<double>& samples, int sampleRate)
{
    const unsigned dataBytes = static_cast<unsigned>(samples.size() * 2);
    tFileBytes out;
    PutText(out, "RIFF");
    // The RIFF size counts everything after this field: the 4-byte "WAVE" tag, the 8-byte fmt
    // header, the 16-byte fmt body, the 8-byte data header and the data.
    PutLE32(out, 4 + 8 + 16 + 8 + dataBytes);
    PutText(out, "WAVE");
    PutText(out, "fmt ");
    PutLE32(out, 16);
    PutLE16(out, 1); // PCM
    PutLE16(out, 1); // mono
    PutLE32(out, static_cast<unsigned>(sampleRate));
    // Byte rate is the sample rate times 2 bytes per frame.
    PutLE32(out, static_cast<unsigned>(sampleRate * 2));
    PutLE16(out, 2);  // bytes per sample frame
    PutLE16(out, 16); // bits per sample
    PutText(out, "data");
    PutLE32(out, dataBytes);
    for (double s : samples) {
        // Scaled by 32767, so -1 maps to -32767.
        const long value = std::lround(std::max(-1.0, std::min(1.0, s)) * 32767.0);
        // The mask writes the two's-complement form, so -1 becomes 0xFFFF.
        PutLE16(out, static_cast<unsigned>(value) & 0xFFFFu);
    }
    return out;
}
