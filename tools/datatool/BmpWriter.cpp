/*
 * Writes 24-bit and 8-bit BMPs with shared headers, and ToIndexed turns a colour image into
 * indices and a palette for EncodeBmp8. Both encoders emit rows from the bottom up, padded to four
 * bytes, and the 8-bit one always writes all 256 palette entries, so pixels start at byte 1078.
 */
#include "BmpWriter.h"

#include <map>
#include <stdexcept>

#include "ByteWriter.h"

namespace {

const int kHeadersBytes = 54;
const int kPaletteEntries = 256;

int RowBytes(int width, int bitsPerPixel)
{
    // Rounds the bits of a row up to a whole 32-bit word: width 3 at 8 bits gives 4 bytes, width 5
    // at 24 bits gives (120 + 31) / 32 * 4 = 16.
    return (width * bitsPerPixel + 31) / 32 * 4;
}

void PutHeaders(tFileBytes& out, int width, int height, int bitsPerPixel, int paletteBytes)
{
    const int pixelBytes = RowBytes(width, bitsPerPixel) * height;
    const int pixelOffset = kHeadersBytes + paletteBytes;
    PutText(out, "BM");
    // The file size is the pixel offset plus every padded row.
    PutLE32(out, static_cast<unsigned>(pixelOffset + pixelBytes));
    PutLE32(out, 0);
    PutLE32(out, static_cast<unsigned>(pixelOffset));
    PutLE32(out, 40);
    PutLE32(out, static_cast<unsigned>(width));
    PutLE32(out, static_cast<unsigned>(height));
    PutLE16(out, 1);
    PutLE16(out, static_cast<unsigned>(bitsPerPixel));
    PutLE32(out, 0); // uncompressed
    PutLE32(out, static_cast<unsigned>(pixelBytes));
    PutLE32(out, 2835); // 72 dots per inch
    PutLE32(out, 2835);
    // The colours-used field is 256 for 8-bit files and 0, meaning none, for 24-bit ones.
    PutLE32(out, bitsPerPixel == 8 ? kPaletteEntries : 0);
    PutLE32(out, 0);
}

} // namespace

tFileBytes EncodeBmp24(const cImage& image)
{
    tFileBytes out;
    PutHeaders(out, image.GetWidth(), image.GetHeight(), 24, 0);
    const int padding = RowBytes(image.GetWidth(), 24) - image.GetWidth() * 3;
    // BMP stores the bottom row first, so y counts down from the last row.
    for (int y = image.GetHeight() - 1; y >= 0; --y) {
        for (int x = 0; x < image.GetWidth(); ++x) {
            const sColour c = image.Get(x, y);
            out.push_back(static_cast<unsigned char>(c.b));
            out.push_back(static_cast<unsigned char>(c.g));
            out.push_back(static_cast<unsigned char>(c.r));
        }
        out.insert(out.end(), static_cast<size_t>(padding), 0);
    }
    return out;
}

tFileBytes EncodeBmp8(const sIndexedImage& image)
{
    // A palette of more than 256 entries could not be addressed by byte indices.
    if (image.palette.size() > kPaletteEntries)
        throw std::runtime_error("an 8-bit picture has at most 256 colours");
    tFileBytes out;
    PutHeaders(out, image.width, image.height, 8, kPaletteEntries * 4);
    for (int i = 0; i < kPaletteEntries; ++i) {
        // Entries past the picture's own palette are written black.
        const sColour c = i < static_cast<int>(image.palette.size()) ? image.palette[i] : sColour{0, 0, 0};
        out.insert(out.end(), {static_cast<unsigned char>(c.b), static_cast<unsigned char>(c.g),
                               static_cast<unsigned char>(c.r), 0});
    }
    const int padding = RowBytes(image.width, 8) - image.width;
    for (int y = image.height - 1; y >= 0; --y) {
        // Indices are stored top row first, so row y starts at y * width.
        const auto row = image.indices.begin() + static_cast<long>(y) * image.width;
        out.insert(out.end(), row, row + image.width);
        out.insert(out.end(), static_cast<size_t>(padding), 0);
    }
    return out;
}

sIndexedImage ToIndexed(const cImage& image)
{
    sIndexedImage indexed;
    indexed.width = image.GetWidth();
    indexed.height = image.GetHeight();
    std::map<int, unsigned char> known;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x) {
            const sColour c = image.Get(x, y);
            // Packs red, green and blue into one int, so each colour is one map key.
            const int key = c.r << 16 | c.g << 8 | c.b;
            auto found = known.find(key);
            if (found == known.end()) {
                // The check comes before the new colour is added: 256 colours pass, the 257th
                // throws.
                if (indexed.palette.size() == kPaletteEntries)
                    throw std::runtime_error("picture has more than 256 colours");
                found = known.emplace(key, static_cast<unsigned char>(indexed.palette.size())).first;
                indexed.palette.push_back(c);
            }
            indexed.indices.push_back(found->second);
        }
    return indexed;
}
