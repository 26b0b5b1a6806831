#pragma once
// A graphic surface that only keeps its pixels in memory, in the driver's
// display format. Rasterizers load texture images into it: unlike the
// factory's surfaces it makes no tile textures and holds no display
// resources, so nothing is left behind when it goes.
#include <vector>

#include "platform/core/QVGraphicSurface.h"

class cQVMemorySurface final : public cQVGraphicSurface
{
public:
    void SetDimensions(int width, int height, bool keyed) override;

private:
    std::vector<unsigned char> m_block;
};
