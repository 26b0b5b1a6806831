// The BMP reader over any bytes, on 16-bit 5-6-5 and 32-bit displays: it
// must load the picture or throw its message, never crash or read outside
// a buffer, and must leave no stream open.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/QVParamException.h"
#include "platform/core/QVBMPBuilder.h"
#include "platform/core/QVDisplayFormat.h"
#include "platform/core/QVDriverState.h"
#include "platform/core/QVGraphicSurface.h"
#include "tests/fuzz/FuzzStreams.h"

namespace {

// Pixels in memory at the display's depth, as the drivers' surfaces keep them.
class cFuzzSurface : public cQVGraphicSurface
{
public:
    void SetDimensions(int width, int height, bool keyed) override
    {
        cQVGraphicSurface::SetDimensions(width, height, keyed);
        m_pitch = width * (GetBitsPerPixel() / 8);
        m_block.assign(static_cast<size_t>(m_pitch) * height, 0);
        m_pixels = m_block.data();
    }

private:
    std::vector<unsigned char> m_block;
};

void UseDisplay(int bits)
{
    if (bits == 16)
        SetPixelMasks(0xF800, 0x07E0, 0x001F);
    else
        SetPixelMasks(0xFF0000, 0xFF00, 0xFF);
    SetBitsPerPixel(bits);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static cMemoryFactory factory;
    gDriverFactory = &factory;
    for (int bits : {16, 32}) {
        UseDisplay(bits);
        ForBothStreams(factory, "fuzz.bmp", data, size, [] {
            cFuzzSurface surface;
            try {
                cQVBMPBuilder("fuzz.bmp").Build(&surface);
            } catch (const cQVParamException&) {
            }
        });
        if (factory.m_liveStreams != 0 || factory.m_destroyedOpen != 0)
            std::abort();
    }
    return 0;
}
