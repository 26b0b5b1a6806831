#pragma once
// Reads an uncompressed 8-bit (palette) or 24-bit Windows BMP file through a
// data stream and converts it to the driver's display pixels. Every failure
// throws cQVParamException naming the file; a broken file is refused before
// anything is allocated for its pixels.
#include <string>
#include <vector>

#include "platform/IQVGraphicSurface.h"

class cIQVDataStream;

class cQVBMPBuilder final : public cIQVGraphicSurfaceBuilder
{
public:
    explicit cQVBMPBuilder(const char* name) : m_name(name) {}
    void Build(cIQVGraphicSurface* target) override;

private:
    struct sImage
    {
        int width = 0;
        int height = 0; // rows; always positive
        bool topDown = false;
        int bitsPerPixel = 0;
        int paletteEntries = 0;
        unsigned pixelOffset = 0;
        unsigned paletteOffset = 0;
        std::vector<unsigned char> palette; // blue, green, red, reserved
        std::vector<unsigned char> rows;    // top row first, each RowBytes long
        int RowBytes() const;
    };

    void ReadHeaders(cIQVDataStream& stream, sImage& image);
    void CheckHeader(const sImage& image, unsigned infoSize, unsigned compression, unsigned coloursUsed);
    void ReadPalette(cIQVDataStream& stream, sImage& image);
    void ReadPixels(cIQVDataStream& stream, sImage& image);
    void CheckIndices(const sImage& image);
    void FillPalette(const sImage& image, cIQVGraphicSurface& surface);
    void CheckDisplayDepth(const sImage& image);
    void Convert(const sImage& image, cIQVGraphicSurface& surface);

    std::string m_name;
};
