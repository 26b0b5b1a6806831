#include "drivers/ddraw/QVD3DDevice.h"

#include "drivers/ddraw/QVD3DDeviceChoice.h"
#include "drivers/ddraw/QVDirectDrawWindow.h"
#include "drivers/ddraw/QVResultCodeNames.h"
#include "framework/app/IQVApplication.h"
#include "framework/app/QVParamException.h"
#include "platform/core/QVDisplayFormat.h"
#include "platform/core/QVDriverState.h"

IDirect3DDevice3* gD3DDevice = nullptr;
IDirect3DViewport3* gD3DViewport = nullptr;
sAlphaTextureFormat gAlphaTextureFormat = {};

namespace {

GUID sChosenDevice = {};
bool sDeviceExisted = false;

HRESULT CALLBACK EnumZBufferFormatsCallback(DDPIXELFORMAT* format, void* context)
{
    if (format->dwFlags != DDPF_ZBUFFER)
        return D3DENUMRET_OK;
    *static_cast<DDPIXELFORMAT*>(context) = *format;
    return D3DENUMRET_CANCEL;
}

HRESULT CALLBACK EnumTextureFormatsCallback(DDPIXELFORMAT* format, void*)
{
    if (format->dwFlags & DDPF_ALPHAPIXELS) {
        const int bits = CountBits(format->dwRGBAlphaBitMask);
        if (bits > gAlphaTextureFormat.bits) {
            gAlphaTextureFormat.format = *format;
            gAlphaTextureFormat.bits = bits;
            gAlphaTextureFormat.lowestBit = LowestSetBit(format->dwRGBAlphaBitMask);
        }
    }
    return D3DENUMRET_OK;
}

void Check(HRESULT result, const char* message)
{
    if (FAILED(result))
        throw cQVParamException(message, ResultCodeName(result));
}

void MakeViewport()
{
    Check(gDirect3D->CreateViewport(&gD3DViewport, nullptr), "MakeD3DDevice CreateViewport %s");
    gD3DDevice->AddViewport(gD3DViewport);
    gD3DDevice->SetCurrentViewport(gD3DViewport);
    const DisplayRecord& display = *GetDisplayRecord();
    D3DVIEWPORT2 viewport = {};
    viewport.dwSize = sizeof viewport;
    viewport.dwX = 0;
    viewport.dwY = 0;
    viewport.dwWidth = display.width;
    viewport.dwHeight = display.height;
    viewport.dvClipX = 0.0f;
    viewport.dvClipY = 0.0f;
    viewport.dvClipWidth = static_cast<float>(display.width);
    viewport.dvClipHeight = static_cast<float>(display.height);
    viewport.dvMinZ = 0.0f;
    viewport.dvMaxZ = 1.0f;
    Check(gD3DViewport->SetViewport2(&viewport), "MakeD3DDevice SetViewport %s");
}

void SetInitialStates()
{
    Check(gD3DDevice->SetRenderState(D3DRENDERSTATE_CULLMODE, D3DCULL_NONE),
          "MakeD3DDevice SetRenderState CULLMODE %s");
    Check(gD3DDevice->SetRenderState(D3DRENDERSTATE_SHADEMODE, D3DSHADE_GOURAUD),
          "MakeD3DDevice SetRenderState SHADEMODE %s");
    Check(gD3DDevice->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1),
          "MakeD3DDevice SetTextureStageState COLOROP%s");
    Check(gD3DDevice->SetRenderState(D3DRENDERSTATE_TEXTUREPERSPECTIVE, TRUE),
          "MakeD3DDevice SetRenderState TEXTURE PERSPECTIVE %s");
    gD3DDevice->SetTextureStageState(0, D3DTSS_MAGFILTER, D3DTFG_LINEAR);
    gD3DDevice->SetTextureStageState(0, D3DTSS_MINFILTER, D3DTFN_LINEAR);
    gD3DDevice->SetRenderState(D3DRENDERSTATE_ZENABLE, TRUE);
    gD3DDevice->SetRenderState(D3DRENDERSTATE_ZWRITEENABLE, TRUE);
}

} // namespace

int CountBits(DWORD mask)
{
    int bits = 0;
    for (; mask; mask &= mask - 1)
        ++bits;
    return bits;
}

int LowestSetBit(DWORD mask)
{
    if (!mask)
        return -1;
    int bit = 0;
    while (!(mask & 1u)) {
        mask >>= 1;
        ++bit;
    }
    return bit;
}

void ChooseD3DDevice()
{
    switch (ChooseD3DDeviceKind(*gDriverApplication, GetBitsPerPixel(), !gHardwareDevices.empty())) {
    case kD3DDeviceHal: sChosenDevice = IID_IDirect3DHALDevice; break;
    case kD3DDeviceMmx: sChosenDevice = IID_IDirect3DMMXDevice; break;
    case kD3DDeviceRamp: sChosenDevice = IID_IDirect3DRampDevice; break;
    case kD3DDeviceRgb: sChosenDevice = IID_IDirect3DRGBDevice; break;
    case kD3DDeviceUnchosen: break;
    }
}

bool HasChosenD3DDevice()
{
    static const GUID kNone = {};
    return !IsEqualGUID(sChosenDevice, kNone);
}

bool IsHardwareD3DDeviceChosen()
{
    return IsEqualGUID(sChosenDevice, IID_IDirect3DHALDevice);
}

bool FindZBufferFormat(DDPIXELFORMAT& format)
{
    if (!gDirect3D || !HasChosenD3DDevice())
        return false;
    format = DDPIXELFORMAT();
    gDirect3D->EnumZBufferFormats(sChosenDevice, EnumZBufferFormatsCallback, &format);
    return format.dwFlags == DDPF_ZBUFFER;
}

void MakeD3DDevice(cQVDirectDrawWindow* window)
{
    if (!window || !gDirect3D)
        return;
    Check(gDirect3D->CreateDevice(sChosenDevice, window->GetBackBuffer(), &gD3DDevice, nullptr),
          "MakeD3DDevice CreateDevice %s");
    sDeviceExisted = true;
    MakeViewport();
    SetInitialStates();
    gD3DDevice->EnumTextureFormats(EnumTextureFormatsCallback, nullptr);
}

void ReleaseD3DDevice()
{
    if (gD3DViewport) {
        if (gD3DDevice)
            gD3DDevice->DeleteViewport(gD3DViewport);
        gD3DViewport->Release();
        gD3DViewport = nullptr;
    }
    if (gD3DDevice) {
        gD3DDevice->Release();
        gD3DDevice = nullptr;
    }
}

void RestoreD3D(cQVDirectDrawWindow* window)
{
    if (sDeviceExisted)
        MakeD3DDevice(window);
}
