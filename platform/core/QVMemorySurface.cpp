/*
 * Gives the surface a zero-filled block of packed rows, width times bytes per pixel wide, with no
 * padding.
 */
#include "platform/core/QVMemorySurface.h"

#include "platform/core/QVDisplayFormat.h"

void cQVMemorySurface::SetDimensions(int width, int height, bool keyed)
{
    cQVGraphicSurface::SetDimensions(width, height, keyed);
    // A depth under 8 bits still counts as one byte per pixel.
    const int bytesPerPixel = GetBitsPerPixel() / 8 > 0 ? GetBitsPerPixel() / 8 : 1;
    m_pitch = width > 0 ? width * bytesPerPixel : 0;
    // Negative sizes give an empty block and null pixels.
    m_block.assign(static_cast<std::size_t>(m_pitch) * (height > 0 ? height : 0), 0);
    m_pixels = m_block.empty() ? nullptr : m_block.data();
}
