#pragma once
// Locking a DirectDraw surface: the window's back buffer, sprite buffers and
// textures all lock through these, retrying as DirectDraw asks.
#include "platform/win32/QVWindows.h"

#include <ddraw.h>

// The whole surface's Lock with the caller's description and flags, and its
// Unlock; DirectDraw's results.
HRESULT LockSurface(IDirectDrawSurface4* surface, RECT* area, DDSURFACEDESC2* description, DWORD flags);
HRESULT UnlockSurface(IDirectDrawSurface4* surface);

// Locks the whole surface; a lost surface is restored once with restore()
// and locked again, a busy one is tried a few times more. Returns the last
// result.
template <class tRestore>
HRESULT LockRetrying(IDirectDrawSurface4* surface, DDSURFACEDESC2& description, DWORD flags, tRestore restore)
{
    enum { kBusyTries = 8 };
    bool restored = false;
    HRESULT result = DD_OK;
    for (int busy = 0; busy <= kBusyTries;) {
        description = DDSURFACEDESC2();
        description.dwSize = sizeof description;
        result = LockSurface(surface, nullptr, &description, flags);
        if (result == DDERR_SURFACELOST && !restored) {
            restored = true;
            restore();
        } else if (result == DDERR_SURFACEBUSY || result == DDERR_WASSTILLDRAWING) {
            ++busy;
        } else {
            break;
        }
    }
    return result;
}
