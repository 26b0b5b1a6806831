#pragma once
// The machine-independent Direct3D rasterizer made whole for native tests:
// textures keep their texels in plain memory and name themselves to the
// device by small numbers (16, 32, ...).
#include <vector>

#include "drivers/ddraw/QVD3DRasterizerCore.h"
#include "tests/drivers/ddraw/RecordingD3DDevice.h"

class cFakeD3DTexture : public cQVD3DRasterizerCore::cQVDeviceTexture
{
public:
    cFakeD3DTexture(int width, int height, unsigned long handle)
        : m_width(width), m_height(height), m_handle(handle), m_texels(static_cast<size_t>(width) * height * 2)
    {
    }
    void* Lock() override { return m_texels.data(); }
    void Unlock() override {}
    void SetColorKey(bool on, u32) override { m_keyed = on; }
    int GetWidth() override { return m_width; }
    int GetHeight() override { return m_height; }
    int GetPitch() override { return m_width * 2; }
    int GetFormat() override { return kTextureColour; }
    // No surface apart from the texels: the device reads them where they are.
    void* LockTextureSurface() override { return m_texels.data(); }
    void UnlockTextureSurface() override {}
    void* GetDeviceTexture() override { return DeviceHandle(m_handle); }
    bool IsColourKeyed() override { return m_keyed; }

private:
    int m_width, m_height;
    unsigned long m_handle;
    std::vector<unsigned char> m_texels;
    bool m_keyed = false;
};

class cTestD3DRasterizer : public cQVD3DRasterizerCore
{
public:
    using cQVD3DRasterizerCore::GetCurrentState;

    void SetRenderTarget(cIQVRenderTarget*) override {}
    cIQVTexture* CreateTextureFromFile(const char*, int) override { return nullptr; }
    cIQVTexture* CreateTexture(int width, int height, int) override
    {
        return new cFakeD3DTexture(width, height, 16 * ++m_made);
    }
    void DestroyTexture(cIQVTexture* texture) override
    {
        ForgetTexture(static_cast<cQVDeviceTexture*>(texture));
        delete texture;
    }

private:
    unsigned long m_made = 0;
};
