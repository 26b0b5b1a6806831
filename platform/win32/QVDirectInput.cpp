/*
 * Creates the DirectInput object and the system mouse device with the standard mouse data format,
 * storing them in globals, and releases them in reverse order.
 */
#include "platform/QVParamException.h"
#include "platform/win32/QVDriverWin32.h"
#include "platform/win32/QVReleaseInterface.h"

HINSTANCE gInstance = nullptr;
HWND gWindowHandle = nullptr;
IDirectInputA* gDirectInput = nullptr;
IDirectInputDeviceA* gMouse = nullptr;

void CreateDirectInputMouse()
{
    // gInstance must already be set. On a throw, objects already made stay in the globals for
    // ReleaseDirectInputMouse to free.
    if (FAILED(DirectInputCreateA(gInstance, 0x0500, &gDirectInput, nullptr)))
        throw cQVParamException("Failed to create DirectInput device");
    if (FAILED(gDirectInput->CreateDevice(GUID_SysMouse, &gMouse, nullptr)))
        throw cQVParamException("Failed to create DirectInput mouse");
    if (FAILED(gMouse->SetDataFormat(&c_dfDIMouse)))
        throw cQVParamException("Failed to set mouse data format");
}

void ReleaseDirectInputMouse()
{
    // The mouse is unacquired before its release, and the device is released before the
    // DirectInput object that made it.
    if (gMouse)
        gMouse->Unacquire();
    ReleaseInterface(gMouse);
    ReleaseInterface(gDirectInput);
}
