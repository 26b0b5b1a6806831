#pragma once
// Driver-wide DirectX values of drawplex: the DirectDraw and Direct3D objects,
// the 3-D devices Direct3D offers and the grey 8-bit palette.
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
