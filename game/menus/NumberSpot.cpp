/*
 * Loads the digit strip for each spot through the platform factory and destroys it with the spot.
 * The clamped value is drawn by the shared three-digit drawer at the spot's top-left corner.
 */
#include "game/menus/NumberSpot.h"

#include <algorithm>

#include "framework/app/QVGlobals.h"
#include "game/bridge/DigitStrip.h"
#include "platform/QVParamException.h"
#include "platform/IQVPlatformFactory.h"

cNumberSpot::cNumberSpot(const int* rectangle, int value)
    : cQVHotSpot(rectangle, 0),
      m_digits(gPlatformFactory->CreateSurfaceFromFile("bmp\\digits.bmp")),
      m_value(std::min(std::max(value, 0), static_cast<int>(kLargest)))
{
    // A null surface from the factory throws here, so Draw never runs without the strip.
    if (!m_digits)
        throw cQVParamException("Number spot failed to create image");
}

cNumberSpot::~cNumberSpot()
{
    gPlatformFactory->DestroySurface(m_digits);
}

void cNumberSpot::Draw(cIQVPlatformWindow* window)
{
    DrawThreeDigitCells(window, m_digits, m_rect[0], m_rect[1], m_value);
}
