/*
 * Wraps a DirectDraw offscreen surface in system memory as a graphic surface. SetDimensions
 * releases any surface, lets the base record the new size and makes a new one, taking the pitch
 * the surface reports. Locks nest by count, and only the outermost lock and unlock reach
 * DirectDraw. RestoreSprite brings a lost surface back, making a new one when the display mode
 * changed, and is also the step LockSprite's lock runs to recover.
 */
#include "drivers/ddraw/QVDirectDrawBuffer.h"

#include "drivers/ddraw/QVPixelFormat.h"
#include "drivers/ddraw/QVResultCodeNames.h"
#include "drivers/ddraw/QVSurfaceLock.h"
#include "drivers/ddraw/QVThrowIfFailed.h"
#include "platform/QVParamException.h"
#include "platform/core/QVDisplayFormat.h"
#include "platform/win32/QVReleaseInterface.h"

namespace {

int BytesPerPixel()
{
    // Depths other than 8, 16 and 32 fall back to one byte; the value only seeds the pitch before
    // the surface reports its own.
    switch (GetBitsPerPixel()) {
    case 8: return 1;
    case 16: return 2;
    case 32: return 4;
    }
    return 1;
}

} // namespace

cQVDirectDrawBuffer::~cQVDirectDrawBuffer()
{
    // An open lock is undone once, however deep the nesting, before the surface is released.
    if (m_lockCount > 0)
        UnlockSurface(m_surface);
    ReleaseInterface(m_surface);
}

// The transparent pixel value is always 0: the program keys on black.
DDSURFACEDESC2 cQVDirectDrawBuffer::Description() const
{
    DDSURFACEDESC2 description = {};
    description.dwSize = sizeof description;
    // The source colour key is only requested for a keyed buffer.
    description.dwFlags = DDSD_CAPS | DDSD_HEIGHT | DDSD_WIDTH | (m_hasColorKey ? DDSD_CKSRCBLT : 0);
    description.dwWidth = m_width;
    description.dwHeight = m_height;
    description.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN | DDSCAPS_SYSTEMMEMORY;
    description.ddckCKSrcBlt.dwColorSpaceLowValue = 0;
    description.ddckCKSrcBlt.dwColorSpaceHighValue = 0;
    ApplyOffscreenPixelFormat(description);
    return description;
}

void cQVDirectDrawBuffer::CreateSurface(const char* failure)
{
    DDSURFACEDESC2 description = Description();
    const HRESULT result = gDirectDraw->CreateSurface(&description, &m_surface, nullptr);
    if (FAILED(result)) {
        // Cleared so that the destructor and LockSprite see no surface after a failed creation.
        m_surface = nullptr;
        throw cQVParamException(failure, ResultCodeName(result));
    }
    LearnPitch();
}

void cQVDirectDrawBuffer::LearnPitch()
{
    // A 320-pixel row at 16 bits starts at 640 bytes, and is replaced by lPitch when the surface
    // reports one.
    m_pitch = m_width * BytesPerPixel();
    DDSURFACEDESC2 description = {};
    description.dwSize = sizeof description;
    if (SUCCEEDED(m_surface->GetSurfaceDesc(&description)) && (description.dwFlags & DDSD_PITCH))
        m_pitch = description.lPitch;
}

void cQVDirectDrawBuffer::SetDimensions(int width, int height, bool keyed)
{
    // An open lock is dropped and the count reset before the surface it belongs to goes.
    if (m_lockCount > 0 && m_surface)
        UnlockSurface(m_surface);
    m_lockCount = 0;
    m_lockedPixels = nullptr;
    ReleaseInterface(m_surface);
    cQVGraphicSurface::SetDimensions(width, height, keyed);
    CreateSurface("SetDimensions: %s");
}

HRESULT cQVDirectDrawBuffer::LockWhole(DDSURFACEDESC2& locked)
{
    return LockRetrying(m_surface, locked, DDLOCK_WAIT, [this] { RestoreSprite(); });
}

void* cQVDirectDrawBuffer::LockSprite()
{
    // Nested locks return the same pointer without touching DirectDraw.
    if (m_lockCount > 0) {
        ++m_lockCount;
        return m_lockedPixels;
    }
    // Before the first SetDimensions there is nothing to lock.
    if (!m_surface)
        return nullptr;
    DDSURFACEDESC2 locked;
    const HRESULT result = LockWhole(locked);
    ThrowIfFailed(result, "Sprite restore lock %s");
    m_lockedPixels = locked.lpSurface;
    m_lockCount = 1;
    return m_lockedPixels;
}

void cQVDirectDrawBuffer::UnlockSprite()
{
    // An unlock without a lock is ignored.
    if (m_lockCount == 0)
        return;
    if (--m_lockCount == 0)
        UnlockSurface(m_surface);
}

void cQVDirectDrawBuffer::RestoreSprite()
{
    if (!m_surface)
        return;
    // After a mode change the old surface cannot be restored, so a new one is made, with the
    // current format applied by Description.
    if (m_surface->Restore() == DDERR_WRONGMODE) {
        ReleaseInterface(m_surface);
        CreateSurface("Sprite restore create %s");
    }
    DDSURFACEDESC2 locked;
    // The recovery step is empty here, so a failing lock does not re-enter RestoreSprite; the lock
    // and unlock throw if the surface still cannot be locked.
    HRESULT result = LockRetrying(m_surface, locked, DDLOCK_WAIT, [] {});
    ThrowIfFailed(result, "Sprite restore lock %s");
    result = UnlockSurface(m_surface);
    ThrowIfFailed(result, "Sprite restore unlock %s");
    // The palette is attached again to the restored or new surface.
    m_surface->SetPalette(gPalette);
}
