#pragma once
// Driver-wide Win32 values shared by the platform code of one driver library.
#include "platform/win32/QVWindows.h"

#include <dinput.h>

// The program's instance handle, given to GetPlatformFactory.
extern HINSTANCE gInstance;
// The driver's operating-system window, set when the window creates it.
extern HWND gWindowHandle;
// The DirectInput object and its system mouse, made at start-up and read by
// the input poll.
extern IDirectInputA* gDirectInput;
extern IDirectInputDeviceA* gMouse;

// Creates DirectInput and the system mouse with the standard mouse format.
void CreateDirectInputMouse();
// Unacquires and releases the mouse, then releases DirectInput.
void ReleaseDirectInputMouse();
