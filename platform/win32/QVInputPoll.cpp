/*
 * Polls input state directly instead of waiting for window messages. PollKeys walks every virtual
 * key through GetAsyncKeyState and turns each into a held or not-held event. PollMouse reads the
 * DirectInput mouse made at start-up into one move event. Both first ask the window for its
 * command interpreter and return without one.
 */
#include "platform/win32/QVInputPoll.h"

#include "platform/IQVCommandInterpreter.h"
#include "platform/core/QVKeyMap.h"
#include "platform/core/QVPlatformWindow.h"
#include "platform/win32/QVDriverWin32.h"

namespace {

bool IsKeyHeld(int virtualKey)
{
    return GetAsyncKeyState(virtualKey) != 0;
}

unsigned HeldButtons()
{
    // Each held key adds its flag once, so Shift held with the left button gives kMouseShift +
    // kMouseLeft.
    unsigned buttons = 0;
    if (IsKeyHeld(VK_SHIFT))
        buttons += kMouseShift;
    if (IsKeyHeld(VK_CONTROL))
        buttons += kMouseControl;
    if (IsKeyHeld(VK_LBUTTON))
        buttons += kMouseLeft;
    if (IsKeyHeld(VK_RBUTTON))
        buttons += kMouseRight;
    if (IsKeyHeld(VK_MBUTTON))
        buttons += kMouseMiddle;
    return buttons;
}

} // namespace

void PollKeysAndMouse(cQVPlatformWindow& window)
{
    PollKeys(window);
    PollMouse(window);
}

void PollKeys(cQVPlatformWindow& window)
{
    cIQVCommandInterpreter* interpreter = window.GetCommandInterpreter();
    if (!interpreter)
        return;
    for (int key = 0; key < kVirtualKeyCount; ++key) {
        if (IsKeyHeld(key))
            interpreter->OnKeyHeld(KeyCodeOf(key));
        else
            interpreter->OnKeyNotHeld(KeyCodeOf(key));
    }
}

void PollMouse(cQVPlatformWindow& window)
{
    cIQVCommandInterpreter* interpreter = window.GetCommandInterpreter();
    if (!interpreter || !gMouse)
        return;
    DIMOUSESTATE state;
    // A read fails while the device is not acquired, as after the window loses focus; acquiring
    // here lets a later poll read it.
    if (FAILED(gMouse->GetDeviceState(sizeof state, &state))) {
        gMouse->Acquire();
        return;
    }
    const int* position = window.GetMousePosition();
    interpreter->OnMouseMove(position[0], position[1], state.lX, state.lY, state.lZ, HeldButtons());
}
