/*
 * Implements the test window: a pop-up of its own registered class whose messages go to
 * PlatformWindowProc. Input polling and message pumping are handed to the shared driver functions.
 */
#include "tests/platform/win32/TestWindow.h"

#include "platform/QVParamException.h"
#include "platform/win32/QVInputPoll.h"
#include "platform/win32/QVWindowProc.h"

namespace {

const char kClassName[] = "QVTestWindow";

void RegisterTestClass()
{
    // Registration holds for the whole process, so it is done once; the flag is set only after
    // success, so a failed registration is retried on the next call.
    static bool registered = false;
    if (registered)
        return;
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = PlatformWindowProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = kClassName;
    if (!RegisterClassA(&windowClass))
        throw cQVParamException("RegisterClassA failed");
    registered = true;
}

} // namespace

cTestWindow::~cTestWindow()
{
    Destroy();
}

void cTestWindow::Create(bool)
{
    CreateUnattached();
    // Attaching ties this object to the window, so PlatformWindowProc can pass its messages here.
    AttachWindowObject(m_created, this);
}

void cTestWindow::CreateUnattached()
{
    RegisterTestClass();
    m_created = CreateWindowExA(0, kClassName, "Quenvar Test Window", WS_POPUP | WS_VISIBLE, 40, 40, 320,
                                240, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    if (!m_created)
        throw cQVParamException("CreateWindowExA failed");
}

void cTestWindow::Paint()
{
    ++m_paints;
    PAINTSTRUCT paint;
    // BeginPaint and EndPaint validate the dirty region, so Windows stops sending WM_PAINT.
    BeginPaint(m_created, &paint);
    EndPaint(m_created, &paint);
}

void cTestWindow::PollInput()
{
    PollKeysAndMouse(*this);
}

void cTestWindow::PumpMessages()
{
    PumpWindowMessages();
}

void cTestWindow::Destroy()
{
    if (!m_created)
        return;
    // Clears the attached object first, so messages raised while the window is destroyed do not
    // reach this object.
    SetWindowLongPtrA(m_created, GWLP_USERDATA, 0);
    DestroyWindow(m_created);
    // Nulled so that the destructor's call after an explicit Destroy does nothing.
    m_created = nullptr;
}
