#include "game/menus/NumberSpot.h"

#include <algorithm>

#include "framework/app/QVGlobals.h"
#include "platform/QVParamException.h"
#include "platform/IQVPlatformFactory.h"
#include "platform/IQVPlatformWindow.h"

namespace {

const int kCellWidth = 12;
const int kCellHeight = 16;

} // namespace

cNumberSpot::cNumberSpot(const int* rectangle, int value)
    : cQVHotSpot(rectangle, 0),
      m_digits(gPlatformFactory->CreateSurfaceFromFile("bmp\\digits.bmp")),
      m_value(std::min(std::max(value, 0), static_cast<int>(kLargest)))
{
    if (!m_digits)
        throw cQVParamException("Number spot failed to create image");
}

cNumberSpot::~cNumberSpot()
{
    gPlatformFactory->DestroySurface(m_digits);
}

void cNumberSpot::Draw(cIQVPlatformWindow* window)
{
    const int digits[3] = {m_value / 100 % 10, m_value / 10 % 10, m_value % 10};
    for (int cell = 0; cell < 3; ++cell) {
        window->DrawSurfacePart(m_rect[0] + kCellWidth * cell, m_rect[1], kCellWidth * digits[cell], 0, kCellWidth,
                                kCellHeight, m_digits, true);
    }
}
