#pragma once
// How drawplex learns the display's pixel layout, and the format its own
// offscreen surfaces are made in.
#include "platform/win32/QVWindows.h"

#include <ddraw.h>

// The format every offscreen surface of the driver is made in: null while
// the display itself is 16 bits deep (surfaces then take the display's own
// format), otherwise RGB 5-6-5, so that the 16-bit images the program makes
// mean the same on any desktop. A windowed set-up chooses it from the primary
// surface; a full-screen set-up, which sets a 16-bit mode, clears it.
const DDPIXELFORMAT* GetOffscreenPixelFormat();
void ChooseOffscreenPixelFormat(IDirectDrawSurface4* primary);
void ClearOffscreenPixelFormat();
// Adds the offscreen format, when there is one, to a surface description.
void ApplyOffscreenPixelFormat(DDSURFACEDESC2& description);

// Learns the display's pixel layout from a small offscreen surface; throws
// cQVParamException on failure.
void DiscoverPixelFormat();

// A display pixel of the surface's own format from 8-bit channels.
DWORD PixelForSurface(IDirectDrawSurface4* surface, int red, int green, int blue);
