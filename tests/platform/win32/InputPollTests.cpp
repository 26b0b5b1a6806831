/*
 * Drives the shared input poll through a test window with a recording interpreter. Each poll
 * reports every virtual key, through the key map, as held or not held. It then reads the
 * DirectInput mouse and reports one move at the position the window stored from its last
 * WM_MOUSEMOVE. The mouse device is made once for the whole suite. Each test sets it to
 * non-exclusive background use, so it can be read without the window in front.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/QVDriverState.h"
#include "platform/core/QVKeyMap.h"
#include "platform/win32/QVDriverWin32.h"
#include "platform/win32/QVInputPoll.h"
#include "tests/platform/win32/RecordingInterpreter.h"
#include "tests/platform/win32/TestWindow.h"
#include "tests/support/FakeApplication.h"

namespace {

class InputPoll : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Set before the suite's single DirectInput mouse is created.
        gInstance = GetModuleHandleA(nullptr);
        CreateDirectInputMouse();
    }
    static void TearDownTestSuite() { ReleaseDirectInputMouse(); }

    InputPoll()
    {
        BuildKeyMap();
        gDriverApplication = &m_application;
        m_window.Create(true);
        m_interpreter = new cRecordingInterpreter;
        m_window.SetCommandInterpreter(m_interpreter);
        // Unacquired before its cooperative level changes, since DirectInput refuses that change
        // on an acquired device.
        gMouse->Unacquire();
        gMouse->SetCooperativeLevel(m_window.Handle(), DISCL_NONEXCLUSIVE | DISCL_BACKGROUND);
        m_window.PumpMessages();
        // Forget what was pressed before, so "pressed since the last query" is clean.
        for (int key = 0; key < kVirtualKeyCount; ++key)
            GetAsyncKeyState(key);
        // Drops whatever creation and the first pump reported.
        m_interpreter->m_events.clear();
    }
    ~InputPoll() override
    {
        gMouse->Unacquire();
        gDriverApplication = nullptr;
    }

    static void Key(BYTE virtualKey, bool down)
    {
        keybd_event(virtualKey, 0, down ? 0 : KEYEVENTF_KEYUP, 0);
    }

    // Polls until the mouse device has been acquired and read once.
    std::vector<std::string> PollUntilMouseMoves()
    {
        // A poll can fail and merely acquire the device, so up to three polls are tried; the moves
        // of the last one are returned.
        for (int attempt = 0; attempt < 3; ++attempt) {
            m_interpreter->m_events.clear();
            m_window.PollInput();
            if (!m_interpreter->Events("MouseMove").empty())
                break;
        }
        return m_interpreter->Events("MouseMove");
    }

    cFakeApplication m_application;
    cTestWindow m_window;
    cRecordingInterpreter* m_interpreter;
};

TEST_F(InputPoll, WithNoKeyDownEveryKeyIsReportedNotHeldOnceInKeyOrder)
{
    PollKeys(m_window);
    EXPECT_TRUE(m_interpreter->Events("KeyHeld").empty());
    const std::vector<std::string> notHeld = m_interpreter->Events("KeyNotHeld");
    ASSERT_EQ(256u, notHeld.size());
    // One "KeyNotHeld" per virtual key, in key order, carrying the key map's code rather than the
    // virtual key.
    for (int key = 0; key < kVirtualKeyCount; ++key)
        EXPECT_EQ(std::to_string(gKeyMap[key]), notHeld[key]) << "virtual key " << key;
}

TEST_F(InputPoll, HeldF10IsReportedAsCode68)
{
    Key(VK_F10, true);
    PollKeys(m_window);
    // Released right after the poll, so the key is not left down for later tests.
    Key(VK_F10, false);
    EXPECT_EQ(std::vector<std::string>{"68"}, m_interpreter->Events("KeyHeld"));
    EXPECT_EQ(255u, m_interpreter->Events("KeyNotHeld").size());
}

TEST_F(InputPoll, EachPollEndsInOneMouseMoveAtTheStoredPositionWithTheHeldModifiers)
{
    PostMessageA(m_window.Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(77, 66));
    m_window.PumpMessages();
    std::vector<std::string> moves = PollUntilMouseMoves();
    ASSERT_EQ(1u, moves.size());
    // 77 and 66 come from the posted message; the three deltas and the last field are zero.
    EXPECT_EQ("77 66 0 0 0 0", moves[0]);
    EXPECT_EQ(256u, m_interpreter->Events("KeyNotHeld").size());

    Key(VK_SHIFT, true);
    Key(VK_CONTROL, true);
    m_interpreter->m_events.clear();
    m_window.PollInput();
    Key(VK_CONTROL, false);
    Key(VK_SHIFT, false);
    moves = m_interpreter->Events("MouseMove");
    ASSERT_EQ(1u, moves.size());
    // Shift and Control held during the poll give 12 in the last field, while the position stays
    // the stored one.
    EXPECT_EQ("77 66 0 0 0 12", moves[0]);
}

TEST_F(InputPoll, FailedMouseReadAcquiresTheDeviceAndReportsNoMove)
{
    gMouse->Unacquire();
    // A read of the unacquired device fails, so this poll reports the keys but no move.
    m_window.PollInput();
    EXPECT_TRUE(m_interpreter->Events("MouseMove").empty());
    EXPECT_EQ(256u, m_interpreter->Events("KeyNotHeld").size() + m_interpreter->Events("KeyHeld").size());
    m_interpreter->m_events.clear();
    m_window.PollInput();
    EXPECT_EQ(1u, m_interpreter->Events("MouseMove").size()) << "acquired by the failed poll";
}

TEST_F(InputPoll, WithoutAnInterpreterThePollDoesNothing)
{
    m_window.SetCommandInterpreter(nullptr);
    // With no interpreter, not even the keys are reported.
    m_window.PollInput();
    m_window.SetCommandInterpreter(m_interpreter);
    EXPECT_TRUE(m_interpreter->m_events.empty());
}

} // namespace
