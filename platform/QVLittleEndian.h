#pragma once
// Little-endian fields of the file formats the system reads and writes (BMP,
// WAV, 3DS, the archive, saved games, high scores), taken byte by byte so that
// the host's own order never matters.
#include <cstdint>

inline std::uint16_t ReadU16LE(const unsigned char* p)
{
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

inline std::uint32_t ReadU32LE(const unsigned char* p)
{
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

inline std::int32_t ReadS32LE(const unsigned char* p)
{
    return static_cast<std::int32_t>(ReadU32LE(p));
}

inline void WriteU32LE(unsigned char* p, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<unsigned char>(value >> (8 * i));
}
