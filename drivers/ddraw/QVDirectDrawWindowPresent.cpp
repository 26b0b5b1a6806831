// The window's presenting (flip or blit) and the locking of its back buffer.
#include "drivers/ddraw/QVDirectDrawWindow.h"

#include "drivers/ddraw/QVResultCodeNames.h"
#include "drivers/ddraw/QVSurfaceLock.h"
#include "drivers/ddraw/QVThrowIfFailed.h"
#include "platform/QVParamException.h"
#include "platform/core/QVDisplayFormat.h"
#include "platform/core/QVDriverState.h"

namespace {

void RestoreSurface(IDirectDrawSurface4* surface)
{
    // A null surface is skipped, so restoring works with or without a depth buffer.
    if (surface)
        surface->Restore();
}

} // namespace

void cQVDirectDrawWindow::Refresh()
{
    // DrawCursor runs before the frame is presented.
    DrawCursor();
    if (m_windowed)
        PresentBlit();
    else
        PresentFlip();
}

void cQVDirectDrawWindow::RestoreDisplaySurfaces()
{
    RestoreSurface(m_primary);
    RestoreSurface(m_backBuffer);
    RestoreSurface(m_depthBuffer);
}

void cQVDirectDrawWindow::PresentFlip()
{
    // DDFLIP_WAIT waits while the flip is busy. On a failure, every display surface is restored
    // and the flip is tried once more; a second failure is traced and thrown.
    HRESULT result = m_primary->Flip(nullptr, DDFLIP_WAIT);
    if (SUCCEEDED(result))
        return;
    RestoreDisplaySurfaces();
    result = m_primary->Flip(nullptr, DDFLIP_WAIT);
    if (FAILED(result)) {
        DriverTrace("Refresh(flip) - %s", ResultCodeName(result));
        throw cQVParamException("Refresh(flip): %s", ResultCodeName(result));
    }
}

// The back buffer fills the client area, wherever the window's frame puts it.
void cQVDirectDrawWindow::PresentBlit()
{
    const DisplayRecord& display = *GetDriverDisplayRecord();
    const POINT origin = ClientOrigin();
    // Example: with the client origin at (100,50) and a display of 640x480, the destination is
    // {100,50,740,530}, the same size as the source, so nothing is stretched.
    RECT destination = {origin.x, origin.y, origin.x + display.width, origin.y + display.height};
    RECT source = {0, 0, display.width, display.height};
    DDBLTFX effects = {};
    effects.dwSize = sizeof effects;
    effects.dwROP = SRCCOPY;
    // Unlike the flip, a failed blit makes no attempt to restore the surfaces and throws at once.
    const HRESULT result = m_primary->Blt(&destination, m_backBuffer, &source, DDBLT_ROP | DDBLT_WAIT, &effects);
    if (FAILED(result)) {
        DriverTrace("Refresh(blt) - %s", ResultCodeName(result));
        throw cQVParamException("Refresh(blit): %s", ResultCodeName(result));
    }
}

POINT cQVDirectDrawWindow::ClientOrigin() const
{
    POINT origin = {0, 0};
    // Client point (0,0) becomes the client area's position on the screen, which the full-screen
    // primary uses.
    ClientToScreen(GetWindowHandle(), &origin);
    return origin;
}

void* cQVDirectDrawWindow::Lock()
{
    if (!m_backBuffer)
        return nullptr;
    DDSURFACEDESC2 description;
    // Only the primary and the back buffer are restored between retries. The pitch is stored for
    // GetLockedPitch, and Unlock must follow before the buffer is presented.
    const HRESULT result = LockRetrying(m_backBuffer, description, DDLOCK_WAIT, [this] {
        RestoreSurface(m_primary);
        RestoreSurface(m_backBuffer);
    });
    ThrowIfFailed(result, "Render target restore lock %s");
    m_lockedPitch = description.lPitch;
    return description.lpSurface;
}

void cQVDirectDrawWindow::Unlock()
{
    // Without a back buffer Unlock does nothing, which matches Lock returning null.
    if (m_backBuffer)
        UnlockSurface(m_backBuffer);
}
