/*
 * Owns the global Direct3D device and its viewport. ChooseD3DDevice fixes the device identifier
 * from the options; MakeD3DDevice creates the device on a back buffer, adds a viewport covering
 * the display, sets the initial states and records the alpha texture format; ReleaseD3DDevice
 * undoes it. The rasterizer reaches the device only through cQVDrawingDevice, which GetD3DDevice
 * hands out while a device exists. The static asserts tie the rasterizer's state numbers to the
 * DirectX headers, so its values pass through unchanged.
 */
#include "drivers/ddraw/QVD3DDevice.h"

#include "drivers/ddraw/IQVD3DDevice.h"
#include "drivers/ddraw/QVD3DDeviceChoice.h"
#include "drivers/ddraw/QVThrowIfFailed.h"
#include "platform/IQVApplication.h"
#include "platform/QVParamException.h"
#include "platform/core/QVDisplayFormat.h"
#include "platform/core/QVDriverState.h"
#include "platform/win32/QVReleaseInterface.h"

IDirect3DDevice3* gD3DDevice = nullptr;
IDirect3DViewport3* gD3DViewport = nullptr;
// Filled by the texture-format enumeration in MakeD3DDevice, so it holds a format only after a
// device has been made.
sAlphaTextureFormat gAlphaTextureFormat = {};

// The rasterizer names device states and values by Direct3D's own numbers.
constexpr bool Same(long ours, long direct3d)
{
    return ours == direct3d;
}

static_assert(Same(kD3DTexturePerspective, D3DRENDERSTATE_TEXTUREPERSPECTIVE), "");
static_assert(Same(kD3DZEnable, D3DRENDERSTATE_ZENABLE), "");
static_assert(Same(kD3DShadeMode, D3DRENDERSTATE_SHADEMODE), "");
static_assert(Same(kD3DZWriteEnable, D3DRENDERSTATE_ZWRITEENABLE), "");
static_assert(Same(kD3DSrcBlend, D3DRENDERSTATE_SRCBLEND), "");
static_assert(Same(kD3DDestBlend, D3DRENDERSTATE_DESTBLEND), "");
static_assert(Same(kD3DTextureMapBlend, D3DRENDERSTATE_TEXTUREMAPBLEND), "");
static_assert(Same(kD3DCullMode, D3DRENDERSTATE_CULLMODE), "");
static_assert(Same(kD3DAlphaBlendEnable, D3DRENDERSTATE_ALPHABLENDENABLE), "");
static_assert(Same(kD3DColorKeyEnable, D3DRENDERSTATE_COLORKEYENABLE), "");
static_assert(Same(kD3DStageColorOp, D3DTSS_COLOROP), "");
static_assert(Same(kD3DStageMagFilter, D3DTSS_MAGFILTER), "");
static_assert(Same(kD3DStageMinFilter, D3DTSS_MINFILTER), "");
static_assert(Same(kD3DTrue, TRUE) && Same(kD3DFalse, FALSE), "");
static_assert(Same(kD3DShadeFlat, D3DSHADE_FLAT) && Same(kD3DShadeGouraud, D3DSHADE_GOURAUD), "");
static_assert(Same(kD3DBlendSrcAlpha, D3DBLEND_SRCALPHA) && Same(kD3DBlendInvSrcAlpha, D3DBLEND_INVSRCALPHA), "");
static_assert(Same(kD3DTextureBlendDecal, D3DTBLEND_DECAL) && Same(kD3DTextureBlendAdd, D3DTBLEND_ADD), "");
static_assert(Same(kD3DTextureBlendModulate, D3DTBLEND_MODULATE), "");
static_assert(Same(kD3DTextureBlendModulateAlpha, D3DTBLEND_MODULATEALPHA), "");
static_assert(Same(kD3DCullNone, D3DCULL_NONE) && Same(kD3DOpSelectArg1, D3DTOP_SELECTARG1), "");
static_assert(Same(kD3DFilterPoint, D3DTFG_POINT) && Same(kD3DFilterPoint, D3DTFN_POINT), "");
static_assert(Same(kD3DFilterLinear, D3DTFG_LINEAR) && Same(kD3DFilterLinear, D3DTFN_LINEAR), "");
static_assert(Same(kD3DLineList, D3DPT_LINELIST) && Same(kD3DTriangleList, D3DPT_TRIANGLELIST), "");
static_assert(Same(kD3DTriangleFan, D3DPT_TRIANGLEFAN), "");
static_assert(sizeof(sD3DTLVertex) == sizeof(D3DTLVERTEX), "");

