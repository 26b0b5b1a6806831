// The window's display set-up, windowed and full screen: its surfaces, Z
// buffer, clipper and palette, the centred window, the rasterizer, and the
// closing that lets go of them.
#include "drivers/ddraw/QVDirectDrawWindow.h"

#include "drivers/ddraw/QVD3DDevice.h"
#include "drivers/ddraw/QVD3DRasterizer.h"
#include "drivers/ddraw/QVPixelFormat.h"
#include "drivers/ddraw/QVResultCodeNames.h"
#include "drivers/ddraw/QVSoftwareRasterizer.h"
#include "drivers/ddraw/QVThrowIfFailed.h"
#include "platform/IQVApplication.h"
#include "platform/QVParamException.h"
#include "platform/core/QVDisplayFormat.h"
#include "platform/core/QVDriverState.h"
#include "platform/win32/QVDirectSound.h"
#include "platform/win32/QVDriverWin32.h"
#include "platform/win32/QVReleaseInterface.h"
#include "platform/win32/QVWindowClass.h"
#include "platform/win32/QVWindowProc.h"

namespace {

// The provisional window has a sizing frame; the windowed one has a caption but no sizing frame,
// and the full-screen one has neither.
const DWORD kProvisionalStyle = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_THICKFRAME | WS_MINIMIZEBOX;
const DWORD kWindowedStyle = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_MINIMIZEBOX;
const DWORD kFullScreenStyle = WS_POPUP | WS_VISIBLE;

// Its width and height size the windows, the surfaces and the Z buffer.
const DisplayRecord& Display()
{
    return *GetDriverDisplayRecord();
}

// The two results that send the windowed back buffer to system memory.
bool IsVideoMemoryMissing(HRESULT result)
{
    return result == DDERR_NODIRECTDRAWHW || result == DDERR_OUTOFVIDEOMEMORY;
}

bool IsSoftwareRequested()
{
    // The "software" command picks a software rasterizer at 16 and 32 bits and leaves out the Z
    // buffer.
    return gDriverApplication->IsCommandSet("software");
}

LRESULT CALLBACK DirectDrawWindowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Null until AttachWindowObject has stored the object, and such messages go straight to
    // PlatformWindowProc.
    cQVPlatformWindow* object = reinterpret_cast<cQVPlatformWindow*>(GetWindowLongPtrA(handle, GWLP_USERDATA));
    // Alt+Enter switches a windowed window to full screen (mode 0) and a full-screen one to
    // windowed (mode 1); returning 1 keeps the key from PlatformWindowProc.
    if (object && message == WM_SYSKEYUP && wParam == VK_RETURN) {
        cQVDirectDrawWindow* window = static_cast<cQVDirectDrawWindow*>(object);
        return RunGuarded([window] {
            window->ApplyWindowMode(window->IsWindowed() ? 0 : 1);
            gDriverApplication->OnDisplayModeChanged();
            return LRESULT(1);
        });
    }
    return PlatformWindowProc(handle, message, wParam, lParam);
}

} // namespace

cQVDirectDrawWindow::cQVDirectDrawWindow()
{
    m_directDraw = gDirectDraw;
    cQVDirectDrawWindow::RegisterWindowClass();
    // The DirectDraw reference is taken only after the clipper exists, so a failed CreateClipper
    // leaves the count as it was; the destructor releases it.
    ThrowIfFailed(m_directDraw->CreateClipper(0, &m_clipper, nullptr), "Could not create clipper object");
    m_directDraw->AddRef();
}

cQVDirectDrawWindow::~cQVDirectDrawWindow()
{
    // The rasterizer goes first: it may still hold a lock on the back buffer.
    delete m_rasterizer;
    m_rasterizer = nullptr;
    // Everything made from the DirectDraw object is released before the window's own reference to
    // it.
    ReleaseDisplaySurfaces();
    ReleaseInterface(m_clipper);
    ReleaseInterface(m_directDraw);
}

void cQVDirectDrawWindow::RegisterWindowClass()
{
    RegisterDriverWindowClass("DirectDrawWindow", DirectDrawWindowProc, nullptr, BLACK_BRUSH);
}

void cQVDirectDrawWindow::ReleaseDisplaySurfaces()
{
    // Released in the reverse of creation: the Z buffer hangs on the back buffer, which in full
    // screen hangs on the primary.
    ReleaseInterface(m_depthBuffer);
    ReleaseInterface(m_backBuffer);
    ReleaseInterface(m_primary);
}

