#pragma once
// A driver's window reduced to what the shared code needs: an operating-system
// window of the class "QVTestWindow" that ends in PlatformWindowProc, the
// shared pump and the shared input poll. It draws nothing.
#include "platform/core/QVPlatformWindow.h"
#include "platform/win32/QVWindows.h"

class cTestWindow : public cQVPlatformWindow
{
public:
    ~cTestWindow() override;

    // Makes a visible 320 x 240 pop-up window at (40, 40) (no frame, so its
    // client area is the whole window), captioned "Quenvar Test Window", with
    // this object attached, whatever windowed says.
    void Create(bool windowed) override;
    // The same window without the object in its user data.
    void CreateUnattached();
    void Refresh() override {}
    void Paint() override;
    void Blackout() override {}
    void PollInput() override;
    void DrawSurfacePart(int, int, int, int, int, int, cIQVGraphicSurface*, bool) override {}
    void DrawSurface(int, int, cIQVGraphicSurface*, bool) override {}
    void FillRect(const int*, const u32*, bool) override {}
    void FrameRect(const int*, const u32*, bool) override {}
    void SetFont(cIQVFont*) override {}
    void DrawTextInRect(const int*, const char*, const u32*, bool) override {}
    void DrawText(int, int, const char*, const u32*, bool) override {}
    void DrawLine(int, int, int, int, const u32*, bool) override {}
    int GetTextHeight(const char*) override { return 0; }
    int GetTextWidth(const char*) override { return 0; }
    void PumpMessages() override;
    void SetPalette(const u32*) override {}
    void Destroy() override;

    HWND Handle() const { return static_cast<HWND>(GetHandle()); }
    HWND m_created = nullptr;
    int m_paints = 0;
};
