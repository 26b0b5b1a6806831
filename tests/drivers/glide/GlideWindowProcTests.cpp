#include <gtest/gtest.h>

#include "drivers/glide/QVGlideWindowWin32.h"
#include "platform/win32/QVWindowProc.h"
#include "tests/platform/win32/TestWindow.h"

namespace {

// A window of fxplex's procedure with a window object attached, beside
// another window of the same thread that holds the keyboard focus until
// an activation message arrives.
class GlideWindowActivation : public ::testing::Test
{
protected:
    GlideWindowActivation()
    {
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = GlideWindowProc;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = "QVGlideTestWindow";
        RegisterClassA(&windowClass);
        m_handle = CreateWindowExA(0, "QVGlideTestWindow", "glide", WS_POPUP | WS_VISIBLE, 40, 40, 320, 240,
                                   nullptr, nullptr, windowClass.hInstance, nullptr);
        m_other = CreateWindowExA(0, "STATIC", "other", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 50, 50, nullptr,
                                  nullptr, windowClass.hInstance, nullptr);
        if (m_handle)
            SetWindowLongPtrA(m_handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&m_object));
    }
    ~GlideWindowActivation() override
    {
        DestroyWindow(m_other);
        DestroyWindow(m_handle);
    }

    cTestWindow m_object; // only read through the window's user data
    HWND m_handle = nullptr;
    HWND m_other = nullptr;
};

// The messages are sent by hand: the system's own activation would hand the
// focus over itself under Wine, and so hide what the procedure does.
TEST_F(GlideWindowActivation, ActivatedWindowTakesTheKeyboardFocusUnlessMinimized)
{
    ASSERT_NE(nullptr, m_handle);
    ASSERT_NE(nullptr, m_other);
    struct sActivation
    {
        UINT message;
        WPARAM wParam;
        bool takesFocus;
    };
    const sActivation cases[] = {
        {WM_ACTIVATE, WA_ACTIVE, true},
        {WM_ACTIVATE, WA_CLICKACTIVE, true},
        {WM_ACTIVATE, WA_INACTIVE, false},
        {WM_ACTIVATE, MAKEWPARAM(WA_ACTIVE, 1), false}, // activated while minimized
        {WM_ACTIVATEAPP, TRUE, false},
    };
    for (const sActivation& c : cases) {
        SetFocus(m_other);
        ASSERT_EQ(m_other, GetFocus());
        EXPECT_EQ(0, SendMessageA(m_handle, c.message, c.wParam, 0));
        EXPECT_EQ(c.takesFocus ? m_handle : m_other, GetFocus()) << c.message << " " << c.wParam;
    }
}

} // namespace
