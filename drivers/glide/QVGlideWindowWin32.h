#pragma once
// fxplex's window as the window creator makes it: the machine-independent
// drawing with the operating-system window that start-up made.
#include "drivers/glide/QVGlideWindow.h"
#include "platform/win32/QVWindows.h"

// The popup window made by start-up, covering the screen.
extern HWND gGlideWindow;

class cQVGlideWindowWin32 final : public cQVGlideWindow
{
public:
    // Also sets the floating-point unit to single precision for the process.
    cQVGlideWindowWin32();

    // Attaches to the start-up window; windowed is ignored (always full screen).
    void Create(bool windowed) override;
    void Destroy() override;
    void Paint() override;
    void PumpMessages() override;
    void PollInput() override;
};

// The class's window procedure: activation, the mouse frame and the mouse
// buttons, before the shared procedure.
LRESULT CALLBACK GlideWindowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);
