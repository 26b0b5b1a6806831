#pragma once
// glowplex's window: an "App Window" whose device context carries a
// double-buffered 32-bit RGBA pixel format and a WGL rendering context,
// current on the program's thread from Create to Destroy. In a window its
// client area is the display's size; full screen it is a borderless popup of
// that size at the top-left corner, and the display mode never changes.
#include "drivers/opengl/QVGLDeviceWin32.h"
#include "drivers/opengl/QVOpenGLWindow.h"
#include "platform/win32/QVWindows.h"

class cQVOpenGLWindowWin32 final : public cQVOpenGLWindow
{
public:
    ~cQVOpenGLWindowWin32() override;

    void Create(bool windowed) override;
    // The cursor, then the back buffer swapped to the front.
    void Refresh() override;
    void Paint() override;
    // Keys only: mouse events come from the window procedure.
    void PollInput() override;
    // The system font of the device context.
    int GetTextHeight(const char* text) override;
    int GetTextWidth(const char* text) override;
    void PumpMessages() override;
    void SetPalette(const u32*) override {}
    void Destroy() override;

private:
    HWND GetWindowHandle() const { return static_cast<HWND>(GetHandle()); }
    void MakeWindow(bool windowed);
    void SetUpPixelFormat();
    void MakeFontLists();
    void AskGlyphs(sGlyph* glyphs) const;

    cQVGLDeviceWin32 m_device;
    HGLRC m_context = nullptr;
    HDC m_deviceContext = nullptr;
};
