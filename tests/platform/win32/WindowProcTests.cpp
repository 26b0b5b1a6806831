/*
 * Tests PlatformWindowProc through a test window attached to a recording interpreter.
 * gDriverApplication is a fake application that records activation and quitting. Messages are
 * either posted and delivered by PumpMessages, which also translates key presses into characters,
 * or sent directly. An exception from a handler does not leave the window procedure. It is kept
 * and rethrown by the pump, either right after the dispatch that raised it or, for a message sent
 * outside the pump, on the next pump.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/QVParamException.h"
#include "platform/core/QVDriverState.h"
#include "platform/core/QVKeyMap.h"
#include "platform/win32/QVDriverWin32.h"
#include "platform/win32/QVWindowProc.h"
#include "tests/platform/win32/RecordingInterpreter.h"
#include "tests/platform/win32/TestWindow.h"
#include "tests/support/FakeApplication.h"

namespace {

LPARAM Point(int x, int y)
{
    // Packs x into the low and y into the high 16 bits.
    return MAKELPARAM(x, y);
}

class WindowProc : public ::testing::Test
{
protected:
    WindowProc()
    {
        BuildKeyMap();
        gDriverApplication = &m_application;
        m_window.Create(true);
        m_interpreter = new cRecordingInterpreter;
        m_window.SetCommandInterpreter(m_interpreter);
        Drain();
    }
    ~WindowProc() override { gDriverApplication = nullptr; }

    // Lets everything queued at creation reach the window, then forgets it.
    void Drain()
    {
        m_window.PumpMessages();
        m_interpreter->m_events.clear();
    }

    void Post(UINT message, WPARAM wParam, LPARAM lParam)
    {
        // Fails the test if the message could not be queued.
        ASSERT_TRUE(PostMessageA(m_window.Handle(), message, wParam, lParam));
    }

    cFakeApplication m_application;
    cTestWindow m_window;
    cRecordingInterpreter* m_interpreter; // owned by the window
};

struct sMessageCase
{
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    const char* event;
};

TEST_F(WindowProc, PostedMessagesArriveWithTheirCodesAndButtonFlags)
{
    // Down and up events carry the Shift and Control bits of wParam ORed with their own button's
    // bit (left 1, right 2, middle 16). So WM_MBUTTONUP with MK_SHIFT gives 16 + 4 = 20, and
    // WM_RBUTTONUP with nothing gives 2. Coordinates are read unsigned, so 65535 stays 65535. Keys
    // go through the key map, so Escape becomes 1 and Tab 0.
    const sMessageCase cases[] = {
        {WM_MOUSEMOVE, MK_SHIFT, Point(10, 20), "MouseMove 10 20 0 0 0 6"},
        {WM_MOUSEMOVE, MK_LBUTTON, Point(11, 21), "MouseMove 11 21 0 0 0 2"},
        {WM_LBUTTONDOWN, MK_CONTROL | MK_LBUTTON, Point(30, 40), "MouseDown 30 40 9"},
        {WM_LBUTTONUP, MK_CONTROL, Point(30, 40), "MouseUp 30 40 9"},
        {WM_RBUTTONDOWN, MK_RBUTTON | MK_SHIFT | MK_CONTROL, Point(1, 2), "MouseDown 1 2 14"},
        {WM_RBUTTONUP, 0, Point(1, 2), "MouseUp 1 2 2"},
        {WM_MBUTTONDOWN, MK_MBUTTON, Point(5, 6), "MouseDown 5 6 16"},
        {WM_MBUTTONUP, MK_SHIFT, Point(5, 6), "MouseUp 5 6 20"},
        {WM_LBUTTONDOWN, 0, Point(65535, 32768), "MouseDown 65535 32768 1"},
        {WM_KEYDOWN, VK_ESCAPE, 0, "KeyDown 1"},
        {WM_KEYUP, VK_F10, 0, "KeyUp 68"},
        {WM_KEYDOWN, VK_TAB, 0, "KeyDown 0"},
        {WM_KEYDOWN, VK_LEFT, 0, "KeyDown 75"},
        {WM_CHAR, 'a', 0, "Char 97"},
        {WM_CHAR, 8, 0, "Char 8"},
        {WM_COMMAND, 1234, 0, "Command 1234"},
    };
    for (const sMessageCase& c : cases)
        Post(c.message, c.wParam, c.lParam);
    // One pump delivers all the posted messages in posting order.
    m_window.PumpMessages();
    std::vector<std::string> expected;
    for (const sMessageCase& c : cases)
        expected.push_back(c.event);
    // TranslateMessage queues the characters of the pressed Escape and Tab.
    expected.push_back("Char 27");
    expected.push_back("Char 9");
    EXPECT_EQ(expected, m_interpreter->m_events);
}

TEST_F(WindowProc, MouseMoveStoresThePositionEvenWithoutAnInterpreter)
{
    Post(WM_MOUSEMOVE, 0, Point(123, 45));
    m_window.PumpMessages();
    EXPECT_EQ(123, m_window.GetMousePosition()[0]);
    EXPECT_EQ(45, m_window.GetMousePosition()[1]);

    // Without an interpreter, the move still updates the stored position, while the key press and
    // the click are dropped.
    m_window.SetCommandInterpreter(nullptr);
    Post(WM_MOUSEMOVE, 0, Point(7, 8));
    Post(WM_KEYDOWN, VK_ESCAPE, 0);
    Post(WM_LBUTTONDOWN, 0, Point(7, 8));
    m_window.PumpMessages();
    EXPECT_EQ(7, m_window.GetMousePosition()[0]);
    EXPECT_EQ(8, m_window.GetMousePosition()[1]);
    m_window.SetCommandInterpreter(m_interpreter);
    EXPECT_TRUE(m_interpreter->m_events.size() == 1u) << "only the first move reached it";
}

TEST_F(WindowProc, ActivationReportsActiveForWaActiveOnlyAndQuitQuits)
{
    struct sActivation
    {
        UINT message;
        WPARAM wParam;
        bool active;
    };
    // For WM_ACTIVATE only WA_ACTIVE counts as active, so even WA_CLICKACTIVE reports inactive;
    // WM_ACTIVATEAPP follows its wParam.
    const sActivation cases[] = {
        {WM_ACTIVATE, WA_ACTIVE, true},       {WM_ACTIVATE, WA_INACTIVE, false},
        {WM_ACTIVATE, WA_CLICKACTIVE, false}, {WM_ACTIVATEAPP, TRUE, true},
        {WM_ACTIVATEAPP, FALSE, false},
    };
    for (const sActivation& c : cases) {
        // Sent, so the window procedure runs at once and each case sees only its own effect.
        EXPECT_EQ(0, SendMessageA(m_window.Handle(), c.message, c.wParam, 0));
        EXPECT_EQ(c.active, m_application.m_active) << c.message << " " << c.wParam;
    }
    EXPECT_FALSE(m_application.m_quit);
    Post(WM_QUIT, 0, 0); // posted to the window, so it is dispatched to it
    m_window.PumpMessages();
    EXPECT_TRUE(m_application.m_quit);
}

TEST_F(WindowProc, ActivatedWindowTakesTheKeyboardFocus)
{
    HWND other = CreateWindowExA(0, "STATIC", "other", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 50, 50, nullptr,
                                 nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(nullptr, other);
    SetFocus(other);
    ASSERT_EQ(other, GetFocus());
    // A click activation takes the focus even though it reports the application inactive.
    SendMessageA(m_window.Handle(), WM_ACTIVATE, WA_CLICKACTIVE, 0);
    EXPECT_EQ(m_window.Handle(), GetFocus());
    SetFocus(other);
    SendMessageA(m_window.Handle(), WM_ACTIVATE, WA_ACTIVE, 0);
    EXPECT_EQ(m_window.Handle(), GetFocus());
    SetFocus(other);
    SendMessageA(m_window.Handle(), WM_ACTIVATE, WA_INACTIVE, 0);
    EXPECT_EQ(other, GetFocus());
    DestroyWindow(other);
}

TEST_F(WindowProc, CloseDoesNotCloseTheWindowAndOtherMessagesGoToTheDefault)
{
    // WM_CLOSE is answered with 0, and the window stays.
    EXPECT_EQ(0, SendMessageA(m_window.Handle(), WM_CLOSE, 0, 0));
    EXPECT_TRUE(IsWindow(m_window.Handle()));
    // The default handler answers WM_GETTEXTLENGTH; the window procedure does not.
    EXPECT_EQ(19, SendMessageA(m_window.Handle(), WM_GETTEXTLENGTH, 0, 0));
    // WM_SETCURSOR is answered with 0 and leaves no cursor set.
    EXPECT_EQ(0, SendMessageA(m_window.Handle(), WM_SETCURSOR, 0, 0));
    EXPECT_EQ(nullptr, GetCursor());
}

TEST_F(WindowProc, PaintIsAnsweredByTheWindowAndThePumpReturns)
{
    // Marks the whole client area dirty, which queues a WM_PAINT for the pump.
    InvalidateRect(m_window.Handle(), nullptr, FALSE);
    const int before = m_window.m_paints;
    m_window.PumpMessages();
    // Exactly one paint: Paint validates the area, so the pump sees no second WM_PAINT and
    // returns.
    EXPECT_EQ(before + 1, m_window.m_paints);
}

TEST(WindowProcUnattached, MessagesBeforeTheObjectIsAttachedGoToTheDefault)
{
    cTestWindow window;
    window.CreateUnattached();
    // 19 is the length of the caption "Quenvar Test Window".
    EXPECT_EQ(19, SendMessageA(window.m_created, WM_GETTEXTLENGTH, 0, 0));
    // Not swallowed: the default handler closes the window.
    SendMessageA(window.m_created, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(window.m_created));
    // The window is gone, so the handle is dropped before the destructor's Destroy could use it.
    window.m_created = nullptr;
}

TEST_F(WindowProc, ThrowingHandlerIsRethrownByThePumpRightAfterItsDispatch)
{
    // 59 is the key map's code for F1, which is posted next.
    m_interpreter->m_throwOnKey = 59;
    Post(WM_KEYDOWN, VK_F1, 0);
    Post(WM_CHAR, 'x', 0);
    try {
        // F1 yields no character, so the queue holds just the key press and the 'x'.
        m_window.PumpMessages();
        FAIL() << "the pump did not throw";
    } catch (const cQVParamException& exception) {
        EXPECT_STREQ("Handler failed on key 59", exception.GetMessage());
    }
    EXPECT_EQ(std::vector<std::string>{"KeyDown 59"}, m_interpreter->m_events)
        << "no message is dispatched after the failure";
    // The kept exception was cleared when it was thrown.
    m_window.PumpMessages(); // the exception is gone, the rest of the queue goes on
    EXPECT_EQ(std::vector<std::string>({"KeyDown 59", "Char 120"}), m_interpreter->m_events);
}

TEST_F(WindowProc, FailureInAMessageSentOutsideThePumpIsThrownByTheNextPump)
{
    m_interpreter->m_throwOnKey = 59;
    // The failure does not come out of SendMessageA; it is kept until the next pump.
    EXPECT_EQ(0, SendMessageA(m_window.Handle(), WM_KEYDOWN, VK_F1, 0));
    EXPECT_THROW(m_window.PumpMessages(), cQVParamException);
    // Thrown once, then cleared.
    EXPECT_NO_THROW(m_window.PumpMessages());
}

TEST_F(WindowProc, AttachingSetsTheDriverWideHandle)
{
    // Attaching in Create sets the driver-wide handle.
    EXPECT_EQ(m_window.Handle(), gWindowHandle);
    EXPECT_EQ(m_window.m_created, m_window.Handle());
}

} // namespace