HWND cQVDirectDrawWindow::MakeScreenWindow(DWORD style)
{
    // Made at the display's size at the top-left; the windowed set-up resizes and centres it
    // afterwards.
    HWND handle = CreateWindowExA(0, "DirectDrawWindow", "Window", style, 0, 0, Display().width, Display().height,
                                  nullptr, nullptr, gInstance, nullptr);
    if (!handle)
        throw cQVParamException("Failed to create window");
    // Lets DirectDrawWindowProc find this object from the handle.
    AttachWindowObject(handle, this);
    return handle;
}

void cQVDirectDrawWindow::Create(bool windowed)
{
    // This first window only gives the set-up a handle: ApplyWindowMode destroys it and makes the
    // real one, and the clipper and gWindowHandle take the handle that results.
    MakeScreenWindow(kProvisionalStyle);
    ApplyWindowMode(windowed ? 1 : 0);
    m_clipper->SetHWnd(0, GetWindowHandle());
    gWindowHandle = GetWindowHandle();
    RebindDirectSound();
}

void cQVDirectDrawWindow::ApplyWindowMode(int mode)
{
    // Any mode other than 1 means full screen.
    if (mode == 1)
        SetUpWindowed();
    else
        SetUpFullScreen();
}

// The mouse cannot change its cooperative level while it is acquired.
void cQVDirectDrawWindow::SetMouseCooperation()
{
    gMouse->Unacquire();
    ThrowIfFailed(gMouse->SetCooperativeLevel(GetWindowHandle(), DISCL_NONEXCLUSIVE | DISCL_FOREGROUND),
                  "Failed to set mouse cooperative level");
    gMouse->Acquire();
}

bool cQVDirectDrawWindow::NeedsDepthBuffer() const
{
    // At 8 bits a software rasterizer draws, so no Z buffer is made.
    return GetBitsPerPixel() > 8 && !IsSoftwareRequested();
}

void cQVDirectDrawWindow::SetUpWindowed()
{
    m_windowed = 1;
    // The device is released before the surfaces it draws on, and the display mode is restored
    // while the old window still exists.
    ReleaseD3DRasterizerDevice();
    ReleaseDisplaySurfaces();
    ThrowIfFailed(m_directDraw->SetCooperativeLevel(GetWindowHandle(), DDSCL_NORMAL),
                  "Failed to set cooperative level");
    ThrowIfFailed(m_directDraw->RestoreDisplayMode(), "Failed to restore display mode");
    Destroy();
    MakeScreenWindow(kWindowedStyle);
    // Coming back from full screen, DirectDraw still holds the full-screen
    // window that Destroy has just closed, and its blits to the primary then
    // fail (DDERR_INVALIDRECT): hand it the new window.
    ThrowIfFailed(m_directDraw->SetCooperativeLevel(GetWindowHandle(), DDSCL_NORMAL),
                  "Failed to set cooperative level");
    SetMouseCooperation();
    // The Z buffer comes after the back buffer because it is attached to it.
    CreateWindowedSurfaces();
    if (NeedsDepthBuffer())
        CreateDepthBuffer();
    HRESULT result = m_clipper->SetHWnd(0, GetWindowHandle());
    ThrowIfFailed(result, "Could not set clipper window: %s");
    // In a window the primary is the whole screen; the clipper keeps blits to it inside the
    // window.
    result = m_primary->SetClipper(m_clipper);
    ThrowIfFailed(result, "Could not attach clipper object: %s");
    CentreClientArea();
    ClearDisplaySurfaces();
    AttachPalette();
    RebindDirectSound();
    // Direct3D is restored after the surfaces and palette exist, and FinishSetUp comes last,
    // making the rasterizer at the first set-up only.
    RestoreD3D();
    FinishSetUp();
}

