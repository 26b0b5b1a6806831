/*
 * Keeps the driver's offscreen pixel format in two file-level variables, which
 * ChooseOffscreenPixelFormat or ClearOffscreenPixelFormat set and ApplyOffscreenPixelFormat copies
 * into surface descriptions. DiscoverPixelFormat makes its probe surface through that same path,
 * so the masks it passes to SetPixelMasks are those of the driver's real surfaces; the choice must
 * therefore come before it, and gDirectDraw must exist. PixelForSurface scales 8-bit channels into
 * a surface's own masks.
 */
#include "drivers/ddraw/QVPixelFormat.h"

#include "drivers/ddraw/QVDirectDrawDriver.h"
#include "drivers/ddraw/QVThrowIfFailed.h"
#include "platform/QVParamException.h"
#include "platform/core/QVDisplayFormat.h"

namespace {

enum { kProbeSide = 32 };

// False means surfaces take the display's own format; sOffscreenFormat is read only while this is
// true.
bool sHasOffscreenFormat = false;
DDPIXELFORMAT sOffscreenFormat = {};

DDPIXELFORMAT Rgb565()
{
    DDPIXELFORMAT format = {};
    format.dwSize = sizeof format;
    format.dwFlags = DDPF_RGB;
    format.dwRGBBitCount = 16;
    format.dwRBitMask = 0xF800;
    format.dwGBitMask = 0x07E0;
    format.dwBBitMask = 0x001F;
    return format;
}

DDPIXELFORMAT PixelFormatOf(IDirectDrawSurface4* surface)
{
    DDPIXELFORMAT format = {};
    format.dwSize = sizeof format;
    if (FAILED(surface->GetPixelFormat(&format)))
        format.dwRGBBitCount = 0;
    return format;
}

DWORD ScaleChannel(int value, DWORD mask)
{
    if (!mask)
        return 0;
    int shift = 0;
    while (!((mask >> shift) & 1u))
        ++shift;
    int bits = 0;
    while (shift + bits < 32 && ((mask >> (shift + bits)) & 1u))
        ++bits;
    // Example: mask 0xF800 gives shift 11 and 5 bits, so 255 becomes 255 >> 3 = 31 and then 31 <<
    // 11 = 0xF800; an 8-bit mask takes the value unchanged.
    const DWORD scaled = bits >= 8 ? static_cast<DWORD>(value) << (bits - 8) : static_cast<DWORD>(value) >> (8 - bits);
    return (scaled << shift) & mask;
}

} // namespace

const DDPIXELFORMAT* GetOffscreenPixelFormat()
{
    return sHasOffscreenFormat ? &sOffscreenFormat : nullptr;
}

void ChooseOffscreenPixelFormat(IDirectDrawSurface4* primary)
{
    // A failed read counts as not 16-bit, so such a display still gets RGB 5-6-5 surfaces.
    sHasOffscreenFormat = PixelFormatOf(primary).dwRGBBitCount != 16;
    sOffscreenFormat = Rgb565();
}

void ClearOffscreenPixelFormat()
{
    sHasOffscreenFormat = false;
}

void ApplyOffscreenPixelFormat(DDSURFACEDESC2& description)
{
    if (!sHasOffscreenFormat)
        return;
    description.dwFlags |= DDSD_PIXELFORMAT;
    description.ddpfPixelFormat = sOffscreenFormat;
}

void DiscoverPixelFormat()
{
    DDSURFACEDESC2 description = {};
    description.dwSize = sizeof description;
    description.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
    description.dwWidth = kProbeSide;
    description.dwHeight = kProbeSide;
    description.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN;
    ApplyOffscreenPixelFormat(description);
    IDirectDrawSurface4* probe = nullptr;
    HRESULT result = gDirectDraw->CreateSurface(&description, &probe, nullptr);
    ThrowIfFailed(result, "Platform CreateSurface: %s");
    DDPIXELFORMAT format = {};
    format.dwSize = sizeof format;
    result = probe->GetPixelFormat(&format);
    // Released before the result is checked so that a throw does not leak the probe.
    probe->Release();
    ThrowIfFailed(result, "Platform GetPixelFormat: %s");
    // A palette display of 8 bits or fewer has no channel masks, so the current settings are kept.
    if (format.dwRGBBitCount <= 8)
        return;
    SetPixelMasks(format.dwRBitMask, format.dwGBitMask, format.dwBBitMask);
    SetPackedShifts(24, 8, 16, 0);
}

DWORD PixelForSurface(IDirectDrawSurface4* surface, int red, int green, int blue)
{
    const DDPIXELFORMAT format = PixelFormatOf(surface);
    return ScaleChannel(red, format.dwRBitMask) | ScaleChannel(green, format.dwGBitMask) |
           ScaleChannel(blue, format.dwBBitMask);
}
