// glowplex's own start-up and shutdown steps, after and before the steps that
// every driver shares: its display values and its creators. There is no
// display-mode change; the DirectInput mouse of the shared steps is made but
// only the window procedure reports the mouse here.
#include <cstdarg>

#include "drivers/opengl/QVLogMessage.h"
#include "drivers/opengl/QVOpenGLBuffer.h"
#include "drivers/opengl/QVOpenGLDisplay.h"
#include "drivers/opengl/QVOpenGLFont.h"
#include "drivers/opengl/QVOpenGLWindowWin32.h"
#include "platform/core/QVDriverState.h"
#include "platform/win32/QVPlatformFactory.h"

void InitializeDriver(cQVPlatformFactory& factory)
{
    SetOpenGLDisplayFormat();
    factory.SetWindowCreator(new cQVConcreteFactoryT<cIQVPlatformWindow, cQVOpenGLWindowWin32>);
    if (!factory.HasSurfaceCreator())
        factory.SetSurfaceCreator(new cQVConcreteFactoryT<cIQVGraphicSurface, cQVOpenGLBuffer>);
    factory.SetFontCreator(new cQVConcreteFactoryT<cIQVFont, cQVOpenGLFont>);
}

// Nothing of glowplex's own is left to release: the window took its OpenGL
// context with it, and the DirectInput mouse, which nothing here ever
// acquires, goes with the process.
void ShutdownDriver()
{
}

// glowplex's trace texts go to the application's log.
void DriverTrace(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    LogMessageV(format, args);
    va_end(args);
}
