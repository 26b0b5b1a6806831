/*
 * Keeps the buffer's RGB565 pixels in a tracked block of two bytes per pixel, released and
 * reallocated whole on every resize.
 */
#include "drivers/glide/QVGlideBuffer.h"

#include "platform/core/QVTrackedBlock.h"

cQVGlideBuffer::~cQVGlideBuffer()
{
    ReleaseTrackedBlock(m_pixels);
}

void cQVGlideBuffer::SetDimensions(int width, int height, bool)
{
    ReleaseTrackedBlock(m_pixels);
    m_pixels = nullptr;
    // Negative sizes become 0 before the u32 product, giving an empty buffer.
    width = width > 0 ? width : 0;
    height = height > 0 ? height : 0;
    m_pixels = static_cast<unsigned char*>(AllocateTrackedBlock(static_cast<u32>(width) * height * 2));
    m_width = width;
    m_height = height;
    m_pitch = 2 * width;
}
