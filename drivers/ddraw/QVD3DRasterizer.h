#pragma once
// drawplex's Direct3D rasterizer: the machine-independent state and drawing
// of cQVD3DRasterizerCore on the driver's Direct3D device, with textures that
// keep their texels in memory so that the display can change under them.
#include <vector>

#include "drivers/ddraw/QVD3DRasterizerCore.h"
#include "drivers/ddraw/QVD3DTexels.h"
#include "drivers/ddraw/QVDirectDrawDriver.h"

class cQVD3DRasterizer : public cQVD3DRasterizerCore
{
public:
    // A texture-managed surface with a copy of its texels in memory, which is
    // what Lock hands out and what every upload and restore copies from.
    class D3DTexture : public cQVDeviceTexture
    {
    public:
        D3DTexture(int width, int height, int format);
        ~D3DTexture() override;
        D3DTexture(const D3DTexture&) = delete;
        D3DTexture& operator=(const D3DTexture&) = delete;

        void* Lock() override;
        void Unlock() override;
        void SetColorKey(bool on, u32 colour) override;
        int GetWidth() override { return m_width; }
        int GetHeight() override { return m_height; }
        int GetPitch() override { return m_pitch; }
        int GetFormat() override { return m_format; }
        void* LockTextureSurface() override;
        void UnlockTextureSurface() override;
        void* GetDeviceTexture() override { return m_texture; }
        bool IsColourKeyed() override { return m_colourKeyed; }

        // Makes the surface, or a new one, show the copy in memory again.
        void RestoreTexture();

    private:
        void CreateSurface(const char* failure);
        void QueryTexture(const char* failure);
        void ReleaseSurface();
        void RestoreSurface();
        void ApplyColourKey();
        void Upload();

        int m_width;
        int m_height;
        int m_pitch;  // of the copy in memory: width x 2
        int m_format; // eTextureFormat
        void* m_lockedTexels = nullptr;
        int m_lockedPitch = 0;
        sTexelFormat m_lockedFormat = sTexelFormat();
        int m_lockCount = 0;
        std::vector<unsigned char> m_systemCopy;
        sTexelFormat m_systemFormat; // the layout the copy in memory is kept in
        bool m_colourKeyed = false;
        bool m_hasKey = false; // the surface keeps its key while keying is off
        u32 m_key = 0;         // the packed colour given
        IDirectDrawSurface4* m_surface = nullptr;
        IDirect3DTexture2* m_texture = nullptr;
    };

    cQVD3DRasterizer();
    ~cQVD3DRasterizer() override;

    void SetRenderTarget(cIQVRenderTarget* target) override;
    cIQVTexture* CreateTextureFromFile(const char* bmpName, int format) override;
    cIQVTexture* CreateTexture(int width, int height, int format) override;
    void DestroyTexture(cIQVTexture* texture) override;
};

// Every live texture shows its copy in memory again (after a set-up).
void RestoreD3DTextures();
// The rasterizer lets go of the device, and the device goes.
void ReleaseD3DRasterizerDevice();

// The driver's Direct3D rasterizer, when it exists, draws on device from now
// on (null: on none) and gives it its stored states.
void AttachD3DRasterizer(cIQVD3DDevice* device);
