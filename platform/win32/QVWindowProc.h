#pragma once
// The window procedure that every driver's operating-system window ends in,
// and the message pump of every driver's window.
#include "platform/core/QVKeptException.h"
#include "platform/win32/QVWindows.h"

class cQVPlatformWindow;

// Turns window messages into interpreter events and application calls. The
// window object is found in the window's user data; until it is attached,
// every message goes to DefWindowProcA. An exception thrown by a handler is
// kept for the pump (see QVKeptException.h), never let through.
LRESULT CALLBACK PlatformWindowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);

// Windows gives the keyboard focus to a window that is activated and not
// minimized only in DefWindowProcA, which a window procedure that answers
// WM_ACTIVATE itself does not reach: the window takes the focus itself (for
// WM_ACTIVATE's wParam) so that key and character messages reach it.
void TakeFocusOnActivation(HWND handle, WPARAM wParam);

// Connects the operating-system window and the window object both ways: the
// object in the window's user data, the handle in the object and in the
// driver-wide gWindowHandle.
void AttachWindowObject(HWND handle, cQVPlatformWindow* window);

// Dispatches every queued message and returns when the queue is empty. An
// exception kept by a window procedure is thrown again as soon as
// DispatchMessageA has returned.
void PumpWindowMessages();

// For a driver's own window procedure, which filters some messages before it
// hands the rest to PlatformWindowProc: runs body and keeps whatever it throws.
template <class tBody>
LRESULT RunGuarded(tBody body)
{
    try {
        return body();
    } catch (...) {
        KeepCurrentException();
        return 0;
    }
}
