/*
 * Checks what the platform window base adds around a driver's window: holding one command
 * interpreter, drawing the cursor surface at the mouse position, and starting with nothing
 * attached. A stub window records only DrawSurface calls, and a counting interpreter reports its
 * deletion and its draws through counters it does not own. The last test checks that a kept
 * exception is thrown again once, with its type, and that a later one does not replace it.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/IQVCommandInterpreter.h"
#include "platform/core/QVKeptException.h"
#include "platform/core/QVPlatformWindow.h"
#include "tests/support/FakePlatform.h"

namespace {

// A driver's window reduced to recording the base's calls into it.
class cStubWindow : public cQVPlatformWindow
{
public:
    void Create(bool) override {}
    void Refresh() override {}
    void Paint() override {}
    void Blackout() override {}
    void DrawSurfacePart(int, int, int, int, int, int, cIQVGraphicSurface*, bool) override {}
    // Cursor drawing arrives here, so this is the only call the stub keeps.
    void DrawSurface(int x, int y, cIQVGraphicSurface* surface, bool toBack) override
    {
        m_drawn.push_back({x, y, surface, toBack});
    }
    void FillRect(const int*, const u32*, bool) override {}
    void FrameRect(const int*, const u32*, bool) override {}
    void SetFont(cIQVFont*) override {}
    void DrawTextInRect(const int*, const char*, const u32*, bool) override {}
    void DrawText(int, int, const char*, const u32*, bool) override {}
    void DrawLine(int, int, int, int, const u32*, bool) override {}
    int GetTextHeight(const char*) override { return 0; }
    int GetTextWidth(const char*) override { return 0; }
    void PumpMessages() override {}
    void SetPalette(const u32*) override {}
    void Destroy() override {}

    struct sDraw
    {
        int x, y;
        cIQVGraphicSurface* surface;
        bool toBack;
    };
    std::vector<sDraw> m_drawn;
};

// Counts its deletion and its draws, and remembers the window it was given.
class cCountingInterpreter : public cIQVCommandInterpreter
{
public:
    // The counter lives outside the object, so its deletion can be seen after it is gone.
    explicit cCountingInterpreter(int* deletions) : m_deletions(deletions) {}
    ~cCountingInterpreter() override { ++*m_deletions; }
    void OnMouseUp(int, int, unsigned) override {}
    void OnMouseDown(int, int, unsigned) override {}
    void OnMouseMove(int, int, int, int, int, unsigned) override {}
    void OnChar(int) override {}
    void OnKeyDown(int) override {}
    void OnKeyUp(int) override {}
    void OnKeyHeld(int) override {}
    void OnKeyNotHeld(int) override {}
    void OnCommand(int) override {}
    void SetWindow(cIQVPlatformWindow* window) override { m_window = window; }
    cIQVPlatformWindow* GetWindow() override { return m_window; }
    void Draw() override { ++m_draws; }

    int* m_deletions;
    cIQVPlatformWindow* m_window = nullptr;
    int m_draws = 0;
};

TEST(PlatformWindow, StartsWithoutInterpreterRasterizerOrHandle)
{
    cStubWindow window;
    EXPECT_EQ(nullptr, window.GetCommandInterpreter());
    EXPECT_EQ(nullptr, window.GetRasterizer());
    EXPECT_EQ(nullptr, window.GetHandle());
    EXPECT_EQ(nullptr, window.Lock());
    window.DrawCommandInterpreter(); // nothing installed: nothing happens
}

TEST(PlatformWindow, OnlyTheLastInstalledInterpreterIsDeletedWithTheWindow)
{
    int firstDeleted = 0;
    int secondDeleted = 0;
    cCountingInterpreter first(&firstDeleted);
    {
        cStubWindow window;
        // The window hands itself to each interpreter it is given.
        window.SetCommandInterpreter(&first);
        EXPECT_EQ(&window, first.m_window);
        cCountingInterpreter* second = new cCountingInterpreter(&secondDeleted);
        // Installing a second interpreter does not delete the first, which lives on the stack.
        window.SetCommandInterpreter(second);
        EXPECT_EQ(second, window.GetCommandInterpreter());
        EXPECT_EQ(&window, second->m_window);
        // Only the interpreter installed now is asked to draw.
        window.DrawCommandInterpreter();
        EXPECT_EQ(1, second->m_draws);
        EXPECT_EQ(0, first.m_draws);
    }
    EXPECT_EQ(0, firstDeleted);
    EXPECT_EQ(1, secondDeleted);
}

TEST(PlatformWindow, CursorIsDrawnAtTheMousePositionOnlyWhenVisibleAndSet)
{
    cStubWindow window;
    tCallLog log;
    cFakeSurface surface(log);
    cIQVGraphicSurface* cursor = &surface;
    window.SetMousePosition(17, 230);
    window.SetCursorVisible(true);
    // Visible but with no cursor surface yet, so nothing is drawn.
    window.DrawCursor(); // no surface yet
    window.SetCursorSurface(cursor);
    window.SetCursorVisible(false);
    window.DrawCursor(); // hidden
    window.SetCursorVisible(true);
    EXPECT_TRUE(window.IsCursorVisible());
    // Only this call, with the cursor visible and a surface set, draws.
    window.DrawCursor();
    ASSERT_EQ(1u, window.m_drawn.size());
    EXPECT_EQ(17, window.m_drawn[0].x);
    EXPECT_EQ(230, window.m_drawn[0].y);
    EXPECT_EQ(cursor, window.m_drawn[0].surface);
    EXPECT_TRUE(window.m_drawn[0].toBack);
    const int* position = window.GetMousePosition();
    EXPECT_EQ(17, position[0]);
    EXPECT_EQ(230, position[1]);
}

TEST(KeptException, IsThrownAgainOnceWithItsTypeAndTheFirstOneWins)
{
    RethrowKeptException(); // nothing kept: nothing thrown
    try {
        throw std::runtime_error("first");
    } catch (...) {
        // Called inside a catch, where there is a current exception to keep.
        KeepCurrentException();
    }
    try {
        throw std::logic_error("second");
    } catch (...) {
        // A second kept exception does not replace the first.
        KeepCurrentException();
    }
    try {
        RethrowKeptException();
        FAIL() << "the kept exception was not thrown";
    } catch (const std::runtime_error& kept) {
        EXPECT_EQ(std::string("first"), kept.what());
    }
    RethrowKeptException(); // forgotten after the throw
}

} // namespace
