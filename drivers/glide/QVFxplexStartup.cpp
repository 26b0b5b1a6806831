// fxplex's own start-up and shutdown steps, after and before the steps that
// every driver shares: the Glide board, the popup window that covers the
// screen, the Glide context on it, the creators and Glide's start state.
#include "drivers/glide/QVGlideBuffer.h"
#include "drivers/glide/QVGlideStartup.h"
#include "drivers/glide/QVGlideWindowWin32.h"
#include "platform/QVParamException.h"
#include "platform/core/QVDisplayFormat.h"
#include "platform/core/QVKeyMap.h"
#include "platform/win32/QVDriverWin32.h"
#include "platform/win32/QVFont.h"
#include "platform/win32/QVPlatformFactory.h"

namespace {

// fxplex's font: nothing to create, and the window draws its own bitmap font.
class cQVGlideFont final : public cQVFont
{
public:
    void Create(const char*, int, int) override {}
};

void CreateGlideWindow()
{
    WNDCLASSA windowClass = {};
    windowClass.style = CS_OWNDC;
    windowClass.lpfnWndProc = GlideWindowProc;
    windowClass.hInstance = gInstance;
    windowClass.hIcon = LoadIconA(nullptr, reinterpret_cast<LPCSTR>(IDI_APPLICATION));
    windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    windowClass.lpszClassName = "App Window";
    if (!RegisterClassA(&windowClass))
        throw cQVParamException("Failed to register window");
    gGlideWindow = CreateWindowExA(0, "App Window", "", WS_POPUP | WS_VISIBLE, 0, 0, GetSystemMetrics(SM_CXSCREEN),
                                   GetSystemMetrics(SM_CYSCREEN), GetDesktopWindow(), nullptr, gInstance, nullptr);
    if (!gGlideWindow)
        throw cQVParamException("Failed to create window");
    BuildKeyMap();
}

} // namespace

void InitializeDriver(cQVPlatformFactory& factory)
{
    FindGlideBoard();
    const int resolution = ChooseGlideResolution(GetDriverDisplayRecord()->width);
    CreateGlideWindow();
    OpenGlide(reinterpret_cast<std::uintptr_t>(gGlideWindow), resolution);
    if (!factory.HasSurfaceCreator())
        factory.SetSurfaceCreator(new cQVConcreteFactoryT<cIQVGraphicSurface, cQVGlideBuffer>);
    factory.SetFontCreator(new cQVConcreteFactoryT<cIQVFont, cQVGlideFont>);
    factory.SetWindowCreator(new cQVConcreteFactoryT<cIQVPlatformWindow, cQVGlideWindowWin32>);
    SetGlideStartState();
}

// Nothing of fxplex's own is left to release: the window's Destroy shut
// Glide down, and the DirectInput mouse that the input poll acquires is let
// go by the process's end.
void ShutdownDriver()
{
}

// fxplex keeps no log: every trace text is discarded.
void DriverTrace(const char*, ...)
{
}
