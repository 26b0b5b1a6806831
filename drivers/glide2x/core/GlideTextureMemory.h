#pragma once
// Texture memory of texture unit 0: a block of bytes that downloads write and
// draws read. The texture source is a view of it, one row pointer per texel
// row at the source's address, so what a draw shows is whatever the memory
// holds there at the time.
#include <cstdint>
#include <vector>

#include "drivers/glide2x/glide2x.h"
#include "drivers/softcore/QVTexelRows.h"

struct sGlideTextureShape
{
    int width = 0;
    int height = 0;
    int largeSide = 0;
    int bytesPerTexel = 0;
    std::uint32_t bytes = 0; // every level, each rounded up to 8 bytes
};

// False for a LOD, aspect or format outside the fixed tables, or a small LOD
// larger than the large one.
bool GetTextureShape(GrLOD_t smallLod, GrLOD_t largeLod, GrAspectRatio_t aspect, GrTextureFormat_t format,
                     sGlideTextureShape& shape);

// The current texture source, level 0 only: exactly one of the two row views
// is set, or none.
struct sGlideTextureSource
{
    sQVTexelRowsT<std::uint16_t> rgb;
    sQVTexelRowsT<std::uint8_t> alpha;
    float scale = 0; // texel coordinate per unit of s and t: large side / 256
    bool IsSet() const { return rgb.IsSet() || alpha.IsSet(); }
};

class cGlideTextureMemory
{
public:
    static constexpr std::uint32_t kDefaultSize = 4u << 20;

    void Open(std::uint32_t size);
    void Close();
    std::uint32_t GetSize() const { return m_size; }

    // False, writing nothing, when the texels do not fit.
    bool Download(std::uint32_t start, const GrTexInfo& info);
    // An unusable source leaves no texture set.
    void SetSource(std::uint32_t start, const GrTexInfo& info);
    const sGlideTextureSource& GetSource() const { return m_source; }
    // What memory holds, for tests that check placements.
    const std::uint8_t* Data() const { return reinterpret_cast<const std::uint8_t*>(m_words.data()); }

private:
    bool Place(std::uint32_t start, const GrTexInfo& info, sGlideTextureShape& shape) const;

    std::uint8_t* Bytes() { return reinterpret_cast<std::uint8_t*>(m_words.data()); }

    // Kept as 16-bit words so that 565 texels are read as what they are;
    // alpha texels are read through bytes, which may alias anything.
    std::vector<std::uint16_t> m_words;
    std::uint32_t m_size = 0;
    sGlideTextureSource m_source;
    std::uint32_t m_sourceStart = 0;
    GrTexInfo m_sourceInfo = {};
    std::vector<std::uint16_t*> m_rgbRows;
    std::vector<std::uint8_t*> m_alphaRows;
};
