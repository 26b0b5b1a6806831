/*
 * Keeps two 16-bit colour buffers and one depth buffer, sized by Open. Swap only flips which index
 * is the front, and Colour maps 0 to the front and 1 to the other. Every access goes through
 * Colour, which returns an unset buffer while closed or for any index other than 0 or 1; each
 * caller returns early on that. Read and Write clip the rectangle with Clip and copy it row by
 * row, using the caller's stride.
 */
#include "drivers/glide2x/core/GlideFrameBuffers.h"

#include <algorithm>
#include <cstring>

void cGlideFrameBuffers::Open(int width, int height)
{
    m_width = width;
    m_height = height;
    // Each open starts with index 0 as the front.
    m_front = 0;
    const std::size_t pixels = static_cast<std::size_t>(width) * height;
    for (std::vector<std::uint16_t>& colour : m_colour)
        colour.assign(pixels, 0);
    // 0xFFFF is what the pixel pipeline's DepthOf gives for zero closeness, so an opened buffer
    // starts at the farthest depth.
    m_depth.assign(pixels, 0xFFFF);
}

void cGlideFrameBuffers::Close()
{
    m_width = m_height = 0;
    for (std::vector<std::uint16_t>& colour : m_colour)
        std::vector<std::uint16_t>().swap(colour);
    std::vector<std::uint16_t>().swap(m_depth);
}

static cGlideFrameBuffers::tBuffer MakeBuffer(std::vector<std::uint16_t>& pixels, int width, int height)
{
    cGlideFrameBuffers::tBuffer buffer;
    buffer.pixels = pixels.data();
    // The pitch is in bytes, at two per pixel: 640 wide gives 1280.
    buffer.pitch = width * 2;
    buffer.width = width;
    buffer.height = height;
    return buffer;
}

cGlideFrameBuffers::tBuffer cGlideFrameBuffers::Colour(int buffer)
{
    if (!IsOpen() || (buffer != 0 && buffer != 1))
        return tBuffer();
    return MakeBuffer(m_colour[buffer == 0 ? m_front : m_front ^ 1], m_width, m_height);
}

cGlideFrameBuffers::tBuffer cGlideFrameBuffers::Depth()
{
    return IsOpen() ? MakeBuffer(m_depth, m_width, m_height) : tBuffer();
}

void cGlideFrameBuffers::Clear(int buffer, std::uint16_t colour, std::uint16_t depth)
{
    const tBuffer target = Colour(buffer);
    if (!target.IsSet())
        return;
    std::fill(target.pixels, target.pixels + static_cast<std::size_t>(m_width) * m_height, colour);
    // The whole depth buffer is cleared, whichever colour buffer was cleared.
    std::fill(m_depth.begin(), m_depth.end(), depth);
}

cGlideFrameBuffers::sClipped cGlideFrameBuffers::Clip(std::uint32_t x, std::uint32_t y, std::uint32_t width,
                                                      std::uint32_t height) const
{
    sClipped clipped = {0, 0, 0, 0};
    // The comparison is unsigned, so a negative coordinate passed in becomes huge and clips away.
    // An empty result leaves the copy loops with nothing to do.
    if (x >= static_cast<std::uint32_t>(m_width) || y >= static_cast<std::uint32_t>(m_height))
        return clipped;
    clipped.x = static_cast<int>(x);
    clipped.y = static_cast<int>(y);
    // Width is cut to what remains: x 600 with width 100 on a 640-wide buffer gives 40.
    clipped.width = static_cast<int>(std::min<std::uint32_t>(width, static_cast<std::uint32_t>(m_width) - x));
    clipped.height = static_cast<int>(std::min<std::uint32_t>(height, static_cast<std::uint32_t>(m_height) - y));
    return clipped;
}

bool cGlideFrameBuffers::Read(int buffer, std::uint32_t x, std::uint32_t y, std::uint32_t width,
                              std::uint32_t height, std::uint32_t stride, void* to)
{
    const tBuffer source = Colour(buffer);
    if (!source.IsSet() || !to)
        return false;
    const sClipped c = Clip(x, y, width, height);
    unsigned char* out = static_cast<unsigned char*>(to);
    // The clipped rectangle lands at the start of the caller's block, c.width x 2 bytes per row,
    // with stride bytes between rows.
    for (int row = 0; row < c.height; ++row)
        std::memcpy(out + static_cast<std::size_t>(row) * stride, source.Row(c.y + row) + c.x,
                    static_cast<std::size_t>(c.width) * 2);
    return true;
}

bool cGlideFrameBuffers::Write(int buffer, std::uint32_t x, std::uint32_t y, std::uint32_t width,
                               std::uint32_t height, std::int32_t stride, const void* from)
{
    const tBuffer target = Colour(buffer);
    if (!target.IsSet() || !from)
        return false;
    const sClipped c = Clip(x, y, width, height);
    const unsigned char* in = static_cast<const unsigned char*>(from);
    // The stride is signed, so a negative stride walks the source upward from `from`.
    for (int row = 0; row < c.height; ++row)
        std::memcpy(target.Row(c.y + row) + c.x, in + static_cast<std::ptrdiff_t>(row) * stride,
                    static_cast<std::size_t>(c.width) * 2);
    return true;
}
