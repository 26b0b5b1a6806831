/*
 * Tests the modal message box. DoModal installs the box as the window's interpreter and then
 * loops: one pump of the fake window, then one application frame that draws the installed
 * interpreter. A button release ends the loop, and the parent goes back in. A script of pump
 * actions plays the user's clicks, and a clock that advances on each read lets the opening
 * animation's waits pass at once. The tests also cover how the box lists its parent's spots under
 * its own, which spots it deletes, nesting, exceptions and the opening animation's drawing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "framework/app/QVApplication.h"
#include "framework/app/QVClock.h"
#include "framework/gui/QVButtonSpot.h"
#include "framework/gui/QVMessageBoxModal.h"
#include "platform/QVParamException.h"
#include "tests/framework/gui/GuiFixture.h"

namespace {

// A clock that moves one millisecond at every reading, so the animation's
// waits pass at once and their length can be read off.
u32 sNow = 0;
// Each read advances the shared time by one, so a wait that polls the clock ends after as many
// reads as it waits.
u32 SteppingClock()
{
    return ++sNow;
}

// What each pump of the fake window does, in turn; pumps past the end do
// nothing.
std::vector<std::function<void(cFakeWindow&)>> sPumpScript;
// m_pumps already counts the pump in progress, so the first pump runs the first script step.
void RunPumpScript(cFakeWindow& window)
{
    const std::size_t step = static_cast<std::size_t>(window.m_pumps) - 1;
    if (step < sPumpScript.size())
        sPumpScript[step](window);
}

// Stands in for the application's frame: it logs the call and draws whichever interpreter the
// window holds.
class cFrameRecorder : public cQVApplication
{
public:
    cFrameRecorder(tCallLog& log, cFakeWindow& window) : m_log(log), m_window(window) {}
    void Frame() override
    {
        m_log.push_back("application.Frame");
        m_window.DrawCommandInterpreter();
    }

private:
    tCallLog& m_log;
    cFakeWindow& m_window;
};

class cScreen : public cQVCommandInterpreter
{
public:
    // An empty screen reports no list at all, rather than an empty one.
    tHotSpotList* GetHotSpotList() override { return m_spots.empty() ? nullptr : &m_spots; }
    tHotSpotList m_spots;
};

// A message box with buttons at the given x positions, each 30 x 30 at y 0,
// in the given order; ids count from firstId.
class cTestBox : public cQVMessageBoxModal
{
public:
    cTestBox(cQVCommandInterpreter* parent, std::vector<int> xs, int firstId = 1) : cQVMessageBoxModal(parent)
    {
        int id = firstId;
        for (int x : xs) {
            // The buttons are heap-allocated and handed to AddSpot; m_buttons only keeps the
            // pointers for inspection.
            m_buttons.push_back(new cQVButtonSpot(x, 0, "bmp\\button.bmp", "", id++));
            AddSpot(m_buttons.back());
        }
    }
    // Empties the box's drawn list, including the parent's spots copied into it.
    void HideParent() { m_drawnSpots.clear(); }
    void SetRect(int left, int top, int right, int bottom)
    {
        m_rect[0] = left;
        m_rect[1] = top;
        m_rect[2] = right;
        m_rect[3] = bottom;
    }
    bool IsRunning() const { return m_running; }
    int Result() const { return m_result; }
    std::vector<cQVButtonSpot*> m_buttons;
};

class ModalInterpreter : public cGuiTest
{
protected:
    ModalInterpreter() : m_application(m_log, m_window)
    {
        // A 90-wide strip makes each button 30 x 30.
        m_factory.m_images["bmp\\button.bmp"] = {90, 30};
        gApplication = &m_application;
        // Installs the application, clock, pump hook and screen before any box runs; the
        // destructor clears them again.
        SetClockSource(SteppingClock);
        sPumpScript.clear();
        m_window.m_onPump = RunPumpScript;
        m_window.SetCommandInterpreter(&m_screen);
    }
    ~ModalInterpreter() override
    {
        m_window.m_interpreter = nullptr; // the screen is not the window's to delete
        SetClockSource(nullptr);
        gApplication = nullptr;
    }

    // A press at downX and a release at upX, both at y 10, through whichever interpreter is
    // installed at the time.
    static void Click(cFakeWindow& window, int downX, int upX, unsigned buttons = kMouseLeft)
    {
        window.m_interpreter->OnMouseDown(downX, 10, buttons);
        window.m_interpreter->OnMouseUp(upX, 10, buttons);
    }

    cFrameRecorder m_application;
    cScreen m_screen;
};

TEST_F(ModalInterpreter, RunsPumpsAndFramesUntilAButtonClosesItThenReinstallsTheParent)
{
    cTestBox box(&m_screen, {0, 100});
    EXPECT_EQ(&m_window, box.GetWindow());
    cIQVCommandInterpreter* installedDuringRun = nullptr;
    // The first pump records who is installed, and the third releases over the second button (x
    // 100..130), so DoModal returns 2 after exactly three passes.
    sPumpScript = {
        [&](cFakeWindow& window) { installedDuringRun = window.m_interpreter; },
        [](cFakeWindow&) {},
        [](cFakeWindow& window) { Click(window, 105, 110); },
    };
    m_log.clear();
    EXPECT_EQ(2, box.DoModal());
    EXPECT_EQ(&box, installedDuringRun);
    EXPECT_EQ(&m_screen, m_window.m_interpreter);
    EXPECT_EQ(&m_window, m_screen.GetWindow());
    const tCallLog expected = {
        "window.PumpMessages", "application.Frame", "window.DrawCommandInterpreter",
        "window.PumpMessages", "application.Frame", "window.DrawCommandInterpreter",
        "window.PumpMessages", "application.Frame", "window.DrawCommandInterpreter",
        "window.SetCommandInterpreter",
    };
    // The log starts at the first pump, which skips the calls made before the loop began.
    const tCallLog loop(std::find(m_log.begin(), m_log.end(), "window.PumpMessages"), m_log.end());
    EXPECT_EQ(expected, loop) << "the closing pass still ends with a frame";
    EXPECT_EQ(3, m_window.m_pumps);
}

TEST_F(ModalInterpreter, PressOnOneButtonAndReleaseOverAnotherFollowsTheOrderOfTheOwnSpots)
{
    // The pressed button comes first: the walk reaches it and the box closes.
    cTestBox pressedFirst(&m_screen, {0, 100});
    // The press at 5 and the release at 105 are on different buttons, yet the box still closes
    // with the first button's id.
    sPumpScript = {[](cFakeWindow& window) { Click(window, 5, 105); }};
    EXPECT_EQ(1, pressedFirst.DoModal());

    // The button released over comes first: its id differs, the box stays
    // open and the pressed button stays pressed.
    cTestBox releasedFirst(&m_screen, {100, 0});
    releasedFirst.SetWindow(&m_window);
    m_window.SetCommandInterpreter(&releasedFirst);
    // Without DoModal, one click on a box whose buttons are listed the other way round.
    Click(m_window, 5, 105);
    EXPECT_EQ(2, releasedFirst.Result());
    EXPECT_TRUE(releasedFirst.m_buttons[1]->IsPressed());
    EXPECT_FALSE(releasedFirst.m_buttons[0]->IsPressed());
    EXPECT_EQ(cQVButtonSpot::kNormal, releasedFirst.m_buttons[0]->GetState());
}

TEST_F(ModalInterpreter, ReleaseAnywhereClosesAndEveryMouseButtonActsAlike)
{
    cTestBox box(&m_screen, {0, 100});
    // A right-button release at (600, 10), outside every button, still closes the box with the id
    // pressed at 110.
    sPumpScript = {[](cFakeWindow& window) { Click(window, 110, 600, kMouseRight); }};
    EXPECT_EQ(2, box.DoModal());
    sPumpScript = {[](cFakeWindow& window) { Click(window, 10, 10, kMouseMiddle | kMouseShift); }};
    // The script is indexed by pump count, so the count is reset before the box runs again.
    m_window.m_pumps = 0;
    EXPECT_EQ(1, box.DoModal()) << "a dialog runs again after closing";
}

TEST_F(ModalInterpreter, SpotWithIdZeroLetsTheWalkGoOn)
{
    // Two buttons on top of each other, with ids 0 and 1.
    cTestBox box(&m_screen, {0, 0}, 0); // both at the same place: ids 0 and 1
    box.SetWindow(&m_window);
    m_window.SetCommandInterpreter(&box);
    Click(m_window, 10, 10);
    EXPECT_EQ(1, box.Result());
    EXPECT_FALSE(box.m_buttons[0]->IsPressed());
    EXPECT_EQ(0, box.m_buttons[0]->GetId());
}

TEST_F(ModalInterpreter, DrawsTheParentsSpotsUnderItsOwnAndDeletesOnlyItsOwn)
{
    // The screen's button has its own 30-wide image, so there are three live surfaces while the
    // box exists.
    m_factory.m_images["bmp\\screen.bmp"] = {30, 10};
    cQVButtonSpot screenSpot(300, 300, "bmp\\screen.bmp", "", 9);
    m_screen.m_spots = {&screenSpot};
    {
        cTestBox box(&m_screen, {0, 100});
        // The parent's spots come first in the box's list and are drawn under the box's own.
        const tHotSpotList expected = {&screenSpot, box.m_buttons[0], box.m_buttons[1]};
        EXPECT_EQ(expected, *box.GetHotSpotList());
        box.HideParent();
        EXPECT_TRUE(box.GetHotSpotList()->empty());
        EXPECT_EQ(3, m_factory.m_liveSurfaces);
    }
    // Destroying the box freed its own two buttons but left the screen's button alive.
    EXPECT_EQ(1, m_factory.m_liveSurfaces) << "the parent's spot is alive";
    EXPECT_EQ(9, screenSpot.GetId());
}

TEST_F(ModalInterpreter, NestedDialogCopiesItsParentsSpotsAndClosingItReinstallsTheOuterOne)
{
    // Statics, because the capture-less lambdas in the pump script cannot reach locals.
    static cTestBox* sOuter;
    static cTestBox* sInner;
    static int sInnerResult;
    cTestBox outer(&m_screen, {0, 100});
    cTestBox inner(&outer, {200}, 5);
    sOuter = &outer;
    sInner = &inner;
    sInnerResult = 0;
    // The inner box lists the outer box's two buttons under its own; the empty screen adds
    // nothing.
    const tHotSpotList expected = {outer.m_buttons[0], outer.m_buttons[1], inner.m_buttons[0]};
    EXPECT_EQ(expected, *inner.GetHotSpotList());

    // The pump count runs on through the inner loop: step one opens the inner box, step two closes
    // it with 5, and step three finds the outer box installed again and closes it with 2.
    sPumpScript = {
        [](cFakeWindow&) { sInnerResult = sInner->DoModal(); }, // opened from the outer dialog's loop
        [](cFakeWindow& window) { Click(window, 205, 205); },   // closes the inner one
        [](cFakeWindow& window) {
            EXPECT_EQ(sOuter, window.m_interpreter);
            Click(window, 105, 105);
        },
    };
    EXPECT_EQ(2, outer.DoModal());
    EXPECT_EQ(5, sInnerResult);
    EXPECT_EQ(&m_screen, m_window.m_interpreter);
}

TEST_F(ModalInterpreter, FailureInsideTheLoopGivesTheWindowBackToTheParent)
{
    {
        cTestBox box(&m_screen, {0, 100});
        // The exception escapes DoModal, and the screen is installed again before the box is
        // destroyed.
        sPumpScript = {[](cFakeWindow&) { throw cQVParamException("pump failed"); }};
        EXPECT_THROW(box.DoModal(), cQVParamException);
    }
    EXPECT_EQ(&m_screen, m_window.m_interpreter) << "no deleted dialog left installed";
}

TEST_F(ModalInterpreter, OpeningAnimationGrowsSevenBoxesFromTheCentreAndClearsTheRectangle)
{
    cTestBox box(&m_screen, {});
    // Half sizes of 160 and 80 give boxes that grow by 20 and 10 a side around (260, 180); box k
    // spans 260 ± 20k by 180 ± 10k.
    box.SetRect(100, 100, 420, 260); // centre (260, 180), steps 20 and 10
    const u32 start = sNow;
    box.PlayOpenAnimation(&m_window);
    // The animation's waits used up at least 280 reads of the stepping clock.
    EXPECT_GE(sNow - start, 280u);

    const std::vector<sDrawCall>& draws = m_window.m_draws;
    // Three draws for each of the seven boxes, then two fills of the whole rectangle.
    ASSERT_EQ(7u * 3 + 2, draws.size());
    for (int k = 1; k <= 7; ++k) {
        const int expected[4] = {260 - 20 * k, 180 - 10 * k, 260 + 20 * k, 180 + 10 * k};
        const sDrawCall* step = &draws[(k - 1) * 3];
        const char* kinds[] = {"FillRect", "FillRect", "FrameRect"};
        // For each box: a transparent fill in front, the same fill with toBack, then a green frame
        // in front.
        const bool toBack[] = {false, true, false};
        const u32 colours[] = {0x00000000, 0x00000000, 0xFF00FF00};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(kinds[i], step[i].what);
            EXPECT_EQ(toBack[i], step[i].toBack);
            EXPECT_EQ(colours[i], step[i].colour);
            EXPECT_TRUE(std::equal(expected, expected + 4, step[i].rect)) << "box " << k;
        }
    }
    // At the end the whole rectangle is filled with toBack, then in front.
    const int whole[4] = {100, 100, 420, 260};
    EXPECT_EQ("FillRect", draws[21].what);
    EXPECT_TRUE(draws[21].toBack);
    EXPECT_TRUE(std::equal(whole, whole + 4, draws[21].rect));
    EXPECT_EQ("FillRect", draws[22].what);
    EXPECT_FALSE(draws[22].toBack);
    EXPECT_TRUE(std::equal(whole, whole + 4, draws[22].rect));
}

TEST_F(ModalInterpreter, ZeroRectangleStillWaitsAndDrawsEmptyBoxesAtTheOrigin)
{
    // Without SetRect the rectangle stays zero, yet the same 23 draws and waits happen, each on
    // the zero rectangle.
    cTestBox box(&m_screen, {});
    const u32 start = sNow;
    box.PlayOpenAnimation(&m_window);
    EXPECT_GE(sNow - start, 280u);
    ASSERT_EQ(23u, m_window.m_draws.size());
    for (const sDrawCall& draw : m_window.m_draws) {
        const int zero[4] = {0, 0, 0, 0};
        EXPECT_TRUE(std::equal(zero, zero + 4, draw.rect));
    }
}

} // namespace
