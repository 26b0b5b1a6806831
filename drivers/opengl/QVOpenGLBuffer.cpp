/*
 * Sizes the bottom-up RGBA block behind a buffer and turns a colour key into per-pixel alpha.
 */
#include "drivers/opengl/QVOpenGLBuffer.h"

#include <cstddef>

void cQVOpenGLBuffer::SetDimensions(int width, int height, bool keyed)
{
    cQVGraphicSurface::SetDimensions(width, height, keyed);
    const bool empty = width <= 0 || height <= 0;
    m_block.assign(empty ? 0 : static_cast<std::size_t>(width) * height * 4, 0);
    const std::ptrdiff_t rowBytes = static_cast<std::ptrdiff_t>(width) * 4;
    // For example, 3 by 2 gives a 24-byte block, the top row at byte 12 and a pitch of -12; a zero
    // or negative size leaves both pointers null.
    m_firstRow = empty ? nullptr : m_block.data() + rowBytes * (height - 1);
    m_pixels = m_block.empty() ? nullptr : m_block.data();
    m_pitch = -width * 4;
}

void cQVOpenGLBuffer::Unlock()
{
    if (HasColorKey())
        ApplyColorKeyAlpha(*this);
}

void ApplyColorKeyAlpha(cQVOpenGLBuffer& buffer)
{
    const u32 key = buffer.GetColorKey();
    // The key's low byte is red; its alpha byte is never compared.
    const unsigned char red = key & 0xFFu, green = key >> 8 & 0xFFu, blue = key >> 16 & 0xFFu;
    unsigned char* pixel = buffer.GetMemory();
    const std::size_t count = buffer.GetPixelCount();
    for (std::size_t i = 0; i < count; ++i, pixel += 4)
        pixel[3] = pixel[0] == red && pixel[1] == green && pixel[2] == blue ? 0 : 255;
}
