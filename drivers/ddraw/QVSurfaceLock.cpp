/*
 * Thin wrappers that hand DirectDraw's Lock and Unlock results unchanged to LockRetrying's
 * callers.
 */
#include "drivers/ddraw/QVSurfaceLock.h"

HRESULT LockSurface(IDirectDrawSurface4* surface, RECT* area, DDSURFACEDESC2* description, DWORD flags)
{
    return surface->Lock(area, description, flags, nullptr);
}

HRESULT UnlockSurface(IDirectDrawSurface4* surface)
{
    return surface->Unlock(nullptr);
}
