#pragma once
// Driver-wide DirectX values of drawplex: the DirectDraw and Direct3D objects,
// the 3-D devices Direct3D offers, the grey 8-bit palette, and the pixel
// format the driver's own offscreen surfaces take.
#include <string>
#include <vector>

#include "platform/win32/QVWindows.h"

#include <ddraw.h>
#include <d3d.h>

// One Direct3D device as enumeration reported it.
struct D3DDeviceInfo
{
    std::string name;
    std::string description;
    GUID identifier;
    D3DDEVICEDESC hardwareDescription;
    D3DDEVICEDESC softwareDescription;
};

extern IDirectDraw4* gDirectDraw;
// Null when DirectDraw offers no Direct3D; only the software rasterizer runs.
extern IDirect3D3* gDirect3D;
extern IDirectDrawPalette* gPalette;
extern std::vector<D3DDeviceInfo> gHardwareDevices;
extern std::vector<D3DDeviceInfo> gSoftwareDevices;

void AddHardwareDevice(const GUID& identifier, const D3DDEVICEDESC& hardware, const D3DDEVICEDESC& software,
                       const char* name, const char* description);
void AddSoftwareDevice(const GUID& identifier, const D3DDEVICEDESC& hardware, const D3DDEVICEDESC& software,
                       const char* name, const char* description);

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
