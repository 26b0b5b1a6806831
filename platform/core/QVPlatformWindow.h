#pragma once
// What every driver's window shares: the installed command interpreter (owned),
// the rasterizer pointer, the software mouse cursor and the mouse position.
// Each driver derives its window from this class and supplies the drawing,
// the display and the operating-system window.
#include "platform/IQVPlatformWindow.h"

class cQVPlatformWindow : public cIQVPlatformWindow
{
public:
    cQVPlatformWindow() {}
    // Deletes the installed interpreter; the rasterizer belongs to the
    // driver's window and the cursor surface to whoever set it.
    ~cQVPlatformWindow() override;
    cQVPlatformWindow(const cQVPlatformWindow&) = delete;
    cQVPlatformWindow& operator=(const cQVPlatformWindow&) = delete;

    void* Lock() override { return nullptr; }
    void Unlock() override {}
    void DrawCursor() override;
    cIQVCommandInterpreter* GetCommandInterpreter() override { return m_interpreter; }
    // The previous interpreter is neither deleted nor told: its owner keeps it.
    void SetCommandInterpreter(cIQVCommandInterpreter* interpreter) override;
    cIQVRasterizer* GetRasterizer() override { return m_rasterizer; }
    void DrawCommandInterpreter() override;
    void PollInput() override {}
    void Reserved1(int, int, int, int, int, int) override {}
    void Reserved2(int, int, int, int, int, int, int) override {}
    void Reserved3(int, int, int, int) override {}
    int* GetMousePosition() override { return m_mouse; }
    void SetCursorVisible(bool visible) override { m_cursorVisible = visible; }
    bool IsCursorVisible() override { return m_cursorVisible; }
    void SetCursorSurface(cIQVGraphicSurface* surface) override { m_cursor = surface; }

    // The window procedure stores the pointer's client position here.
    void SetMousePosition(int x, int y);
    // The operating-system window (an HWND on Windows); null until the
    // driver's Create makes it.
    void* GetHandle() const { return m_handle; }
    void SetHandle(void* handle) { m_handle = handle; }

protected:
    cIQVCommandInterpreter* m_interpreter = nullptr;
    cIQVRasterizer* m_rasterizer = nullptr;
    cIQVGraphicSurface* m_cursor = nullptr;
    int m_mouse[2] = {0, 0};
    bool m_cursorVisible = false;
    void* m_handle = nullptr;
};
