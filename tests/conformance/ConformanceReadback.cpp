/*
 * Reads a driver's back buffer into m_pixels, one packed value per pixel in top-down rows, and
 * turns those values into sRgb for checks. Capture first learns the display format and whether the
 * window can be locked; a lockable window is copied directly, otherwise glide2x's region read is
 * tried, and a current OpenGL context is read with glReadPixels and repacked. At decodes a pixel
 * and Quantize cuts an expected colour to the same precision, so the two compare as values.
 */
#include "tests/conformance/ConformanceReadback.h"

#include <cstring>

#include "framework/app/QVGlobals.h"
#include "platform/IQVPlatformFactory.h"
#include "platform/IQVPlatformWindow.h"
#include "platform/win32/QVWindows.h"

#include <GL/gl.h>

namespace {

int Channel(unsigned pixel, int shift, int loss)
{
    // Shift the field down, keep 8 - loss bits and scale back: a red field at shift 11 with loss 3
    // reads 0xF800 as 31 << 3 = 248.
    return static_cast<int>(((pixel >> shift) & (0xFFu >> loss)) << loss);
}

// The top bits of an 8-bit channel value.
int TopBits(int value, int bits)
{
    // TopBits(255, 5) is 248, TopBits(255, 8) is 255 and TopBits(x, 0) is 0.
    return value & (0xFF << (8 - bits)) & 0xFF;
}

// fxplex's window gives no pixels: its back buffer is read through our glide2x
// library's frame-buffer read, when that library is loaded.
typedef int (*tLfbReadRegion)(int buffer, unsigned x, unsigned y, unsigned width, unsigned height, unsigned stride,
                              void* to);

bool ReadGlideBackBuffer(int width, int height, std::vector<unsigned char>& block)
{
    HMODULE glide = GetModuleHandleA("glide2x.dll");
    tLfbReadRegion read = glide ? reinterpret_cast<tLfbReadRegion>(GetProcAddress(glide, "grLfbReadRegion")) : nullptr;
    if (!read)
        return false;
    // Two bytes a pixel, rows packed with a stride of width * 2; false when the library or its
    // grLfbReadRegion is missing.
    block.assign(static_cast<std::size_t>(width) * height * 2, 0);
    const int kBackBuffer = 1;
    return read(kBackBuffer, 0, 0, width, height, width * 2, block.data()) != 0;
}

} // namespace

void cConformanceReadback::LearnFormat(cIQVPlatformWindow& window)
{
    gPlatformFactory->GetDisplayFormat(m_format);
    m_width = m_format[kFormatWidth];
    m_height = m_format[kFormatHeight];
    m_bitsPerPixel = m_format[kFormatBitsPerPixel];
    // A lock that gives pixels marks a readable window; only otherwise, with a current OpenGL
    // context, are channel depths queried, and m_glBits[0] > 0 then picks the OpenGL path.
    const bool locks = window.Lock() != nullptr;
    window.Unlock();
    if (!locks && wglGetCurrentContext()) {
        glGetIntegerv(GL_RED_BITS, &m_glBits[0]);
        glGetIntegerv(GL_GREEN_BITS, &m_glBits[1]);
        glGetIntegerv(GL_BLUE_BITS, &m_glBits[2]);
    }
}

bool cConformanceReadback::Capture(cIQVPlatformWindow& window)
{
    LearnFormat(window);
    // Resized and zeroed on every capture, so a failed read leaves black pixels.
    m_pixels.assign(static_cast<std::size_t>(m_width) * m_height, 0);
    return m_glBits[0] > 0 ? CaptureOpenGL() : CaptureLocked(window);
}

bool cConformanceReadback::CaptureLocked(cIQVPlatformWindow& window)
{
    const unsigned char* pixels = static_cast<const unsigned char*>(window.Lock());
    int pitch = m_format[kFormatPitch];
    std::vector<unsigned char> glideBlock;
    if (!pixels) {
        if (!ReadGlideBackBuffer(m_width, m_height, glideBlock))
            return false;
        pixels = glideBlock.data();
        pitch = m_width * 2;
    }
    for (int y = 0; y < m_height; ++y) {
        const unsigned char* row = pixels + static_cast<std::ptrdiff_t>(y) * pitch;
        for (int x = 0; x < m_width; ++x) {
            unsigned value = 0;
            if (m_bitsPerPixel == 16) {
                unsigned short p;
                // memcpy reads each pixel without assuming the row's alignment.
                std::memcpy(&p, row + 2 * x, 2);
                value = p;
            } else {
                std::memcpy(&value, row + 4 * x, 4);
            }
            m_pixels[static_cast<std::size_t>(y) * m_width + x] = value;
        }
    }
    // Unlock follows only a successful Lock; the glide path never locked.
    if (glideBlock.empty())
        window.Unlock();
    return true;
}

bool cConformanceReadback::CaptureOpenGL()
{
    // An error the driver's drawing left would be taken for the reading's.
    m_driverError = glGetError();
    // Drains any further queued errors so the final glGetError reports only the read's own.
    while (glGetError() != GL_NO_ERROR) {
    }
    std::vector<unsigned char> rgba(static_cast<std::size_t>(m_width) * m_height * 4);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, m_width, m_height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // OpenGL's rows run bottom-up; the readback's top-down, as packed
    // colours of the driver's layout.
    for (int y = 0; y < m_height; ++y) {
        const unsigned char* row = rgba.data() + static_cast<std::size_t>(m_height - 1 - y) * m_width * 4;
        for (int x = 0; x < m_width; ++x) {
            const unsigned char* p = row + 4 * x;
            m_pixels[static_cast<std::size_t>(y) * m_width + x] =
                static_cast<unsigned>(TopBits(p[0], m_glBits[0])) << m_format[kFormatPackedRedShift] |
                static_cast<unsigned>(TopBits(p[1], m_glBits[1])) << m_format[kFormatPackedGreenShift] |
                static_cast<unsigned>(TopBits(p[2], m_glBits[2])) << m_format[kFormatPackedBlueShift];
        }
    }
    return glGetError() == GL_NO_ERROR;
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
    // OpenGL keeps the top bits of each channel, as the display pixels do.
    if (m_glBits[0] > 0)
        return sRgb{TopBits(colour.r, m_glBits[0]), TopBits(colour.g, m_glBits[1]), TopBits(colour.b, m_glBits[2])};
    // A 32-bit display keeps 8 bits a channel, so the colour needs no cut.
    if (m_bitsPerPixel != 16)
        return colour;
    // Drops the bits each channel loses: with green loss 2, 253 becomes 252.
    return sRgb{(colour.r >> m_format[kFormatRedLoss]) << m_format[kFormatRedLoss],
                (colour.g >> m_format[kFormatGreenLoss]) << m_format[kFormatGreenLoss],
                (colour.b >> m_format[kFormatBlueLoss]) << m_format[kFormatBlueLoss]};
}

void cConformanceReadback::WriteRgb(std::FILE* file) const
{
    // Raw RGB triples, top-down, three bytes per pixel, with no header.
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x) {
            const sRgb c = At(x, y);
            const unsigned char rgb[3] = {static_cast<unsigned char>(c.r), static_cast<unsigned char>(c.g),
                                          static_cast<unsigned char>(c.b)};
            std::fwrite(rgb, 1, 3, file);
        }
}
