#pragma once
// The board's frame buffer: two RGB565 colour buffers and a 16-bit depth
// buffer of the open resolution, with the linear-frame-buffer copies that
// clip to it.
#include <cstdint>
#include <vector>

#include "drivers/softcore/QVPixelBuffer.h"

class cGlideFrameBuffers
{
public:
    typedef sQVPixelBufferT<std::uint16_t> tBuffer;

    void Open(int width, int height);
    void Close();
    bool IsOpen() const { return m_width > 0; }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }

    // buffer: 0 front, 1 back; anything else is no buffer (unset).
    tBuffer Colour(int buffer);
    tBuffer Depth();
    void Swap() { m_front ^= 1; }

    void Clear(int buffer, std::uint16_t colour, std::uint16_t depth);
    // Copies the part of the rectangle that lies inside the buffer; the rest
    // of the caller's block stays as it was. False for no buffer.
    bool Read(int buffer, std::uint32_t x, std::uint32_t y, std::uint32_t width, std::uint32_t height,
              std::uint32_t stride, void* to);
    bool Write(int buffer, std::uint32_t x, std::uint32_t y, std::uint32_t width, std::uint32_t height,
               std::int32_t stride, const void* from);

private:
    struct sClipped
    {
        int x, y, width, height;
    };
    sClipped Clip(std::uint32_t x, std::uint32_t y, std::uint32_t width, std::uint32_t height) const;

    int m_width = 0;
    int m_height = 0;
    int m_front = 0;
    std::vector<std::uint16_t> m_colour[2];
    std::vector<std::uint16_t> m_depth;
};
