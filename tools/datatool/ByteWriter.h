/*
 * Each helper appends to the end of the vector; PutLE16 keeps only the low two bytes of its value,
 * and PutText adds no length or terminator.
 */
#pragma once
// Little-endian fields of the file formats the tool writes.
#include <cstdint>
#include <string>

#include "Asset.h"

inline void PutLE16(tFileBytes& out, std::uint32_t value)
{
    out.push_back(static_cast<unsigned char>(value));
    out.push_back(static_cast<unsigned char>(value >> 8));
}

inline void PutLE32(tFileBytes& out, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

inline void PutText(tFileBytes& out, const std::string& text)
{
    out.insert(out.end(), text.begin(), text.end());
}