namespace {

int CountBits(DWORD mask)
{
    int bits = 0;
    // Each pass clears the lowest set bit: 0xF000 takes four passes and gives 4.
    for (; mask; mask &= mask - 1)
        ++bits;
    return bits;
}

int LowestSetBit(DWORD mask)
{
    // A mask with no bit set gives -1; 0xF000 gives 12.
    if (!mask)
        return -1;
    int bit = 0;
    while (!(mask & 1u)) {
        mask >>= 1;
        ++bit;
    }
    return bit;
}

// The rasterizer's view of the device: stage 0, transformed-and-lit vertices.
class cQVDrawingDevice : public cIQVD3DDevice
{
public:
    int SetRenderState(int state, u32 value) override
    {
        // Every call goes to the global device, so these work only while it exists; GetD3DDevice
        // hands this object out only then.
        return gD3DDevice->SetRenderState(static_cast<D3DRENDERSTATETYPE>(state), value);
    }
    int SetStageState(int state, u32 value) override
    {
        return gD3DDevice->SetTextureStageState(0, static_cast<D3DTEXTURESTAGESTATETYPE>(state), value);
    }
    int SetTexture(void* texture) override
    {
        return gD3DDevice->SetTexture(0, static_cast<IDirect3DTexture2*>(texture));
    }
    int BeginScene() override { return gD3DDevice->BeginScene(); }
    int EndScene() override { return gD3DDevice->EndScene(); }
    int DrawPrimitive(int primitive, const sD3DTLVertex* vertices, int count) override
    {
        // The API takes a non-const vertex pointer. D3DFVF_TLVERTEX matches sD3DTLVertex, and the
        // flags wait for the device and skip lighting.
        return gD3DDevice->DrawPrimitive(static_cast<D3DPRIMITIVETYPE>(primitive), D3DFVF_TLVERTEX,
                                         const_cast<sD3DTLVertex*>(vertices), count, D3DDP_WAIT | D3DDP_DONOTLIGHT);
    }
};

cQVDrawingDevice sDrawingDevice;
// Only ChooseD3DDevice writes it; an unchosen kind leaves the last choice in place.
GUID sChosenDevice = {};
// Set by the first successful CreateDevice and never cleared.
bool sDeviceExisted = false;

HRESULT CALLBACK EnumZBufferFormatsCallback(DDPIXELFORMAT* format, void* context)
{
    // Only formats whose flags are exactly DDPF_ZBUFFER qualify, so any format with a further flag
    // is passed over; the first match is copied and enumeration stops.
    if (format->dwFlags != DDPF_ZBUFFER)
        return D3DENUMRET_OK;
    *static_cast<DDPIXELFORMAT*>(context) = *format;
    return D3DENUMRET_CANCEL;
}

HRESULT CALLBACK EnumTextureFormatsCallback(DDPIXELFORMAT* format, void*)
{
    // Only RGB layouts with alpha: texture uploads convert into any of them.
    const DWORD wanted = DDPF_RGB | DDPF_ALPHAPIXELS;
    if ((format->dwFlags & wanted) == wanted) {
        const int bits = CountBits(format->dwRGBAlphaBitMask);
        // Only strictly more alpha bits wins, so among equal counts the first one offered stays.
        // The global is never reset, so a later device cannot lower it.
        if (bits > gAlphaTextureFormat.bits) {
            gAlphaTextureFormat.format = *format;
            gAlphaTextureFormat.bits = bits;
            gAlphaTextureFormat.lowestBit = LowestSetBit(format->dwRGBAlphaBitMask);
        }
    }
    return D3DENUMRET_OK;
}

void MakeViewport()
{
    ThrowIfFailed(gDirect3D->CreateViewport(&gD3DViewport, nullptr), "MakeD3DDevice CreateViewport %s");
    // The viewport is added to the device, made current, then sized to the whole display from the
    // driver's display record; only its creation and sizing throw on failure.
    gD3DDevice->AddViewport(gD3DViewport);
    gD3DDevice->SetCurrentViewport(gD3DViewport);
    const DisplayRecord& display = *GetDriverDisplayRecord();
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
    ThrowIfFailed(gD3DViewport->SetViewport2(&viewport), "MakeD3DDevice SetViewport %s");
}

void SetInitialStates()
{
    // Only these four states throw on failure; the filter and depth states after them are set
    // without checking their results.
    ThrowIfFailed(gD3DDevice->SetRenderState(D3DRENDERSTATE_CULLMODE, D3DCULL_NONE),
                  "MakeD3DDevice SetRenderState CULLMODE %s");
    ThrowIfFailed(gD3DDevice->SetRenderState(D3DRENDERSTATE_SHADEMODE, D3DSHADE_GOURAUD),
                  "MakeD3DDevice SetRenderState SHADEMODE %s");
    ThrowIfFailed(gD3DDevice->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1),
                  "MakeD3DDevice SetTextureStageState COLOROP%s");
    ThrowIfFailed(gD3DDevice->SetRenderState(D3DRENDERSTATE_TEXTUREPERSPECTIVE, TRUE),
                  "MakeD3DDevice SetRenderState TEXTURE PERSPECTIVE %s");
    gD3DDevice->SetTextureStageState(0, D3DTSS_MAGFILTER, D3DTFG_LINEAR);
    gD3DDevice->SetTextureStageState(0, D3DTSS_MINFILTER, D3DTFN_LINEAR);
    gD3DDevice->SetRenderState(D3DRENDERSTATE_ZENABLE, TRUE);
    gD3DDevice->SetRenderState(D3DRENDERSTATE_ZWRITEENABLE, TRUE);
}

} // namespace

