#pragma once
// The window classes the drivers register for their windows.
#include "platform/win32/QVWindows.h"

// Registers a window class of the driver's instance with the standard
// application icon, no menu and CS_OWNDC; throws "Failed to register window".
void RegisterDriverWindowClass(const char* name, WNDPROC procedure, HCURSOR cursor, int backgroundBrush);
