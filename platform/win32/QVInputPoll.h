#pragma once
// The input poll of the drivers' windows, once per pass of the main loop:
// every held and not-held key, then the relative motion of the DirectInput
// mouse. Without an installed interpreter it does nothing.

class cQVPlatformWindow;

// Both halves (the DirectDraw and Glide windows).
void PollKeysAndMouse(cQVPlatformWindow& window);

// Every virtual key 0 to 255 in ascending order: OnKeyHeld with its key code
// when GetAsyncKeyState reports it down or pressed since the last query,
// otherwise OnKeyNotHeld. Unmapped keys arrive as code 0.
void PollKeys(cQVPlatformWindow& window);

// Reads the mouse device into one OnMouseMove with the last client position,
// the relative motion and wheel, and the buttons and modifiers held now. A
// failed read acquires the device instead and reports nothing this time.
void PollMouse(cQVPlatformWindow& window);
