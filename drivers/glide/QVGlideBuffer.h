#pragma once
// fxplex's off-screen surface ("use_blit"): RGB565 pixels in a tracked block,
// blitted by the window through the linear frame buffer.
#include "platform/core/QVGraphicSurface.h"

class cQVGlideBuffer final : public cQVGraphicSurface
{
public:
    ~cQVGlideBuffer() override;
    // The keyed flag is left as it was.
    void SetDimensions(int width, int height, bool keyed) override;
    int GetSize() override { return m_width * m_height * 2; }
};
