#include "tests/support/FakePlatform.h"

#include "framework/app/IQVApplication.h"
#include "framework/app/QVParamException.h"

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
}

cFakeWindow::~cFakeWindow()
{
    delete m_interpreter;
}

void cFakeWindow::Create(bool windowed)
{
    m_windowed = windowed;
    m_log.push_back(windowed ? "window.Create windowed" : "window.Create fullscreen");
}

void cFakeWindow::SetCommandInterpreter(cIQVCommandInterpreter* interpreter)
{
    m_interpreter = interpreter;
    interpreter->SetWindow(this);
    m_log.push_back("window.SetCommandInterpreter");
}

void cFakeWindow::Refresh() { m_log.push_back("window.Refresh"); }

void cFakeWindow::DrawCommandInterpreter()
{
    m_log.push_back("window.DrawCommandInterpreter");
    if (m_interpreter)
        m_interpreter->Draw();
}

void cFakeWindow::PollInput() { m_log.push_back("window.PollInput"); }

void cFakeWindow::PumpMessages()
{
    ++m_pumps;
    m_log.push_back("window.PumpMessages");
    if (m_onPump)
        m_onPump(*this);
}

void cFakeWindow::Destroy() { m_log.push_back("window.Destroy"); }

void cFakeFactory::Initialize()
{
    m_log.push_back("factory.Initialize");
    if (m_application)
        m_screenWidthAtInitialize = m_application->GetCommandInt("screen", 0);
    if (m_initializeFailure)
        throw cQVParamException("%s", m_initializeFailure);
}

void cFakeFactory::Shutdown() { m_log.push_back("factory.Shutdown"); }

cIQVGraphicSurface* cFakeFactory::CreateSurfaceFromFile(const char* name)
{
    cIQVGraphicSurface* surface = CreateSurface();
    surface->LoadImage(name);
    return surface;
}

cIQVGraphicSurface* cFakeFactory::CreateSurface()
{
    m_log.push_back("factory.CreateSurface");
    return new cFakeSurface(m_log);
}

void cFakeFactory::DestroySurface(cIQVGraphicSurface* surface)
{
    m_log.push_back("factory.DestroySurface");
    delete surface;
}

cIQVPlatformWindow* cFakeFactory::CreateWindow()
{
    m_log.push_back("factory.CreateWindow");
    m_window = new cFakeWindow(m_log);
    m_window->m_onPump = m_onPump;
    return m_window;
}

void cFakeFactory::DestroyWindow(cIQVPlatformWindow* window)
{
    m_log.push_back("factory.DestroyWindow");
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
    for (int i = 0; i < 20; ++i)
        out[i] = m_format[i];
}
