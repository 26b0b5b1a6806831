/*
 * Writes BMP files from an sBmpPicture and provides the surface the builder tests draw into.
 * MakeBmp lays out the 14-byte file header, an info header of the picture's stated size, the
 * palette, an optional gap and the padded rows. Every field comes from the picture, so tests can
 * build invalid files on purpose. cTestSurface allocates its own pixel block with a wider pitch
 * and reads pixels back through Pixel.
 */
#include "tests/platform/core/BmpFixture.h"

#include <cstring>

#include "platform/core/QVDisplayFormat.h"
#include "tests/platform/core/ArchiveFixture.h"

namespace {

void PutU16(tBytes& out, unsigned value)
{
    out.push_back(static_cast<unsigned char>(value));
    out.push_back(static_cast<unsigned char>(value >> 8));
}

} // namespace

tBytes MakeBmp(const sBmpPicture& picture)
{
    // Rows are padded to a multiple of 4 bytes: 3 pixels at 24 bits are 72 bits, and (72 + 31) /
    // 32 * 4 = 12 bytes.
    const unsigned rowBytes = (picture.width * picture.bitsPerPixel + 31) / 32 * 4;
    const unsigned paletteOffset = 14 + picture.infoSize;
    // Pixels start after the file header, info header, palette and gap.
    const unsigned pixelOffset = paletteOffset + picture.paletteEntries * 4 + picture.gapBeforePixels;
    tBytes file = {'B', 'M'};
    PutU32(file, pixelOffset + rowBytes * static_cast<unsigned>(picture.rows.size()));
    PutU32(file, 0);
    PutU32(file, pixelOffset);
    PutU32(file, picture.infoSize);
    PutU32(file, static_cast<unsigned>(picture.width));
    PutU32(file, static_cast<unsigned>(picture.height));
    PutU16(file, 1);
    PutU16(file, static_cast<unsigned>(picture.bitsPerPixel));
    PutU32(file, picture.compression);
    PutU32(file, rowBytes * static_cast<unsigned>(picture.rows.size()));
    PutU32(file, 2835);
    PutU32(file, 2835);
    PutU32(file, picture.coloursUsed);
    PutU32(file, 0);
    // Zero-fills a larger info header; one smaller than the 40 bytes just written is cut back to
    // paletteOffset.
    file.resize(paletteOffset, 0);
    for (int i = 0; i < picture.paletteEntries; ++i)
        PutU32(file, i < static_cast<int>(picture.palette.size()) ? picture.palette[i] : 0);
    // The gap is filled with 0xEE, so a reader that fails to skip it reads those bytes as pixels.
    file.resize(pixelOffset, 0xEE);
    for (const tBytes& row : picture.rows) {
        tBytes padded = row;
        // Padding bytes are 0xAB; a row longer than rowBytes is truncated.
        padded.resize(rowBytes, 0xAB);
        file.insert(file.end(), padded.begin(), padded.end());
    }
    return file;
}

void cTestSurface::SetDimensions(int width, int height, bool keyed)
{
    cQVGraphicSurface::SetDimensions(width, height, keyed);
    m_bytesPerPixel = GetBitsPerPixel() / 8;
    // kPitchSlack makes the pitch wider than a row, so code assuming rows are width * bytes apart
    // lands on the wrong bytes.
    m_pitch = width * m_bytesPerPixel + kPitchSlack;
    // Filler 0x5A makes any pixel the builder did not write show up as wrong.
    m_block.assign(static_cast<size_t>(m_pitch) * height, 0x5A);
    m_pixels = m_block.data();
}

unsigned cTestSurface::Pixel(int x, int y) const
{
    unsigned value = 0;
    // Only bytesPerPixel bytes are copied into a zeroed value, so on a little-endian host a 16-bit
    // pixel reads back as its own number.
    std::memcpy(&value, m_pixels + y * m_pitch + x * m_bytesPerPixel, static_cast<size_t>(m_bytesPerPixel));
    return value;
}