void cQVDirectDrawWindow::CreateWindowedSurfaces()
{
    DDSURFACEDESC2 description = {};
    description.dwSize = sizeof description;
    description.dwFlags = DDSD_CAPS;
    description.ddsCaps.dwCaps = DDSCAPS_PRIMARYSURFACE;
    HRESULT result = m_directDraw->CreateSurface(&description, &m_primary, nullptr);
    ThrowIfFailed(result, "Failed to create primary surface: %s");
    // The offscreen format is chosen with the primary before the back buffer's description applies
    // it.
    ChooseOffscreenPixelFormat(m_primary);

    description = DDSURFACEDESC2();
    description.dwSize = sizeof description;
    description.dwFlags = DDSD_CAPS | DDSD_HEIGHT | DDSD_WIDTH;
    description.dwWidth = Display().width;
    description.dwHeight = Display().height;
    // The back buffer is made 3-D capable only when a Z buffer will be attached.
    description.ddsCaps.dwCaps = DDSCAPS_VIDEOMEMORY | (NeedsDepthBuffer() ? DDSCAPS_3DDEVICE : 0);
    ApplyOffscreenPixelFormat(description);
    result = m_directDraw->CreateSurface(&description, &m_backBuffer, nullptr);
    if (IsVideoMemoryMissing(result)) {
        // A display driver without DirectDraw hardware keeps every surface in
        // system memory; the back buffer works there too.
        description.ddsCaps.dwCaps = (description.ddsCaps.dwCaps & ~DDSCAPS_VIDEOMEMORY) | DDSCAPS_SYSTEMMEMORY;
        result = m_directDraw->CreateSurface(&description, &m_backBuffer, nullptr);
    }
    ThrowIfFailed(result, "Failed to create flipping surface: %s");
}

void cQVDirectDrawWindow::SetUpFullScreen()
{
    ReleaseD3DRasterizerDevice();
    m_windowed = 0;
    ReleaseDisplaySurfaces();
    Destroy();
    // The window covers the screen before the exclusive level and the new display mode are set.
    MoveWindow(MakeScreenWindow(kFullScreenStyle), 0, 0, Display().width, Display().height, TRUE);
    ThrowIfFailed(m_directDraw->SetCooperativeLevel(GetWindowHandle(), DDSCL_EXCLUSIVE | DDSCL_FULLSCREEN),
                  "Failed to set cooperative level");
    ThrowIfFailed(m_directDraw->SetDisplayMode(Display().width, Display().height, GetBitsPerPixel(), 0, 0),
                  "Failed to set display mode");
    // Full screen has no offscreen format chosen, unlike the windowed set-up, which takes one from
    // the primary.
    ClearOffscreenPixelFormat();
    SetMouseCooperation();
    CreateFlippingChain();
    if (NeedsDepthBuffer())
        CreateDepthBuffer();
    // In full screen the clipper only follows the window and is not attached to the primary.
    m_clipper->SetHWnd(0, GetWindowHandle());
    ClearDisplaySurfaces();
    AttachPalette();
    RestoreD3D();
    RebindDirectSound();
    FinishSetUp();
}

void cQVDirectDrawWindow::CreateFlippingChain()
{
    DDSURFACEDESC2 description = {};
    description.dwSize = sizeof description;
    description.dwFlags = DDSD_CAPS | DDSD_BACKBUFFERCOUNT;
    // One back buffer: the chain flips between the primary and it.
    description.dwBackBufferCount = 1;
    description.ddsCaps.dwCaps = DDSCAPS_PRIMARYSURFACE | DDSCAPS_FLIP | DDSCAPS_COMPLEX |
                                 (NeedsDepthBuffer() ? DDSCAPS_3DDEVICE : 0);
    ThrowIfFailed(m_directDraw->CreateSurface(&description, &m_primary, nullptr), "Failed to create primary surface");
    DDSCAPS2 caps = {};
    caps.dwCaps = DDSCAPS_BACKBUFFER;
    // The attached back buffer is held as a reference of its own and released with the other
    // display surfaces.
    ThrowIfFailed(m_primary->GetAttachedSurface(&caps, &m_backBuffer), "Failed to create back buffer");
}

void cQVDirectDrawWindow::CreateDepthBuffer()
{
    // The device is chosen before the Z format is looked up and before the memory type is picked
    // from IsHardwareD3DDeviceChosen.
    ChooseD3DDevice();
    DDPIXELFORMAT format;
    if (!FindZBufferFormat(format))
        throw cQVParamException("Could not find any z-buffer formats");
    DDSURFACEDESC2 description = {};
    description.dwSize = sizeof description;
    description.dwFlags = DDSD_CAPS | DDSD_HEIGHT | DDSD_WIDTH | DDSD_PIXELFORMAT;
    description.dwWidth = Display().width;
    description.dwHeight = Display().height;
    description.ddpfPixelFormat = format;
    description.ddsCaps.dwCaps =
        DDSCAPS_ZBUFFER | (IsHardwareD3DDeviceChosen() ? DDSCAPS_VIDEOMEMORY : DDSCAPS_SYSTEMMEMORY);
    IDirectDrawSurface4* depth = nullptr;
    HRESULT result = m_directDraw->CreateSurface(&description, &depth, nullptr);
    ThrowIfFailed(result, "Failed to create Z buffer: %s");
    result = m_backBuffer->AddAttachedSurface(depth);
    if (FAILED(result)) {
        // On a failed attach the new surface is released and m_depthBuffer stays null.
        depth->Release();
        throw cQVParamException("Failed to attach Z buffer: %s", ResultCodeName(result));
    }
    m_depthBuffer = depth;
}

