/*
 * Win32 half of the window: the constructor registers the "App Window" class and builds the key
 * map, and Create makes a visible full-screen popup tied to this object. Message pumping, input
 * polling and repaint requests go to shared platform helpers, and the font is kept only as the GDI
 * handle the font object owns.
 */
#include "drivers/ddraw/IQVWindowsWindow.h"

#include "drivers/ddraw/QVMSWinFont.h"
#include "platform/QVParamException.h"
#include "platform/core/QVKeyMap.h"
#include "platform/win32/QVDriverWin32.h"
#include "platform/win32/QVInputPoll.h"
#include "platform/win32/QVWindowClass.h"
#include "platform/win32/QVWindowProc.h"

cIQVWindowsWindow::cIQVWindowsWindow()
{
    // The qualified call always registers this class's window class, whose name is the one Create
    // asks for.
    cIQVWindowsWindow::RegisterWindowClass();
    BuildKeyMap();
}

void cIQVWindowsWindow::RegisterWindowClass()
{
    RegisterDriverWindowClass("App Window", PlatformWindowProc, LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW)),
                              WHITE_BRUSH);
}

void cIQVWindowsWindow::Create(bool)
{
    // The windowed flag is ignored: the window always covers the whole primary screen, with the
    // desktop as its parent.
    HWND handle = CreateWindowExA(0, "App Window", "", WS_POPUP | WS_VISIBLE, 0, 0, GetSystemMetrics(SM_CXSCREEN),
                                  GetSystemMetrics(SM_CYSCREEN), GetDesktopWindow(), nullptr, gInstance, nullptr);
    if (!handle)
        throw cQVParamException("Failed to create window");
    AttachWindowObject(handle, this);
}

void cIQVWindowsWindow::Refresh()
{
    InvalidateRect(GetWindowHandle(), nullptr, FALSE);
}

void cIQVWindowsWindow::Destroy()
{
    if (GetWindowHandle())
        DestroyWindow(GetWindowHandle());
    // The handle is cleared even when there was no window, so Destroy can be called twice.
    SetHandle(nullptr);
}

void cIQVWindowsWindow::PumpMessages()
{
    PumpWindowMessages();
}

void cIQVWindowsWindow::PollInput()
{
    PollKeysAndMouse(*this);
}

void cIQVWindowsWindow::SetFont(cIQVFont* font)
{
    cQVMSWinFont* windowsFont = static_cast<cQVMSWinFont*>(font);
    m_font = windowsFont ? windowsFont->GetHandle() : nullptr;
}
