/*
 * Routes messages of the drivers' windows to the attached window object. PlatformWindowProc finds
 * the object in the window's user data. HandleMessage answers activation, paint, quit and cursor
 * messages itself, passes keyboard, mouse and command messages to the command interpreter, and
 * gives the rest to DefWindowProcA. RunGuarded keeps exceptions from handlers, and
 * PumpWindowMessages rethrows them after each dispatch, so they surface in the main loop rather
 * than inside the system's callback.
 */
#include "platform/win32/QVWindowProc.h"

#include "platform/IQVApplication.h"
#include "platform/IQVCommandInterpreter.h"
#include "platform/core/QVDriverState.h"
#include "platform/core/QVKeyMap.h"
#include "platform/core/QVPlatformWindow.h"
#include "platform/win32/QVDriverWin32.h"

namespace {

cQVPlatformWindow* FindWindowObject(HWND handle)
{
    // Zero user data, as before attachment, reads as null.
    return reinterpret_cast<cQVPlatformWindow*>(GetWindowLongPtrA(handle, GWLP_USERDATA));
}

void SetApplicationActive(bool active)
{
    if (gDriverApplication)
        gDriverApplication->SetActive(active);
}

// The mouse, keyboard and command messages, which become interpreter events.
bool IsInterpreterMessage(UINT message)
{
    switch (message) {
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
    case WM_COMMAND:
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
        return true;
    }
    return false;
}

void DeliverToInterpreter(cIQVCommandInterpreter& interpreter, UINT message, WPARAM wParam, LPARAM lParam)
{
    // For mouse messages lParam packs x in the low word and y in the high word; key, character and
    // command messages do not use these values.
    const int x = LOWORD(lParam);
    const int y = HIWORD(lParam);
    // Only the Shift and Control flags are kept and added to the button flag, so a left press with
    // Shift gives MK_SHIFT + kMouseLeft.
    const unsigned modifiers = (wParam & MK_SHIFT) | (wParam & MK_CONTROL);
    switch (message) {
    case WM_KEYDOWN: interpreter.OnKeyDown(KeyCodeOf(wParam)); break;
    case WM_KEYUP: interpreter.OnKeyUp(KeyCodeOf(wParam)); break;
    case WM_CHAR: interpreter.OnChar(static_cast<int>(wParam)); break;
    case WM_COMMAND: interpreter.OnCommand(static_cast<int>(wParam)); break;
    case WM_MOUSEMOVE: interpreter.OnMouseMove(x, y, 0, 0, 0, modifiers + kMouseRight); break;
    case WM_LBUTTONDOWN: interpreter.OnMouseDown(x, y, modifiers + kMouseLeft); break;
    case WM_LBUTTONUP: interpreter.OnMouseUp(x, y, modifiers + kMouseLeft); break;
    case WM_RBUTTONDOWN: interpreter.OnMouseDown(x, y, modifiers + kMouseRight); break;
    case WM_RBUTTONUP: interpreter.OnMouseUp(x, y, modifiers + kMouseRight); break;
    case WM_MBUTTONDOWN: interpreter.OnMouseDown(x, y, modifiers + kMouseMiddle); break;
    // The release of every button is delivered: a middle press alone would
    // leave a button of a dialog pressed for the next click to answer.
    case WM_MBUTTONUP: interpreter.OnMouseUp(x, y, modifiers + kMouseMiddle); break;
    }
}

LRESULT HandleMessage(cQVPlatformWindow& window, HWND handle, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ACTIVATE:
        TakeFocusOnActivation(handle, wParam);
        SetApplicationActive(LOWORD(wParam) == WA_ACTIVE);
        return 0;
    case WM_ACTIVATEAPP:
        // For WM_ACTIVATEAPP, wParam is TRUE while the application's windows are activated and
        // FALSE when they are deactivated.
        SetApplicationActive(LOWORD(wParam) == 1);
        return 0;
    case WM_CREATE:
    case WM_DESTROY:
    case WM_CLOSE:
        // Answering WM_CLOSE here keeps it from DefWindowProcA, which would destroy the window.
        return 0;
    case WM_PAINT:
        window.Paint();
        // A region left invalid would bring WM_PAINT back at once and keep
        // the pump from ever finding the queue empty.
        ValidateRect(handle, nullptr);
        return 0;
    case WM_QUIT:
        if (gDriverApplication)
            gDriverApplication->Quit();
        return 0;
    case WM_SETCURSOR:
        // The cursor is drawn by software in DrawCursor.
        SetCursor(nullptr);
        return 0;
    }
    if (!IsInterpreterMessage(message))
        return DefWindowProcA(handle, message, wParam, lParam);
    // The client position is kept for PollMouse, which reports it alongside the DirectInput
    // motion.
    if (message == WM_MOUSEMOVE)
        window.SetMousePosition(LOWORD(lParam), HIWORD(lParam));
    if (cIQVCommandInterpreter* interpreter = window.GetCommandInterpreter())
        DeliverToInterpreter(*interpreter, message, wParam, lParam);
    return 0;
}

} // namespace

void TakeFocusOnActivation(HWND handle, WPARAM wParam)
{
    // A non-zero high word means the window is minimized, and then it takes no focus.
    if (LOWORD(wParam) != WA_INACTIVE && HIWORD(wParam) == 0)
        SetFocus(handle);
}

LRESULT CALLBACK PlatformWindowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam)
{
    cQVPlatformWindow* window = FindWindowObject(handle);
    if (!window)
        return DefWindowProcA(handle, message, wParam, lParam);
    return RunGuarded([&] { return HandleMessage(*window, handle, message, wParam, lParam); });
}

void AttachWindowObject(HWND handle, cQVPlatformWindow* window)
{
    SetWindowLongPtrA(handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(window));
    window->SetHandle(handle);
    // OpenSoundDevice and CloseSoundDevice use gWindowHandle, so a window must be attached before
    // the sound device opens.
    gWindowHandle = handle;
}

void PumpWindowMessages()
{
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE)) {
        // PeekMessageA with PM_NOREMOVE only tests the queue; GetMessageA then removes the waiting
        // message without blocking.
        GetMessageA(&message, nullptr, 0, 0);
        TranslateMessage(&message);
        DispatchMessageA(&message);
        // Rethrowing after each dispatch stops the pump at the first failure and leaves later
        // messages queued.
        RethrowKeptException();
    }
    // Messages that Windows sent during window calls or while peeking.
    RethrowKeptException();
}
