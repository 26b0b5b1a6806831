/*
 * Ties the Glide window to the popup window made at start-up. Messages reach GlideWindowProc,
 * which finds the window object through the pointer stored in the window's user data and passes
 * Glide-specific messages to HandleGlideMessage inside RunGuarded. Destroy closes the
 * operating-system window before shutting Glide down.
 */
#include "drivers/glide/QVGlideWindowWin32.h"

#include <float.h>

#include "drivers/glide2x/glide2x.h"
#include "platform/IQVApplication.h"
#include "platform/IQVCommandInterpreter.h"
#include "platform/core/QVDisplayFormat.h"
#include "platform/core/QVDriverState.h"
#include "platform/win32/QVInputPoll.h"
#include "platform/win32/QVWindowProc.h"

HWND gGlideWindow = nullptr;

cQVGlideWindowWin32::cQVGlideWindowWin32()
{
    // Only the precision-control bits are changed, because the mask is _MCW_PC.
    _controlfp(_PC_24, _MCW_PC);
}

void cQVGlideWindowWin32::Create(bool)
{
    AttachWindowObject(gGlideWindow, this);
}

void cQVGlideWindowWin32::Destroy()
{
    if (gGlideWindow)
        DestroyWindow(gGlideWindow);
    gGlideWindow = nullptr;
    SetHandle(nullptr);
    // Glide may close after its window: nothing is presented between the
    // two, and a presentation checks that its window still exists.
    grGlideShutdown();
}

void cQVGlideWindowWin32::Paint()
{
    PAINTSTRUCT paint;
    HWND handle = static_cast<HWND>(GetHandle());
    // Beginning and ending the paint validates the update region. Nothing is drawn, because the
    // output goes through Glide.
    BeginPaint(handle, &paint);
    EndPaint(handle, &paint);
}

void cQVGlideWindowWin32::PumpMessages()
{
    PumpWindowMessages();
}

void cQVGlideWindowWin32::PollInput()
{
    PollKeysAndMouse(*this);
}

namespace {

LRESULT HandleGlideMessage(cQVPlatformWindow& window, HWND handle, UINT message, WPARAM wParam, LPARAM lParam)
{
    const int x = LOWORD(lParam), y = HIWORD(lParam);
    // Only the shift and control bits are kept. Their values (4 and 8) do not collide with the
    // button codes 1, 2 and 16 that are added to them.
    const int modifiers = static_cast<int>((wParam & MK_SHIFT) | (wParam & MK_CONTROL));
    sGlideMouseFrame& frame = GetGlideMouseFrame();
    cIQVCommandInterpreter* interpreter = window.GetCommandInterpreter();
    int button = 0;
    switch (message) {
    case WM_ACTIVATE:
    case WM_ACTIVATEAPP: {
        if (message == WM_ACTIVATE)
            TakeFocusOnActivation(handle, wParam);
        // Only a low word of exactly 1 counts as active.
        const bool active = LOWORD(wParam) == 1;
        grSstControl(active ? GR_CONTROL_ACTIVATE : GR_CONTROL_DEACTIVATE);
        if (gDriverApplication)
            gDriverApplication->SetActive(active);
        return 0;
    }
    case WM_MOUSEMOVE: {
        int mx, my;
        frame.Follow(x, y, GetDriverDisplayRecord()->width, GetDriverDisplayRecord()->height, mx, my);
        window.SetMousePosition(mx, my);
        if (interpreter)
            interpreter->OnMouseMove(mx, my, 0, 0, 0, modifiers + 2);
        return 0;
    }
    // The button-down cases leave the switch and reach the shared code after it, which reactivates
    // the board and reports the press.
    case WM_LBUTTONDOWN: button = 1; break;
    case WM_RBUTTONDOWN: button = 2; break;
    case WM_MBUTTONDOWN: button = 16; break;
    case WM_LBUTTONUP:
        // Button releases are translated by the current frame without moving it.
        if (interpreter)
            interpreter->OnMouseUp(x - frame.left, y - frame.top, modifiers + 1);
        return 0;
    case WM_RBUTTONUP:
        if (interpreter)
            interpreter->OnMouseUp(x - frame.left, y - frame.top, modifiers + 2);
        return 0;
    case WM_MBUTTONUP:
        if (interpreter)
            interpreter->OnMouseUp(x - frame.left, y - frame.top, modifiers + 16);
        return 0;
    default: return PlatformWindowProc(handle, message, wParam, lParam);
    }
    grSstControl(GR_CONTROL_ACTIVATE);
    if (interpreter)
        interpreter->OnMouseDown(x - frame.left, y - frame.top, modifiers + button);
    return 0;
}

} // namespace

LRESULT CALLBACK GlideWindowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam)
{
    cQVPlatformWindow* window = reinterpret_cast<cQVPlatformWindow*>(GetWindowLongPtrA(handle, GWLP_USERDATA));
    // Messages that arrive before a window object is attached get default handling.
    if (!window)
        return DefWindowProcA(handle, message, wParam, lParam);
    return RunGuarded([&] { return HandleGlideMessage(*window, handle, message, wParam, lParam); });
}
