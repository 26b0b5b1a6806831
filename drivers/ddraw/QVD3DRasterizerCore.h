#pragma once
// The machine-independent half of the Direct3D rasterizer: it keeps the
// rasterizer's state, turns blend modes into device states, converts vertices
// and draws through an abstract device, so that it runs natively against a
// recording device. cQVD3DRasterizer adds the device, the render target and
// the textures.
#include "drivers/ddraw/QVD3DColor.h"
#include "drivers/ddraw/QVD3DStateCache.h"
#include "platform/core/QVRasterizer.h"

class cQVD3DRasterizerCore : public cQVRasterizer
{
public:
    // The rasterizer's own textures. Their virtual table has a fixed order
    // (tests/drivers/ddraw/D3DRasterizerCoreTests.cpp): the surface's lock and
    // unlock come right after the texture's operations, although only the
    // driver's texture calls them, and what the rasterizer needs follows.
    class cQVDeviceTexture : public cQVTexture
    {
    public:
        // The surface's memory, locked for an upload; nested locks count.
        virtual void* LockTextureSurface() = 0;
        virtual void UnlockTextureSurface() = 0;
        // The texture interface the device binds (an IDirect3DTexture2).
        virtual void* GetDeviceTexture() = 0;
        virtual bool IsColourKeyed() = 0;
    };

    enum { kPolygonVertices = 1000 };

    cQVD3DRasterizerCore();

    void BeginScene() override;
    void EndScene() override;
    void DrawTriangle(const cQVVertex* v) override;
    void DrawPolygon(const cQVVertex* v, int count) override;
    void DrawQuad(const cQVVertex* v) override;
    void DrawSprite(const cQVVertex* v) override;
    void DrawLine(const cQVVertex* v) override;
    void SetPixel(int, int, int) override {}
    void Reserved() override {}
    void SetTexture(cIQVTexture* texture) override;
    void SetRenderState(int state, bool on) override;
    bool SetBlendMode(int sourceA, int sourceB, int alphaSource, int mode) override;
    void SetColor(u32 colour) override;

    // Draws on this device from now on (null: on none), and gives it the
    // rasterizer's stored states: render states, blend mode, colour, texture.
    void UseDevice(cIQVD3DDevice* device);

    // What reached the device since the last reset.
    const cQVD3DStateCache::sCounts& GetDeviceCounts() const { return m_device.GetCounts(); }
    void ResetDeviceCounts() { m_device.ResetCounts(); }

protected:
    // Before a texture of this rasterizer is freed: neither the current nor a
    // saved state keeps it, and the device lets go of it.
    void ForgetTexture(cQVDeviceTexture* texture);

private:
    cQVDeviceTexture* CurrentTexture() const;
    sD3DVertexStyle VertexStyle() const;
    // Brings the device to what the blend mode and texture ask for, which a
    // line or a sprite may have changed; a refused texture throws when
    // mustBind is set.
    void PrepareDraw(bool mustBind);

    cQVD3DStateCache m_device;
    float m_textureWidth = 1.0f;
    float m_textureHeight = 1.0f;
    u32 m_constantColour = 0;     // Direct3D colour order
    bool m_vertexColours = true;  // else every vertex takes the constant colour
    bool m_textured = false;      // the blend mode draws the texture
    bool m_alphaBlending = false; // what the blend mode set for alpha blending
    sD3DTLVertex m_polygon[kPolygonVertices];
};
