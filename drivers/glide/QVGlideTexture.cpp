/*
 * Sets up a GlideTexture's Glide description from its size. ChooseGlideTextureLayout turns width
 * and height into a level of detail, aspect ratio and coordinate scales, and the constructor
 * stores these in the texture's info together with the texel store and Glide's memory size. Lock
 * and the destructor both evict the texture, so it is downloaded again the next time it is drawn.
 */
#include "drivers/glide/QVGlideTexture.h"

#include "drivers/glide/QVGlideRasterizer.h"
#include "drivers/glide/QVGlideTextureMemory.h"
#include "platform/QVParamException.h"

// Example: 256 x 64. The longer side 256 gives lod 0, and 64 << 2 = 256 gives log 2. Because it is
// wider than tall, the aspect is GR_ASPECT_1x1 - 2 and the T scale is 256 >> 2 = 64.
sGlideTextureLayout ChooseGlideTextureLayout(int width, int height)
{
    const int longer = width > height ? width : height;
    const int shorter = width > height ? height : width;
    int lod = 0;
    // The longer side must be 256 halved a whole number of times, down to the size GR_LOD_1 stands
    // for.
    while (lod <= GR_LOD_1 && (256 >> lod) != longer)
        ++lod;
    if (lod > GR_LOD_1)
        throw cQVParamException("Unsupported GLIDE texture LOD");
    // The shorter side must be the longer one divided by 1, 2, 4 or 8
    // exactly, or the download would read past the texels.
    int log = 0;
    while (log <= 3 && (shorter << log) != longer)
        ++log;
    if (shorter <= 0 || log > 3)
        throw cQVParamException("Unsupported GLIDE texture aspect ratio");
    sGlideTextureLayout layout;
    layout.lod = lod;
    layout.sScale = layout.tScale = 256.0f;
    if (width > height) {
        layout.aspect = GR_ASPECT_1x1 - log;
        layout.tScale = static_cast<float>(256 >> log);
    } else {
        layout.aspect = GR_ASPECT_1x1 + log;
        layout.sScale = static_cast<float>(256 >> log);
    }
    return layout;
}

cQVGlideRasterizer::GlideTexture::GlideTexture(int width, int height, int format)
    : m_width(width), m_height(height), m_format(format)
{
    const sGlideTextureLayout layout = ChooseGlideTextureLayout(width, height);
    // The layout is checked first, so an unusable size throws its own message before the format is
    // checked.
    if (format != kTextureColour && format != kTextureAlpha)
        throw cQVParamException("Unsupported GLIDE texture format");
    m_sScale = layout.sScale;
    m_tScale = layout.tScale;
    // Two bytes per texel are allocated even for 8-bit alpha textures.
    m_texels.assign(static_cast<std::size_t>(width) * height * 2, 0);
    info.smallLod = info.largeLod = layout.lod;
    info.aspectRatio = layout.aspect;
    info.format = format == kTextureColour ? GR_TEXFMT_RGB_565 : GR_TEXFMT_ALPHA_8;
    info.data = m_texels.data();
    // Glide computes the memory needed for this single level, because smallLod and largeLod are
    // the same.
    size = grTexCalcMemRequired(info.smallLod, info.largeLod, info.aspectRatio, info.format);
}

cQVGlideRasterizer::GlideTexture::~GlideTexture()
{
    EvictTexture(this);
}

void* cQVGlideRasterizer::GlideTexture::Lock()
{
    // Evicting here means the changed texels are downloaded again when PrepareTexture next sees
    // the texture not resident.
    EvictTexture(this);
    return m_texels.data();
}

void cQVGlideRasterizer::GlideTexture::SetColorKey(bool on, u32 colour)
{
    m_keyed = on;
    m_key = colour;
}
