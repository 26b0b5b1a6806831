/*
 * Reads the whole file through a factory stream, finds its chunks, and builds an 18-byte
 * WAVEFORMATEX from the "fmt " chunk. The chunk pointers point into wave.bytes, so they are valid
 * only while that vector is unchanged.
 */
#include "platform/core/QVWaveFile.h"

#include <algorithm>
#include <cstring>

#include "platform/QVParamException.h"
#include "platform/core/QVFactoryStream.h"

namespace {

const int kExtraSizeAt = 16;

} // namespace

bool ReadWaveFile(const char* name, sWaveFile& wave)
{
    {
        // The stream's scope ends before parsing starts.
        cQVFactoryStream stream;
        if (!stream.OpenForReading(name))
            throw cQVParamException("Failed to open %s", name);
        // A negative reported size is taken as 0.
        wave.bytes.resize(static_cast<size_t>(std::max(stream.Get().GetSize(), 0)));
        int got = 0;
        if (!wave.bytes.empty())
            stream.Get().Read(wave.bytes.data(), static_cast<int>(wave.bytes.size()), &got);
        // Shrinks to what was actually read, so a short read leaves no zero tail to be parsed as
        // chunks.
        wave.bytes.resize(std::min(wave.bytes.size(), static_cast<size_t>(std::max(got, 0))));
    }
    if (!FindWaveChunks(wave.bytes.data(), wave.bytes.size(), wave.chunks))
        return false;
    // A 16-byte PCM chunk copies 16 bytes and leaves the last two zero.
    const int copied = std::min<int>(wave.chunks.formatBytes, sWaveFile::kFormatBytes);
    std::memset(wave.format, 0, sizeof wave.format);
    std::memcpy(wave.format, wave.chunks.format, static_cast<size_t>(copied));
    // Offset 16 is WAVEFORMATEX's cbSize; it is forced to 0 even when the chunk carries extra
    // bytes.
    wave.format[kExtraSizeAt] = 0;
    wave.format[kExtraSizeAt + 1] = 0;
    return true;
}
