#include "drivers/opengl/QVOpenGLWindowWin32.h"

#include <cstring>

#include <GL/gl.h>

#include "platform/QVParamException.h"
#include "platform/core/QVDisplayFormat.h"
#include "platform/core/QVKeyMap.h"
#include "platform/win32/QVDriverWin32.h"
#include "platform/win32/QVInputPoll.h"
#include "platform/win32/QVWindowClass.h"
#include "platform/win32/QVWindowProc.h"

namespace {

const DWORD kWindowedStyle = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_MINIMIZEBOX;
const DWORD kFullScreenStyle = WS_POPUP | WS_VISIBLE;

} // namespace

cQVOpenGLWindowWin32::~cQVOpenGLWindowWin32()
{
    Destroy();
}

void cQVOpenGLWindowWin32::Create(bool windowed)
{
    RegisterDriverWindowClass("App Window", PlatformWindowProc, LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW)),
                              WHITE_BRUSH);
    MakeWindow(windowed);
    BuildKeyMap();
    m_deviceContext = GetDC(GetWindowHandle());
    SetUpPixelFormat();
    m_context = wglCreateContext(m_deviceContext);
    wglMakeCurrent(m_deviceContext, m_context);
    GetGL().SetDevice(&m_device);
    InitGLState();
    MakeFontLists();
}

void cQVOpenGLWindowWin32::MakeWindow(bool windowed)
{
    // In a window the frame goes around the display's size, so that the
    // picture and the mouse positions fill the client area exactly.
    const DisplayRecord& display = *GetDriverDisplayRecord();
    const DWORD style = windowed ? kWindowedStyle : kFullScreenStyle;
    RECT frame = {0, 0, display.width, display.height};
    if (windowed)
        AdjustWindowRect(&frame, style, FALSE);
    HWND handle = CreateWindowExA(0, "App Window", "", style, 0, 0, frame.right - frame.left,
                                  frame.bottom - frame.top, GetDesktopWindow(), nullptr, gInstance, nullptr);
    if (!handle)
        throw cQVParamException("Failed to create window");
    AttachWindowObject(handle, this);
}

void cQVOpenGLWindowWin32::SetUpPixelFormat()
{
    PIXELFORMATDESCRIPTOR wanted = {};
    wanted.nSize = sizeof wanted;
    wanted.nVersion = 1;
    wanted.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    wanted.iPixelType = PFD_TYPE_RGBA;
    wanted.cColorBits = 32;
    wanted.cDepthBits = 32;
    const int format = ChoosePixelFormat(m_deviceContext, &wanted);
    if (format == 0)
        throw cQVParamException("OpenGL - could not choose pixel format for 32-bit color");
    if (!SetPixelFormat(m_deviceContext, format, &wanted))
        throw cQVParamException("OpenGL - could not set pixel format for 32-bit color");
    PIXELFORMATDESCRIPTOR chosen = {};
    DescribePixelFormat(m_deviceContext, format, sizeof chosen, &chosen);
    if (chosen.dwFlags & PFD_NEED_PALETTE)
        throw cQVParamException("OpenGL - paletted modes not supported in Quenvar");
}

void cQVOpenGLWindowWin32::MakeFontLists()
{
    const GLuint base = glGenLists(kGlyphCount);
    wglUseFontBitmapsA(m_deviceContext, kFirstGlyph, kGlyphCount, base);
    // Wine's font bitmaps leave GL_OUT_OF_MEMORY behind for a glyph with no
    // pixels: Mesa refuses its empty bitmap in a list. SetFontLists makes
    // those lists again, and the error must not stay for whoever asks OpenGL
    // next.
    while (glGetError() != GL_NO_ERROR) {
    }
    sGlyph glyphs[kGlyphCount];
    AskGlyphs(glyphs);
    SetFontLists(base, glyphs);
}

void cQVOpenGLWindowWin32::AskGlyphs(sGlyph* glyphs) const
{
    // A glyph whose outline needs no bitmap has no pixels. GDI has no
    // outlines of a raster font (GDI_ERROR): none of its glyphs counts as
    // blank then, and its lists stay as made.
    const MAT2 identity = {{0, 1}, {0, 0}, {0, 0}, {0, 1}};
    for (int i = 0; i < kGlyphCount; ++i) {
        GLYPHMETRICS metrics = {};
        const DWORD size =
            GetGlyphOutlineA(m_deviceContext, kFirstGlyph + i, GGO_BITMAP, &metrics, 0, nullptr, &identity);
        glyphs[i].blank = size == 0;
        glyphs[i].width = metrics.gmCellIncX;
    }
}

void cQVOpenGLWindowWin32::Refresh()
{
    DrawCursor();
    glFlush();
    SwapBuffers(m_deviceContext);
}

void cQVOpenGLWindowWin32::Paint()
{
    PAINTSTRUCT paint;
    BeginPaint(GetWindowHandle(), &paint);
    EndPaint(GetWindowHandle(), &paint);
}

void cQVOpenGLWindowWin32::PollInput()
{
    PollKeys(*this);
}

int cQVOpenGLWindowWin32::GetTextHeight(const char*)
{
    TEXTMETRICA metrics = {};
    GetTextMetricsA(m_deviceContext, &metrics);
    return metrics.tmHeight;
}

int cQVOpenGLWindowWin32::GetTextWidth(const char* text)
{
    SIZE size = {0, 0};
    GetTextExtentPoint32A(m_deviceContext, text, static_cast<int>(std::strlen(text)), &size);
    return size.cx;
}

void cQVOpenGLWindowWin32::PumpMessages()
{
    PumpWindowMessages();
}

void cQVOpenGLWindowWin32::Destroy()
{
    if (!GetWindowHandle())
        return;
    // Nothing reaches OpenGL once its context is gone.
    GetGL().SetDevice(nullptr);
    wglMakeCurrent(nullptr, nullptr);
    ReleaseDC(GetWindowHandle(), m_deviceContext);
    wglDeleteContext(m_context);
    DestroyWindow(GetWindowHandle());
    m_deviceContext = nullptr;
    m_context = nullptr;
    SetHandle(nullptr);
}
