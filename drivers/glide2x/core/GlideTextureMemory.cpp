/*
 * Turns a LOD range, aspect and format into level sizes and padded byte totals, checks that a
 * texture fits at an address, copies downloads level by level, and builds per-row pointers into
 * the large level for the current source. Open must come before Download or SetSource, since both
 * index m_words, and the row views hold only while m_words is not reallocated.
 */
#include "drivers/glide2x/core/GlideTextureMemory.h"

#include <cstring>

namespace {

// Zero marks any other format, which GetTextureShape refuses.
int BytesPerTexel(GrTextureFormat_t format)
{
    switch (format) {
    case GR_TEXFMT_RGB_565:
        return 2;
    case GR_TEXFMT_ALPHA_8:
        return 1;
    default:
        return 0;
    }
}

std::uint32_t RoundUp8(std::uint32_t bytes)
{
    return (bytes + 7u) & ~7u;
}

// Level sizes follow the aspect: the shorter side is the longer one divided
// by the ratio, at least one texel.
void LevelSize(int largeSide, GrAspectRatio_t aspect, int& width, int& height)
{
    // For GR_ASPECT_8x1 the ratio is 1 << 3 = 8, so a 256 side gives 256 x 32; a side of 4 gives 4
    // / 8 = 0, raised to 1.
    const int ratio = 1 << (aspect < GR_ASPECT_1x1 ? GR_ASPECT_1x1 - aspect : aspect - GR_ASPECT_1x1);
    const int shorter = largeSide / ratio > 0 ? largeSide / ratio : 1;
    width = aspect <= GR_ASPECT_1x1 ? largeSide : shorter;
    height = aspect <= GR_ASPECT_1x1 ? shorter : largeSide;
}

} // namespace

bool GetTextureShape(GrLOD_t smallLod, GrLOD_t largeLod, GrAspectRatio_t aspect, GrTextureFormat_t format,
                     sGlideTextureShape& shape)
{
    const int bytesPerTexel = BytesPerTexel(format);
    // LOD numbers grow as sides shrink, so smallLod < largeLod would make the small level the
    // larger one.
    if (bytesPerTexel == 0 || largeLod < GR_LOD_256 || smallLod > GR_LOD_1 || smallLod < largeLod ||
        aspect < GR_ASPECT_8x1 || aspect > GR_ASPECT_1x8)
        return false;
    shape.largeSide = 256 >> largeLod;
    shape.bytesPerTexel = bytesPerTexel;
    LevelSize(shape.largeSide, aspect, shape.width, shape.height);
    shape.bytes = 0;
    // Example: LOD_2 to LOD_1, 1x1, RGB565 gives 8 bytes plus 2 bytes padded to 8, so 16 in all.
    for (int lod = largeLod; lod <= smallLod; ++lod) {
        int width, height;
        LevelSize(256 >> lod, aspect, width, height);
        shape.bytes += RoundUp8(static_cast<std::uint32_t>(width * height * bytesPerTexel));
    }
    return true;
}

void cGlideTextureMemory::Open(std::uint32_t size)
{
    // Rounded up to whole words: size 5 gives 3 words, with m_size still 5 for the bounds checks.
    m_words.assign((static_cast<std::size_t>(size) + 1) / 2, 0);
    m_size = size;
    m_source = sGlideTextureSource();
}

void cGlideTextureMemory::Close()
{
    // Swapping with an empty vector releases the storage, not just the contents.
    std::vector<std::uint16_t>().swap(m_words);
    m_size = 0;
    m_source = sGlideTextureSource();
}

bool cGlideTextureMemory::Place(std::uint32_t start, const GrTexInfo& info, sGlideTextureShape& shape) const
{
    if (!GetTextureShape(info.smallLod, info.largeLod, info.aspectRatio, info.format, shape))
        return false;
    // 16-bit texels are read as whole words of m_words, so their start must be even.
    if (shape.bytesPerTexel == 2 && (start & 1u) != 0)
        return false;
    // Written as a subtraction so that start + bytes cannot wrap.
    return start <= GetSize() && shape.bytes <= GetSize() - start;
}

bool cGlideTextureMemory::Download(std::uint32_t start, const GrTexInfo& info)
{
    sGlideTextureShape shape;
    if (!info.data || !Place(start, info, shape))
        return false;
    // The caller's block holds the levels without padding.
    const std::uint8_t* from = static_cast<const std::uint8_t*>(info.data);
    std::uint32_t at = start;
    for (int lod = info.largeLod; lod <= info.smallLod; ++lod) {
        int width, height;
        LevelSize(256 >> lod, info.aspectRatio, width, height);
        const std::size_t bytes = static_cast<std::size_t>(width) * height * shape.bytesPerTexel;
        std::memcpy(Bytes() + at, from, bytes);
        from += bytes;
        // Advancing by the padded size keeps each level where GetTextureShape's total counted it.
        at += RoundUp8(static_cast<std::uint32_t>(bytes));
    }
    return true;
}

void cGlideTextureMemory::SetSource(std::uint32_t start, const GrTexInfo& info)
{
    // The same source again (every triangle of a texture sets it) keeps its
    // row views.
    if (m_source.IsSet() && start == m_sourceStart && info.largeLod == m_sourceInfo.largeLod &&
        info.aspectRatio == m_sourceInfo.aspectRatio && info.format == m_sourceInfo.format)
        return;
    m_sourceStart = start;
    m_sourceInfo = info;
    m_source = sGlideTextureSource();
    sGlideTextureShape shape;
    if (!Place(start, info, shape))
        return;
    // LOD_64 gives 64 / 256 = 0.25.
    m_source.scale = static_cast<float>(shape.largeSide) / 256.0f;
    const std::size_t rows = static_cast<std::size_t>(shape.height);
    if (shape.bytesPerTexel == 2) {
        m_rgbRows.resize(rows);
        for (std::size_t row = 0; row < rows; ++row)
            m_rgbRows[row] = m_words.data() + start / 2 + row * shape.width;
        m_source.rgb.rows = m_rgbRows.data();
        m_source.rgb.width = shape.width;
        m_source.rgb.height = shape.height;
    } else {
        m_alphaRows.resize(rows);
        for (std::size_t row = 0; row < rows; ++row)
            m_alphaRows[row] = Bytes() + start + row * shape.width;
        m_source.alpha.rows = m_alphaRows.data();
        m_source.alpha.width = shape.width;
        m_source.alpha.height = shape.height;
    }
}