// The client area becomes width x height, and the window is centred on the
// screen.
void cQVDirectDrawWindow::CentreClientArea()
{
    HWND handle = GetWindowHandle();
    RECT client;
    RECT frame;
    GetClientRect(handle, &client);
    GetWindowRect(handle, &frame);
    // With a 600 x 400 client area in a 630 x 440 frame and a 640 x 480 display, the window
    // becomes 670 x 520; on a 1024 x 768 screen it goes to 177, 124.
    const int width = (frame.right - frame.left) + (Display().width - (client.right - client.left));
    const int height = (frame.bottom - frame.top) + (Display().height - (client.bottom - client.top));
    const int x = GetSystemMetrics(SM_CXSCREEN) / 2 - width / 2;
    const int y = GetSystemMetrics(SM_CYSCREEN) / 2 - height / 2;
    MoveWindow(handle, x, y, width, height, TRUE);
}

void cQVDirectDrawWindow::ClearDisplaySurfaces()
{
    // Both surfaces are filled with colour 0 over the display's whole size.
    const RECT all = {0, 0, Display().width, Display().height};
    DDBLTFX effects = {};
    effects.dwSize = sizeof effects;
    effects.dwFillColor = 0;
    m_backBuffer->Blt(const_cast<RECT*>(&all), nullptr, nullptr, DDBLT_COLORFILL, &effects);
    m_primary->Blt(const_cast<RECT*>(&all), nullptr, nullptr, DDBLT_COLORFILL, &effects);
}

void cQVDirectDrawWindow::AttachPalette()
{
    m_backBuffer->SetPalette(gPalette);
    m_primary->SetPalette(gPalette);
}

void cQVDirectDrawWindow::FinishSetUp()
{
    // The pixel format is learnt before the rasterizer is made.
    DiscoverPixelFormat();
    CreateRasterizer();
}

void cQVDirectDrawWindow::RestoreD3D()
{
    // A device is made again only if one existed before; the rasterizer lets go of the old one
    // first, and live textures are restored before it takes the new one, which may be null.
    if (HasD3DDeviceExisted()) {
        AttachD3DRasterizer(nullptr);
        MakeD3DDevice(m_backBuffer);
    }
    RestoreD3DTextures();
    AttachD3DRasterizer(GetD3DDevice());
}

// The rasterizer made at the first set-up survives every later switch.
void cQVDirectDrawWindow::CreateRasterizer()
{
    if (m_rasterizer)
        return;
    // 8 bits always gets a software rasterizer; with "software" any depth but 16 or 32 gets none,
    // and the function returns without tracing.
    const int bits = GetBitsPerPixel();
    if (bits == 8) {
        m_rasterizer = new cQVSoftwareRasterizerT<unsigned char>;
    } else if (IsSoftwareRequested()) {
        if (bits == 16)
            m_rasterizer = new cQVSoftwareRasterizerT<unsigned short>;
        else if (bits == 32)
            m_rasterizer = new cQVSoftwareRasterizerT<u32>;
    } else {
        m_rasterizer = new cQVD3DRasterizer;
    }
    if (!m_rasterizer)
        return;
    DriverTrace(bits == 8 || IsSoftwareRequested() ? "Creating software rasterizer" : "Creating D3D rasterizer");
    // The window is the rasterizer's render target.
    m_rasterizer->SetRenderTarget(this);
}

void cQVDirectDrawWindow::Destroy()
{
    SuspendDirectSound();
    // DirectDraw must not be left drawing on a closed window: Wine's Direct3D
    // loses its OpenGL context with it, and the next set-up, or the release
    // of the device and the DirectDraw object, then corrupts its memory. So
    // the Direct3D device and the display surfaces go while the window is
    // still there (a mode switch has released them already; the shutdown
    // has not), the mouse lets go of it, and the desktop holds DirectDraw
    // until the next set-up or the shutdown.
    ReleaseD3DRasterizerDevice();
    ReleaseDisplaySurfaces();
    // With no window yet there is no mouse or cooperative level to undo; the base Destroy then
    // closes the window.
    if (GetWindowHandle()) {
        if (gMouse)
            gMouse->Unacquire();
        m_directDraw->SetCooperativeLevel(GetDesktopWindow(), DDSCL_NORMAL);
    }
    cIQVWindowsWindow::Destroy();
}
