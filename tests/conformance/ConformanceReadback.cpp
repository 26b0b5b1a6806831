#include "tests/conformance/ConformanceReadback.h"

#include <cstring>

#include "framework/app/QVGlobals.h"
#include "platform/IQVPlatformFactory.h"
#include "platform/IQVPlatformWindow.h"

namespace {

int Channel(unsigned pixel, int shift, int loss)
{
    return static_cast<int>(((pixel >> shift) & (0xFFu >> loss)) << loss);
}

} // namespace

bool cConformanceReadback::Capture(cIQVPlatformWindow& window)
{
    gPlatformFactory->GetDisplayFormat(m_format);
    m_width = m_format[kFormatWidth];
    m_height = m_format[kFormatHeight];
    m_bitsPerPixel = m_format[kFormatBitsPerPixel];
    const int pitch = m_format[kFormatPitch];
    const unsigned char* pixels = static_cast<const unsigned char*>(window.Lock());
    if (!pixels)
        return false;
    m_pixels.assign(static_cast<std::size_t>(m_width) * m_height, 0);
    for (int y = 0; y < m_height; ++y) {
        const unsigned char* row = pixels + static_cast<std::size_t>(y) * pitch;
        for (int x = 0; x < m_width; ++x) {
            unsigned value = 0;
            if (m_bitsPerPixel == 16) {
                unsigned short p;
                std::memcpy(&p, row + 2 * x, 2);
                value = p;
            } else {
                std::memcpy(&value, row + 4 * x, 4);
            }
            m_pixels[static_cast<std::size_t>(y) * m_width + x] = value;
        }
    }
    window.Unlock();
    return true;
}

sRgb cConformanceReadback::At(int x, int y) const
{
    const unsigned pixel = m_pixels[static_cast<std::size_t>(y) * m_width + x];
    if (m_bitsPerPixel == 16) {
        return sRgb{Channel(pixel, m_format[kFormatRedShift], m_format[kFormatRedLoss]),
                    Channel(pixel, m_format[kFormatGreenShift], m_format[kFormatGreenLoss]),
                    Channel(pixel, m_format[kFormatBlueShift], m_format[kFormatBlueLoss])};
    }
    return sRgb{Channel(pixel, m_format[kFormatPackedRedShift], 0),
                Channel(pixel, m_format[kFormatPackedGreenShift], 0),
                Channel(pixel, m_format[kFormatPackedBlueShift], 0)};
}

sRgb cConformanceReadback::Quantize(sRgb colour) const
{
    if (m_bitsPerPixel != 16)
        return colour;
    return sRgb{(colour.r >> m_format[kFormatRedLoss]) << m_format[kFormatRedLoss],
                (colour.g >> m_format[kFormatGreenLoss]) << m_format[kFormatGreenLoss],
                (colour.b >> m_format[kFormatBlueLoss]) << m_format[kFormatBlueLoss]};
}
