#pragma once
// What the Direct3D rasterizer asks of its 3-D device. The driver implements
// it over IDirect3DDevice3; native tests record the calls. States and values
// are Direct3D's own numbers; the driver checks each against the DirectX
// headers, so they are passed to the device unchanged.
#include "drivers/ddraw/QVD3DColor.h"
#include "platform/QVTypes.h"

enum eD3DRenderStateId
{
    kD3DTexturePerspective = 4,
    kD3DZEnable = 7,
    kD3DShadeMode = 9,
    kD3DZWriteEnable = 14,
    kD3DSrcBlend = 19,
    kD3DDestBlend = 20,
    kD3DTextureMapBlend = 21,
    kD3DCullMode = 22,
    kD3DAlphaBlendEnable = 27,
    kD3DColorKeyEnable = 41
};

// States of texture stage 0.
enum eD3DStageStateId
{
    kD3DStageColorOp = 1,
    kD3DStageMagFilter = 16,
    kD3DStageMinFilter = 17
};

enum eD3DStateValue
{
    kD3DFalse = 0,
    kD3DTrue = 1,
    kD3DShadeFlat = 1,
    kD3DShadeGouraud = 2,
    kD3DBlendSrcAlpha = 5,
    kD3DBlendInvSrcAlpha = 6,
    kD3DTextureBlendDecal = 1,
    kD3DTextureBlendModulate = 2,
    kD3DTextureBlendModulateAlpha = 4,
    kD3DTextureBlendAdd = 8,
    kD3DCullNone = 1,
    kD3DOpSelectArg1 = 2,
    kD3DFilterPoint = 1,  // the magnification and minification values agree
    kD3DFilterLinear = 2
};

enum eD3DPrimitive
{
    kD3DLineList = 2,
    kD3DTriangleList = 4,
    kD3DTriangleFan = 6
};

class cIQVD3DDevice
{
public:
    virtual ~cIQVD3DDevice() {}
    // Each returns the device's result code, 0 for success.
    virtual int SetRenderState(int state, u32 value) = 0;
    virtual int SetStageState(int state, u32 value) = 0;
    // The texture of stage 0 (an IDirect3DTexture2), null for none.
    virtual int SetTexture(void* texture) = 0;
    virtual int BeginScene() = 0;
    virtual int EndScene() = 0;
    virtual int DrawPrimitive(int primitive, const sD3DTLVertex* vertices, int count) = 0;
};
