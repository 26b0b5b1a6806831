/*
 * Builds a surface from a BMP file in two phases. While the factory stream is open, the headers,
 * palette and pixel rows are read into an sImage, and the surface is sized and given its palette.
 * After the stream closes, the indices and display depth are checked and the rows are converted
 * into the surface's pixels. ReadHeaders must run first, because every later step uses the sizes,
 * offsets and palette count it works out. Each read step seeks to its own offset.
 */
#include "platform/core/QVBMPBuilder.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/QVLittleEndian.h"
#include "platform/QVParamException.h"
#include "platform/QVStreamBytes.h"
#include "platform/core/QVDisplayFormat.h"
#include "platform/core/QVFactoryStream.h"

namespace {

const int kFileHeaderBytes = 14;
const int kHeadersBytes = kFileHeaderBytes + 40;
const int kMaxSide = 8192;
const int kFullPalette = 256;

// The Windows info headers: BITMAPINFOHEADER, its two extensions with colour
// masks, BITMAPV4HEADER and BITMAPV5HEADER. All start with the same 40 bytes.
bool IsWindowsInfoHeader(unsigned size)
{
    return size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

} // namespace

// Worked: width 5 at 8 bits gives (40 + 31) / 32 * 4 = 8 bytes; width 3 at 24 bits gives (72 + 31)
// / 32 * 4 = 12.
int cQVBMPBuilder::sImage::RowBytes() const
{
    // Rows are padded to whole 32-bit words.
    return (width * bitsPerPixel + 31) / 32 * 4;
}

void cQVBMPBuilder::Build(cIQVGraphicSurface* target)
{
    sImage image;
    {
        cQVFactoryStream stream;
        if (!stream.OpenForReading(m_name.c_str()))
            throw cQVParamException("Failed to open %s", m_name.c_str());
        ReadHeaders(stream.Get(), image);
        // Sized before anything else is written to the surface, because a derived surface
        // allocates its pixel block here; the key flag stays as it was.
        target->SetDimensions(image.width, image.height, target->HasColorKey());
        ReadPalette(stream.Get(), image);
        FillPalette(image, *target);
        ReadPixels(stream.Get(), image);
    }
    // The stream is already closed here, so the remaining steps work only on the copy held in
    // image.
    CheckIndices(image);
    CheckDisplayDepth(image);
    Convert(image, *target);
}

void cQVBMPBuilder::ReadHeaders(cIQVDataStream& stream, sImage& image)
{
    unsigned char header[kHeadersBytes];
    if (!ReadExactly(stream, header, kHeadersBytes))
        throw cQVParamException("bmp file is cut short (file: %s)", m_name.c_str());

    // Offsets follow the BMP layout: the info header starts at byte 14, so width is at 18, height
    // at 22, bit count at 28, compression at 30 and colours used at 46.
    const unsigned infoSize = ReadU32LE(header + 14);
    const std::int32_t width = ReadS32LE(header + 18);
    const std::int32_t height = ReadS32LE(header + 22);
    const unsigned compression = ReadU32LE(header + 30);
    const unsigned coloursUsed = ReadU32LE(header + 46);
    image.bitsPerPixel = ReadU16LE(header + 28);
    CheckHeader(image, infoSize, compression, coloursUsed);

    if (width < 1 || width > kMaxSide || height == 0 || height < -kMaxSide || height > kMaxSide)
        throw cQVParamException("bmp size %d x %d not supported (file: %s)", static_cast<int>(width),
                                static_cast<int>(height), m_name.c_str());
    image.width = width;
    image.topDown = height < 0;
    // A negative height marks rows stored top row first, so height -100 gives 100 rows with
    // topDown true.
    image.height = height < 0 ? -height : height;
    image.pixelOffset = ReadU32LE(header + 10);
    // The palette follows the info header whatever its size, so a 124-byte header puts it at byte
    // 138.
    image.paletteOffset = kFileHeaderBytes + infoSize;
    // A colours-used count of 0 means a full 256-entry palette; 24-bit images have no palette.
    image.paletteEntries = image.bitsPerPixel == 8 ? (coloursUsed ? coloursUsed : kFullPalette) : 0;

    // The whole picture must be in the file before anything is allocated for it.
    const std::int64_t pixelEnd =
        static_cast<std::int64_t>(image.pixelOffset) + static_cast<std::int64_t>(image.RowBytes()) * image.height;
    // Both ends are computed in 64 bits, so a pixel offset near 4 GiB plus the largest picture
    // (24576 bytes by 8192 rows) cannot wrap.
    const std::int64_t paletteEnd = static_cast<std::int64_t>(image.paletteOffset) + image.paletteEntries * 4;
    if (pixelEnd > stream.GetSize() || paletteEnd > stream.GetSize())
        throw cQVParamException("bmp file is cut short (file: %s)", m_name.c_str());
}

void cQVBMPBuilder::CheckHeader(const sImage& image, unsigned infoSize, unsigned compression, unsigned coloursUsed)
{
    if (!IsWindowsInfoHeader(infoSize))
        throw cQVParamException("%u-byte bmp info headers not supported (file: %s)", infoSize, m_name.c_str());
    if (image.bitsPerPixel != 8 && image.bitsPerPixel != 24)
        throw cQVParamException("%d-bit bmp files not supported (file: %s)", image.bitsPerPixel, m_name.c_str());
    if (compression != 0)
        throw cQVParamException("compressed bmp files not supported (file: %s)", m_name.c_str());
    // Never more than 256 entries, which keeps every palette read within the 256 surface entries
    // that FillPalette writes.
    if (image.bitsPerPixel == 8 && coloursUsed > kFullPalette)
        throw cQVParamException("bmp palette of %u colours not supported (file: %s)", coloursUsed, m_name.c_str());
}

void cQVBMPBuilder::ReadPalette(cIQVDataStream& stream, sImage& image)
{
    if (!image.paletteEntries)
        return;
    image.palette.resize(static_cast<size_t>(image.paletteEntries) * 4);
    if (stream.Seek(static_cast<int>(image.paletteOffset), cIQVDataStream::kFromStart) != 0 ||
        !ReadExactly(stream, image.palette.data(), static_cast<int>(image.palette.size())))
        throw cQVParamException("bmp file is cut short (file: %s)", m_name.c_str());
}

void cQVBMPBuilder::FillPalette(const sImage& image, cIQVGraphicSurface& surface)
{
    u32* palette = surface.GetPalette();
    // All 256 entries are written. A 24-bit image gets a grey ramp, with entry 7 becoming
    // 0xFF070707. An 8-bit image gets its own colours, and entries past its palette become opaque
    // black.
    for (int i = 0; i < kFullPalette; ++i) {
        u32 blue = i, green = i, red = i;
        if (image.bitsPerPixel == 8) {
            const bool present = i < image.paletteEntries;
            blue = present ? image.palette[i * 4] : 0;
            green = present ? image.palette[i * 4 + 1] : 0;
            red = present ? image.palette[i * 4 + 2] : 0;
        }
        palette[i] = 0xFF000000u | (red << 16) | (green << 8) | blue;
    }
}

void cQVBMPBuilder::ReadPixels(cIQVDataStream& stream, sImage& image)
{
    image.rows.resize(static_cast<size_t>(image.RowBytes()) * image.height);
    if (stream.Seek(static_cast<int>(image.pixelOffset), cIQVDataStream::kFromStart) != 0 ||
        !ReadExactly(stream, image.rows.data(), static_cast<int>(image.rows.size())))
        throw cQVParamException("bmp file is cut short (file: %s)", m_name.c_str());
}

void cQVBMPBuilder::CheckIndices(const sImage& image)
{
    // With a full palette every byte value is a valid index, so the scan is skipped.
    if (image.bitsPerPixel != 8 || image.paletteEntries == kFullPalette)
        return;
    for (int y = 0; y < image.height; ++y) {
        const unsigned char* row = image.rows.data() + static_cast<size_t>(y) * image.RowBytes();
        // Only the first width bytes of each row are checked; the padding after them is never read
        // as pixels.
        for (int x = 0; x < image.width; ++x)
            if (row[x] >= image.paletteEntries)
                throw cQVParamException("bmp colour index %d outside the palette (file: %s)", row[x],
                                        m_name.c_str());
    }
}

void cQVBMPBuilder::CheckDisplayDepth(const sImage& image)
{
    const int depth = GetBitsPerPixel();
    // In 8-bit mode pixels are copied as raw indices, so only 8-bit images fit.
    if (depth == 8 && image.bitsPerPixel == 24)
        throw cQVParamException("%d-bit surfaces not supported in 8-bit mode", 24);
    if (depth != 8 && depth != 16 && depth != 32)
        throw cQVParamException("%d-bit mode unsupported for graphics", depth);
}

void cQVBMPBuilder::Convert(const sImage& image, cIQVGraphicSurface& surface)
{
    const int depth = GetBitsPerPixel();
    const int pitch = surface.GetPitch();
    unsigned char* pixels = static_cast<unsigned char*>(surface.Lock());
    for (int y = 0; y < image.height; ++y) {
        // A bottom-up file stores the last row first: with height 4, surface row 0 reads stored
        // row 3.
        const int stored = image.topDown ? y : image.height - 1 - y;
        const unsigned char* source = image.rows.data() + static_cast<size_t>(stored) * image.RowBytes();
        // Signed: a surface may keep its rows bottom-up behind a negative pitch.
        unsigned char* target = pixels + static_cast<std::ptrdiff_t>(y) * pitch;
        if (depth == 8) {
            std::memcpy(target, source, image.width);
            continue;
        }
        for (int x = 0; x < image.width; ++x) {
            // Either source is blue, green, red in memory, hence the reversed channel arguments
            // below.
            const unsigned char* bgr = image.bitsPerPixel == 8 ? &image.palette[source[x] * 4u] : source + x * 3;
            if (depth == 16) {
                const std::uint16_t pixel = static_cast<std::uint16_t>(PackColor(bgr[2], bgr[1], bgr[0], 255));
                std::memcpy(target + x * 2, &pixel, 2);
            } else {
                const u32 pixel = MakeDriverColor(bgr[2], bgr[1], bgr[0], 255);
                std::memcpy(target + x * 4, &pixel, 4);
            }
        }
    }
    // A derived surface may take the finished pixels in Unlock, so it comes after the last row.
    surface.Unlock();
}