void ChooseD3DDevice()
{
    // An 8-bit display, the software option or no match leave sChosenDevice as it was.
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
    // Cleared first, so dwFlags equals DDPF_ZBUFFER afterwards only when the callback copied a
    // match.
    format = DDPIXELFORMAT();
    gDirect3D->EnumZBufferFormats(sChosenDevice, EnumZBufferFormatsCallback, &format);
    return format.dwFlags == DDPF_ZBUFFER;
}

void MakeD3DDevice(IDirectDrawSurface4* backBuffer)
{
    if (!gDirect3D)
        return;
    // Any former device and viewport are released first, so a new set-up never holds two.
    ReleaseD3DDevice();
    IDirect3DDevice3* device = nullptr;
    ThrowIfFailed(gDirect3D->CreateDevice(sChosenDevice, backBuffer, &device, nullptr),
                  "MakeD3DDevice CreateDevice %s");
    gD3DDevice = device;
    // Recorded before the viewport and states are made, so a device counts as having existed even
    // if a later step throws.
    sDeviceExisted = true;
    MakeViewport();
    SetInitialStates();
    // Texture formats belong to the created device, so the Alpha texture format can be looked up
    // only now.
    gD3DDevice->EnumTextureFormats(EnumTextureFormatsCallback, nullptr);
}

void ReleaseD3DDevice()
{
    // The viewport is removed from the device before either is released.
    if (gD3DViewport && gD3DDevice)
        gD3DDevice->DeleteViewport(gD3DViewport);
    ReleaseInterface(gD3DViewport);
    ReleaseInterface(gD3DDevice);
}

bool HasD3DDeviceExisted()
{
    return sDeviceExisted;
}

cIQVD3DDevice* GetD3DDevice()
{
    // While no device exists the rasterizer gets null rather than the wrapper.
    return gD3DDevice ? &sDrawingDevice : nullptr;
}
