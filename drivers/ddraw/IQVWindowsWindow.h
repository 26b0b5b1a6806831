#pragma once
// The small Win32 base of drawplex's window: it registers its own window
// class, fills the key map, keeps the GDI font that text is drawn in, and
// offers a plain window of its own that the DirectDraw window replaces.
#include "platform/core/QVPlatformWindow.h"
#include "platform/win32/QVWindows.h"

class cIQVWindowsWindow : public cQVPlatformWindow
{
public:
    // Registers "App Window" and builds the key map.
    cIQVWindowsWindow();

    // A borderless "App Window" as large as the screen.
    void Create(bool windowed) override;
    // Asks Windows to repaint the window.
    void Refresh() override;
    void Destroy() override;
    void PumpMessages() override;
    void PollInput() override;
    // The font must be a cQVMSWinFont; null goes back to the default font.
    void SetFont(cIQVFont* font) override;

    virtual void RegisterWindowClass();

protected:
    HWND GetWindowHandle() const { return static_cast<HWND>(GetHandle()); }
    // The window's GDI font, owned by the font object; null for the default.
    HFONT m_font = nullptr;
};
