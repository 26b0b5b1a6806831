#pragma once
// A texture as a software rasterizer reads it: one pointer per row, and the
// texel value that triangles leave transparent while the texture is keyed.

template <class tPixel>
struct sQVTexelRowsT
{
    tPixel* const* rows = nullptr;
    int width = 0;
    int height = 0;
    bool keyed = false;
    tPixel key = 0;

    // Sides beyond 32767 texels would not fit 16.16 stepping.
    bool IsSet() const { return rows != nullptr && width > 0 && height > 0 && width <= 32767 && height <= 32767; }
};
