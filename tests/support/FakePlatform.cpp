/*
 * Most calls on the fakes append a line to a call log that the test owns and that every surface
 * and window shares by reference, so the log must outlive them. The window's 2-D drawing calls go
 * to its own draw list instead. The factory's fields make Initialize throw or CreateSurface give
 * null. It also counts live surfaces and remembers the last window it made, forgetting that window
 * when it is destroyed.
 */
#include "tests/support/FakePlatform.h"

#include <cstring>

#include "platform/IQVApplication.h"
#include "platform/QVParamException.h"

void cFakeSurface::SetDimensions(int width, int height, bool keyed)
{
    m_width = width;
    m_height = height;
    m_keyed = keyed;
}

void cFakeSurface::SetColorKey(u32 colour)
{
    m_key = colour;
    m_keyed = true;
}

void cFakeSurface::LoadImage(const char* name)
{
    m_log.push_back(std::string("surface.LoadImage ") + name);
    m_loaded = name;
    m_keyedAtLoad = m_keyed;
    // The name and key state are recorded before any lookup, so a failed load still shows in the
    // log and in m_loaded; without an image table the size stays as it was.
    if (!m_images)
        return;
    auto image = m_images->find(name);
    if (image == m_images->end())
        throw cQVParamException("Failed to open %s", name);
    // Only the size comes from the table; the key state is passed back unchanged.
    SetDimensions(image->second.width, image->second.height, m_keyed);
}

void cFakeWindow::Create(bool windowed)
{
    m_windowed = windowed;
    m_log.push_back(windowed ? "window.Create windowed" : "window.Create fullscreen");
}

void cFakeWindow::SetCommandInterpreter(cIQVCommandInterpreter* interpreter)
{
    // The interpreter must not be null: it is told its window before the call is logged.
    m_interpreter = interpreter;
    interpreter->SetWindow(this);
    m_log.push_back("window.SetCommandInterpreter");
}

void cFakeWindow::DrawSurfacePart(int destX, int destY, int srcX, int srcY, int width, int height,
                                  cIQVGraphicSurface* surface, bool toBack)
{
    sDrawCall call;
    call.what = "DrawSurfacePart";
    call.x = destX;
    call.y = destY;
    call.srcX = srcX;
    call.srcY = srcY;
    call.width = width;
    call.height = height;
    call.surface = surface;
    call.toBack = toBack;
    m_draws.push_back(call);
}

void cFakeWindow::DrawSurface(int x, int y, cIQVGraphicSurface* surface, bool toBack)
{
    sDrawCall call;
    call.what = "DrawSurface";
    call.x = x;
    call.y = y;
    call.surface = surface;
    call.toBack = toBack;
    m_draws.push_back(call);
}

namespace {

// Copies all four rect ints and reads the colour through its pointer, so both pointers must be
// valid.
sDrawCall RectCall(const char* what, const int* rect, const u32* colour, bool toBack)
{
    sDrawCall call;
    call.what = what;
    std::memcpy(call.rect, rect, sizeof call.rect);
    call.colour = *colour;
    call.toBack = toBack;
    return call;
}

} // namespace

void cFakeWindow::FillRect(const int* rect, const u32* colour, bool toBack)
{
    m_draws.push_back(RectCall("FillRect", rect, colour, toBack));
}

void cFakeWindow::FrameRect(const int* rect, const u32* colour, bool toBack)
{
    m_draws.push_back(RectCall("FrameRect", rect, colour, toBack));
}

void cFakeWindow::DrawText(int x, int y, const char* text, const u32* colour, bool toBack)
{
    sDrawCall call;
    call.what = "DrawText";
    call.x = x;
    call.y = y;
    call.text = text;
    call.colour = *colour;
    call.toBack = toBack;
    m_draws.push_back(call);
}

int cFakeWindow::GetTextWidth(const char* text)
{
    // With m_charWidth 8, "abc" measures 24; with the default 0, every text measures 0.
    return m_charWidth * static_cast<int>(std::strlen(text));
}

void cFakeWindow::Refresh() { m_log.push_back("window.Refresh"); }

void cFakeWindow::DrawCommandInterpreter()
{
    m_log.push_back("window.DrawCommandInterpreter");
    // The call is logged even when no interpreter is installed; only the drawing is skipped.
    if (m_interpreter)
        m_interpreter->Draw();
}

void cFakeWindow::PollInput() { m_log.push_back("window.PollInput"); }

void cFakeWindow::PumpMessages()
{
    ++m_pumps;
    m_log.push_back("window.PumpMessages");
    // The hook runs after the pump is counted and logged, so it already sees the new m_pumps.
    if (m_onPump)
        m_onPump(*this);
}

void cFakeWindow::Destroy() { m_log.push_back("window.Destroy"); }

void cFakeFactory::Initialize()
{
    m_log.push_back("factory.Initialize");
    // "screen" is read only if an application was set before Initialize; otherwise it stays 0, and
    // cFakeApplication gives -1 when the option is absent.
    if (m_application)
        m_screenWidthAtInitialize = m_application->GetCommandInt("screen", 0);
    // The throw comes after the log line and the screen read, so both still happen; the text goes
    // through "%s" so a percent sign in it is not taken as a format.
    if (m_initializeFailure)
        throw cQVParamException("%s", m_initializeFailure);
}

void cFakeFactory::Shutdown() { m_log.push_back("factory.Shutdown"); }

cIQVGraphicSurface* cFakeFactory::CreateSurfaceFromFile(const char* name)
{
    // Goes through CreateSurface, so the log shows factory.CreateSurface before surface.LoadImage
    // and the surface is counted as live.
    cIQVGraphicSurface* surface = CreateSurface();
    surface->LoadImage(name);
    return surface;
}

cIQVGraphicSurface* cFakeFactory::CreateSurface()
{
    m_log.push_back("factory.CreateSurface");
    if (m_surfaceFails)
        return nullptr;
    ++m_liveSurfaces;
    // An empty table is passed as null, which makes the surface skip the lookup.
    return new cFakeSurface(m_log, m_images.empty() ? nullptr : &m_images);
}

void cFakeFactory::DestroySurface(cIQVGraphicSurface* surface)
{
    m_log.push_back("factory.DestroySurface");
    // Null is logged but not counted, so destroying null leaves m_liveSurfaces unchanged.
    if (surface)
        --m_liveSurfaces;
    delete surface;
}

cIQVPlatformWindow* cFakeFactory::CreateWindow()
{
    m_log.push_back("factory.CreateWindow");
    // Any earlier window is overwritten here, not destroyed; the hook and rasterizer are copied
    // now, so later changes to the factory's fields do not reach this window.
    m_window = new cFakeWindow(m_log);
    m_window->m_onPump = m_onPump;
    m_window->m_rasterizer = m_windowRasterizer;
    return m_window;
}

void cFakeFactory::DestroyWindow(cIQVPlatformWindow* window)
{
    m_log.push_back("factory.DestroyWindow");
    // Any window is deleted, and through cNullWindow its interpreter with it, but only the last
    // one made is forgotten.
    if (window == m_window)
        m_window = nullptr;
    delete window;
}

void cFakeFactory::SetApplication(cIQVApplication* application)
{
    m_log.push_back("factory.SetApplication");
    m_application = application;
}

void cFakeFactory::GetDisplayFormat(int* out)
{
    // out must hold kDisplayFormatSize ints; m_format is all zero unless the test sets it.
    for (int i = 0; i < kDisplayFormatSize; ++i)
        out[i] = m_format[i];
}
