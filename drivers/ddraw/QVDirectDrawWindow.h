#pragma once
// drawplex's window: the picture in an ordinary window, blitted from a back
// buffer into the client area, or in exclusive full screen with a flipping
// chain of two buffers; Alt+Enter switches between the two. It owns the
// display surfaces, the Z buffer and the clipper, makes the rasterizer that
// draws into its back buffer, and lends the back buffer to the software
// rasterizer as a render target. It sequences the Direct3D device and the
// rasterizer around every set-up.
#include "drivers/ddraw/IQVBackBufferTarget.h"
#include "drivers/ddraw/IQVPitchedRenderTarget.h"
#include "drivers/ddraw/QVDirectDrawDriver.h"
#include "drivers/ddraw/IQVWindowsWindow.h"

class cQVDirectDrawWindow final : public cIQVWindowsWindow,
                                  public cIQVPitchedRenderTarget,
                                  public cIQVBackBufferTarget
{
public:
    cQVDirectDrawWindow();
    ~cQVDirectDrawWindow() override;

    // The render target: the whole back buffer, for the software rasterizer.
    void* Lock() override;
    void Unlock() override;
    int GetLockedPitch() override { return m_lockedPitch; }

    void Create(bool windowed) override;
    void Refresh() override;
    void Destroy() override;
    void RegisterWindowClass() override;

    // 2-D drawing.
    void Paint() override;
    void Blackout() override;
    void DrawSurfacePart(int destX, int destY, int srcX, int srcY, int width, int height, cIQVGraphicSurface* surface,
                         bool toBack) override;
    void DrawSurface(int x, int y, cIQVGraphicSurface* surface, bool toBack) override;
    void FillRect(const int* rect, const u32* colour, bool toBack) override;
    void FrameRect(const int* rect, const u32* colour, bool toBack) override;
    void DrawTextInRect(const int* rect, const char* text, const u32* colour, bool toBack) override;
    void DrawText(int x, int y, const char* text, const u32* colour, bool toBack) override;
    void DrawLine(int x1, int y1, int x2, int y2, const u32* colour, bool toBack) override;
    int GetTextHeight(const char* text) override;
    int GetTextWidth(const char* text) override;
    void SetPalette(const u32* colours) override;

    // Mode 1 sets up the picture in a window, any other value full screen.
    void ApplyWindowMode(int mode);

    // The Direct3D device is made on it.
    IDirectDrawSurface4* GetBackBuffer() const override { return m_backBuffer; }
    bool IsWindowed() const { return m_windowed != 0; }

private:
    void ReleaseDisplaySurfaces();
    // After a new set-up: a new device when one has existed before; then
    // every texture shows its copy in memory again and the rasterizer gives
    // its stored states to the device.
    void RestoreD3D();
    void SetUpWindowed();
    void SetUpFullScreen();
    HWND MakeScreenWindow(DWORD style);
    void SetMouseCooperation();
    void CreateWindowedSurfaces();
    void CreateFlippingChain();
    bool NeedsDepthBuffer() const;
    void CreateDepthBuffer();
    void CentreClientArea();
    void ClearDisplaySurfaces();
    void AttachPalette();
    void FinishSetUp();
    void CreateRasterizer();
    void PresentFlip();
    void PresentBlit();
    void RestoreDisplaySurfaces();

    // 2-D helpers.
    IDirectDrawSurface4* TargetOf(bool toBack) const { return toBack ? m_backBuffer : m_primary; }
    POINT ClientOrigin() const;
    // Where the client area's origin lies on the chosen surface.
    POINT ClientOriginFor(bool toBack) const;
    void FillSurface(IDirectDrawSurface4* surface, RECT area, DWORD value);
    template <class tDraw>
    void DrawWithContext(bool toBack, tDraw draw);
    void BlitBuffer(cIQVGraphicSurface* surface, RECT destination, RECT source, bool toBack, bool restoreBackBuffer);

    IDirectDraw4* m_directDraw = nullptr;
    int m_windowed = 0;
    IDirectDrawSurface4* m_primary = nullptr;
    IDirectDrawSurface4* m_backBuffer = nullptr;
    IDirectDrawClipper* m_clipper = nullptr;
    IDirectDrawSurface4* m_depthBuffer = nullptr;
    // Row pitch of the back buffer's current lock.
    int m_lockedPitch = 0;
};
