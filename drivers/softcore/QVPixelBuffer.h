#pragma once
// A locked block of pixels as a software rasterizer sees it: a render
// target's back buffer or a texture. Rows lie pitch bytes apart, which need
// not be width times the pixel size.

template <class tPixel>
struct sQVPixelBufferT
{
    tPixel* pixels = nullptr;
    int pitch = 0; // bytes
    int width = 0;
    int height = 0;

    bool IsSet() const { return pixels != nullptr && width > 0 && height > 0; }

    tPixel* Row(int y) const
    {
        return reinterpret_cast<tPixel*>(reinterpret_cast<unsigned char*>(pixels) + static_cast<long>(y) * pitch);
    }
};
