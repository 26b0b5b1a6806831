#pragma once
// A render target drawn on a DirectDraw back buffer: the Direct3D device is
// made on that surface.
#include "platform/win32/QVWindows.h"

#include <ddraw.h>

class cIQVBackBufferTarget
{
public:
    virtual IDirectDrawSurface4* GetBackBuffer() const = 0;

protected:
    ~cIQVBackBufferTarget() {}
};
