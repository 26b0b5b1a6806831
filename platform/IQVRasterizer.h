#pragma once
// The 3-D rasterizer of a driver and its textures. Vertices are screen-space:
// x, y in pixels, z the depth, w the clip-space w, u, v in texels of the
// current texture, colour packed in the driver's layout. Arrays are lent for
// the call only.
//
// Binary contract: the order of the virtual operations is the virtual-table
// layout the program and every driver share (tests/platform/ContractSlotTests.cpp);
// the Reserved slots have no caller and hold their places for the slots after them.
#include "platform/QVTypes.h"
#include "platform/QVVertex.h"

class cIQVRenderTarget;

enum eRenderState
{
    kRenderCull = 0,       // skip back-facing triangles
    kRenderFog = 1,
    kRenderDepthTest = 2,
    kRenderDepthWrite = 3,
    kRenderBilinear = 4,
    kRenderStateCount = 16
};

enum eColorSource
{
    kSourceTexture = 0,
    kSourceConstant = 1,
    kSourceVertex = 2
};

enum eBlendMode
{
    kBlendSourceA = 0,
    kBlendSourceB = 1,
    kBlendAdd = 2,
    kBlendSubtract = 3,
    kBlendModulate = 4,
    kBlendAlphaBlend = 5
};

enum eTextureFormat
{
    kTextureColour = 0,
    kTextureAlpha = 2
};

class cIQVRasterizer
{
public:
    class cIQVTexture
    {
    public:
        virtual ~cIQVTexture() {}
        // The texel block to write, rows of GetPitch bytes.
        virtual void* Lock() = 0;
        // The written texels take effect.
        virtual void Unlock() = 0;
        virtual void SetColorKey(bool on, u32 colour) = 0;
        virtual int GetWidth() = 0;
        virtual int GetHeight() = 0;
        virtual int GetPitch() = 0;
        virtual int GetFormat() = 0;
    };

    virtual ~cIQVRasterizer() {}
    virtual void BeginScene() = 0;
    virtual void EndScene() = 0;
    virtual void DrawTriangle(const cQVVertex* v) = 0;       // 3 vertices
    virtual void DrawPolygon(const cQVVertex* v, int count) = 0; // a fan
    virtual void DrawQuad(const cQVVertex* v) = 0;           // 4 vertices: (0,1,2), (1,2,3)
    virtual void DrawSprite(const cQVVertex* v) = 0;         // 2 corners
    virtual void DrawLine(const cQVVertex* v) = 0;           // 2 ends
    virtual void SetPixel(int x, int y, int value) = 0;
    virtual void SetRenderTarget(cIQVRenderTarget* target) = 0;
    virtual void Reserved() = 0;
    virtual void SetTexture(cIQVTexture* texture) = 0;
    virtual cIQVTexture* CreateTextureFromFile(const char* bmpName, int format) = 0;
    virtual cIQVTexture* CreateTexture(int width, int height, int format) = 0;
    virtual void DestroyTexture(cIQVTexture* texture) = 0;
    virtual void SetRenderState(int state, bool on) = 0;
    virtual bool GetRenderState(int state) = 0;
    virtual bool SetBlendMode(int sourceA, int sourceB, int alphaSource, int mode) = 0;
    virtual void SetColor(u32 colour) = 0;
    virtual void PushState() = 0;
    virtual void PopState() = 0;
};
