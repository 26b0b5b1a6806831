// drawplex's own start-up and shutdown steps, after and before the steps that
// every driver shares: result-code names, DirectDraw, Direct3D with its
// device lists, the grey palette and the driver's creators.
#include "drivers/ddraw/QVD3DDevice.h"
#include "drivers/ddraw/QVD3DRasterizer.h"
#include "drivers/ddraw/QVDirectDrawBuffer.h"
#include "drivers/ddraw/QVDirectDrawDriver.h"
#include "drivers/ddraw/QVDirectDrawWindow.h"
#include "drivers/ddraw/QVMSWinFont.h"
#include "drivers/ddraw/QVResultCodeNames.h"
#include "drivers/ddraw/QVThrowIfFailed.h"
#include "platform/QVParamException.h"
#include "platform/core/QVDriverState.h"
#include "platform/win32/QVDriverWin32.h"
#include "platform/win32/QVPlatformFactory.h"
#include "platform/win32/QVReleaseInterface.h"

// These globals are set by InitializeDriver and released by ShutdownDriver.
IDirectDraw4* gDirectDraw = nullptr;
IDirect3D3* gDirect3D = nullptr;
IDirectDrawPalette* gPalette = nullptr;
// Both lists are filled by EnumDevicesCallback while Direct3D enumerates its devices.
std::vector<D3DDeviceInfo> gHardwareDevices;
std::vector<D3DDeviceInfo> gSoftwareDevices;

namespace {

enum { kPaletteEntries = 256 };

// The first interface DirectDraw gave; released at shutdown with the rest.
IDirectDraw* sFirstDirectDraw = nullptr;

D3DDeviceInfo MakeDeviceInfo(const GUID& identifier, const D3DDEVICEDESC& hardware, const D3DDEVICEDESC& software,
                             const char* name, const char* description)
{
    D3DDeviceInfo info;
    // A null name or description is stored as an empty string.
    info.name = name ? name : "";
    info.description = description ? description : "";
    info.identifier = identifier;
    info.hardwareDescription = hardware;
    info.softwareDescription = software;
    return info;
}

HRESULT CALLBACK EnumDevicesCallback(GUID* identifier, char* description, char* name, D3DDEVICEDESC* hardware,
                                     D3DDEVICEDESC* software, void*)
{
    // A nonzero colour model in the hardware description puts the device in the hardware list; all
    // others go to the software list. D3DENUMRET_OK keeps the enumeration going.
    if (hardware->dcmColorModel != 0) {
        AddHardwareDevice(*identifier, *hardware, *software, name, description);
        DriverTrace("Found 3d hardware: %s", description);
    } else {
        AddSoftwareDevice(*identifier, *hardware, *software, name, description);
        DriverTrace("Found 3d software: %s", description);
    }
    return D3DENUMRET_OK;
}

void CreateDirectDraw()
{
    // A null GUID asks for the default display driver. The first interface is kept only so that it
    // can be released at shutdown.
    ThrowIfFailed(DirectDrawCreate(nullptr, &sFirstDirectDraw, nullptr), "Failed to create Direct Draw object");
    ThrowIfFailed(sFirstDirectDraw->QueryInterface(IID_IDirectDraw4, reinterpret_cast<void**>(&gDirectDraw)),
                  "Failed to create Direct Draw2 object");
}

// Without Direct3D only the software rasterizer can run; that is not a
// failure at start-up.
void CreateDirect3D()
{
    // If the query fails, gDirect3D is null and both device lists stay empty.
    if (FAILED(gDirectDraw->QueryInterface(IID_IDirect3D3, reinterpret_cast<void**>(&gDirect3D)))) {
        gDirect3D = nullptr;
        return;
    }
    // The result of the enumeration is not checked.
    gDirect3D->EnumDevices(EnumDevicesCallback, nullptr);
}

void CreateGreyPalette()
{
    PALETTEENTRY entries[kPaletteEntries];
    for (int i = 0; i < kPaletteEntries; ++i) {
        // Entry i gets red, green and blue all equal to i, so the palette runs from black at 0 to
        // white at 255.
        entries[i].peRed = static_cast<BYTE>(i);
        entries[i].peGreen = static_cast<BYTE>(i);
        entries[i].peBlue = static_cast<BYTE>(i);
        entries[i].peFlags = 0;
    }
    // The normal cooperative level on the desktop window is set before the palette is created.
    ThrowIfFailed(gDirectDraw->SetCooperativeLevel(GetDesktopWindow(), DDSCL_NORMAL),
                  "Failed to set cooperative level");
    // DDPCAPS_ALLOW256 lets all 256 entries, including 0 and 255, be set.
    const HRESULT result = gDirectDraw->CreatePalette(DDPCAPS_8BIT | DDPCAPS_ALLOW256, entries, &gPalette, nullptr);
    ThrowIfFailed(result, "Platform CreatePalette: %s");
}

} // namespace

void AddHardwareDevice(const GUID& identifier, const D3DDEVICEDESC& hardware, const D3DDEVICEDESC& software,
                       const char* name, const char* description)
{
    gHardwareDevices.push_back(MakeDeviceInfo(identifier, hardware, software, name, description));
}

void AddSoftwareDevice(const GUID& identifier, const D3DDEVICEDESC& hardware, const D3DDEVICEDESC& software,
                       const char* name, const char* description)
{
    gSoftwareDevices.push_back(MakeDeviceInfo(identifier, hardware, software, name, description));
}

void InitializeDriver(cQVPlatformFactory& factory)
{
    FillResultCodeNames();
    // DirectDraw must exist before CreateDirect3D and CreateGreyPalette, because both use
    // gDirectDraw.
    CreateDirectDraw();
    CreateDirect3D();
    CreateGreyPalette();
    // A surface creator that is already set is kept; the window and font creators are always
    // replaced.
    if (!factory.HasSurfaceCreator())
        factory.SetSurfaceCreator(new cQVConcreteFactoryT<cIQVGraphicSurface, cQVDirectDrawBuffer>);
    factory.SetWindowCreator(new cQVConcreteFactoryT<cIQVPlatformWindow, cQVDirectDrawWindow>);
    factory.SetFontCreator(new cQVConcreteFactoryT<cIQVFont, cQVMSWinFont>);
}

void ShutdownDriver()
{
    // Release order: the palette and the rasterizer device first, then Direct3D, then the
    // IDirectDraw4, and last the first DirectDraw interface.
    ReleaseInterface(gPalette);
    ReleaseD3DRasterizerDevice();
    ReleaseInterface(gDirect3D);
    ReleaseInterface(gDirectDraw);
    ReleaseInterface(sFirstDirectDraw);
    ReleaseDirectInputMouse();
    // The lists are cleared because enumeration only appends to them; without this, a later
    // InitializeDriver would add every device a second time.
    gHardwareDevices.clear();
    gSoftwareDevices.clear();
}

// drawplex keeps no log: every trace text is discarded.
void DriverTrace(const char*, ...)
{
}
