#pragma once
// Windows BMP files as the game's reader takes them: a 14-byte file header,
// a 40-byte info header, uncompressed, bottom row first, rows padded to four
// bytes; 8-bit ones carry all 256 palette entries.
#include <vector>

#include "Asset.h"
#include "Image.h"

struct sIndexedImage
{
    int width = 0;
    int height = 0;
    std::vector<unsigned char> indices; // top row first
    std::vector<sColour> palette;       // at most 256; the rest is written black
};

tFileBytes EncodeBmp24(const cImage& image);
tFileBytes EncodeBmp8(const sIndexedImage& image);

// The picture with a palette of its own colours, in order of first use.
// Throws std::runtime_error when it has more than 256 colours.
sIndexedImage ToIndexed(const cImage& image);
