/*
 * Fills a window class with the driver's instance from gInstance and the caller's procedure,
 * cursor and background, then registers it.
 */
#include "platform/win32/QVWindowClass.h"

#include "platform/QVParamException.h"
#include "platform/win32/QVDriverWin32.h"

void RegisterDriverWindowClass(const char* name, WNDPROC procedure, HCURSOR cursor, int backgroundBrush)
{
    WNDCLASSA windowClass = {};
    windowClass.style = CS_OWNDC;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = gInstance;
    windowClass.hIcon = LoadIconA(nullptr, reinterpret_cast<LPCSTR>(IDI_APPLICATION));
    windowClass.hCursor = cursor;
    // backgroundBrush is a stock object index such as BLACK_BRUSH, and GetStockObject returns a
    // shared brush that is never deleted.
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(backgroundBrush));
    windowClass.lpszMenuName = nullptr;
    windowClass.lpszClassName = name;
    if (!RegisterClassA(&windowClass))
        throw cQVParamException("Failed to register window");
}
