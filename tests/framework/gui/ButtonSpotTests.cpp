/*
 * Tests for cQVButtonSpot, run against the fake factory and window of cGuiTest. The fixture
 * registers image sizes with the fake factory before each button loads them. The tests then check
 * that the button's rectangle is one third of its image strip wide and that each state draws its
 * own third. They also check where the label goes and which colour it takes, what press and
 * release return, and that failures throw the expected message without leaving a surface alive.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "framework/gui/QVButtonSpot.h"
#include "platform/QVParamException.h"
#include "tests/framework/gui/GuiFixture.h"

namespace {

class ButtonSpot : public cGuiTest
{
protected:
    ButtonSpot()
    {
        // A 240-pixel strip gives frames 80 wide, so a button at (185, 90) spans 185..265 by
        // 90..130.
        m_factory.m_images["bmp\\button.bmp"] = {240, 40};
        // The 100- and 101-pixel strips both give frames 33 wide, but the third frame starts at
        // 2*100/3 = 66 in one and at 2*101/3 = 67 in the other.
        m_factory.m_images["bmp\\w100.bmp"] = {100, 20};
        m_factory.m_images["bmp\\w101.bmp"] = {101, 20};
    }
};

// The rectangle is inclusive: 265 = 185 + 240/3 and 130 = 90 + 40 still hit, while one pixel
// further does not.
TEST_F(ButtonSpot, RectangleIsOneFrameWideAndBothEdgesHit)
{
    cQVButtonSpot button(185, 90, "bmp\\button.bmp", "OK", 4);
    EXPECT_EQ(185, button.GetRect()[0]);
    EXPECT_EQ(90, button.GetRect()[1]);
    EXPECT_EQ(265, button.GetRect()[2]);
    EXPECT_EQ(130, button.GetRect()[3]);
    EXPECT_TRUE(button.HitTest(265, 130));
    EXPECT_FALSE(button.HitTest(266, 130));
    EXPECT_EQ(4, button.GetId());
    EXPECT_EQ(cQVButtonSpot::kNormal, button.GetState());
    EXPECT_FALSE(button.IsPressed());
}

TEST_F(ButtonSpot, KeyedImageIsKeyedBeforeItLoadsAndTheImageIsDestroyedWithTheButton)
{
    {
        // The sixth argument asks for a colour-keyed image, so the key must already be set when
        // the bitmap loads, not applied afterwards; a null label reads back as an empty string.
        cQVButtonSpot keyed(0, 0, "bmp\\button.bmp", nullptr, 1, 0x123);
        cQVButtonSpot opaque(0, 0, "bmp\\button.bmp", nullptr, 2);
        // Each button owns exactly one surface from the factory.
        EXPECT_EQ(2, m_factory.m_liveSurfaces);
        EXPECT_EQ("", keyed.GetLabel());
        keyed.Draw(&m_window);
        opaque.Draw(&m_window);
        // A null label draws no text, so each Draw adds only the image, in call order.
        ASSERT_EQ(2u, m_window.m_draws.size());
        auto* keyedImage = static_cast<cFakeSurface*>(m_window.m_draws[0].surface);
        auto* opaqueImage = static_cast<cFakeSurface*>(m_window.m_draws[1].surface);
        EXPECT_TRUE(keyedImage->m_keyedAtLoad);
        EXPECT_EQ(0x123u, keyedImage->GetColorKey());
        EXPECT_EQ("bmp\\button.bmp", keyedImage->m_loaded);
        EXPECT_FALSE(opaqueImage->m_keyedAtLoad);
    }
    // Leaving the scope destroyed both buttons, and each took its surface with it.
    EXPECT_EQ(0, m_factory.m_liveSurfaces);
}

// One row of the frame table: the strip, the state set, and the expected source x and frame width.
struct sFrameCase
{
    const char* image;
    int state;
    int srcX;
    int width;
};

TEST_F(ButtonSpot, EachStateDrawsItsThirdOfTheStrip)
{
    // States 2 and 3 pick the same last frame, and the frame width is truncated to 33 in both
    // strips.
    const sFrameCase cases[] = {
        {"bmp\\w100.bmp", 0, 0, 33},  {"bmp\\w100.bmp", 1, 33, 33}, {"bmp\\w100.bmp", 2, 66, 33},
        {"bmp\\w100.bmp", 3, 66, 33}, {"bmp\\w101.bmp", 0, 0, 33},  {"bmp\\w101.bmp", 1, 33, 33},
        {"bmp\\w101.bmp", 2, 67, 33}, {"bmp\\w101.bmp", 3, 67, 33},
    };
    for (const sFrameCase& c : cases) {
        cQVButtonSpot button(7, 9, c.image, "", 1);
        button.SetState(c.state);
        m_window.m_draws.clear();
        button.Draw(&m_window);
        ASSERT_EQ(1u, m_window.m_draws.size()) << "an empty label draws only the image";
        const sDrawCall& frame = m_window.m_draws[0];
        EXPECT_EQ("DrawSurfacePart", frame.what);
        EXPECT_EQ(7, frame.x);
        EXPECT_EQ(9, frame.y);
        EXPECT_EQ(c.srcX, frame.srcX) << c.image << " state " << c.state;
        EXPECT_EQ(0, frame.srcY);
        EXPECT_EQ(c.width, frame.width);
        EXPECT_EQ(20, frame.height);
        // Both the image and the label are drawn with the toBack flag set.
        EXPECT_TRUE(frame.toBack);
    }
}

// Centred, the label sits at x = (185 + 265 - 4*8)/2 = 209 and y = (90 + 130 - 16)/2 = 102, in the
// first of the three colours.
TEST_F(ButtonSpot, LabelIsCentredOrSetInByFiveInTheColourOfTheState)
{
    cQVButtonSpot button(185, 90, "bmp\\button.bmp", "Load", 4);
    button.SetColors(0xFF00FF00, 0xFF008000, 0xFF000000);
    button.Draw(&m_window);
    std::vector<sDrawCall> texts = Draws("DrawText");
    ASSERT_EQ(1u, texts.size());
    EXPECT_EQ("Load", texts[0].text);
    EXPECT_EQ((185 + 265 - 4 * kCharWidth) / 2, texts[0].x);
    EXPECT_EQ((90 + 130 - kTextHeight) / 2, texts[0].y);
    EXPECT_EQ(0xFF00FF00u, texts[0].colour);
    EXPECT_TRUE(texts[0].toBack);

    // With centring off, the label is set in by five from the top-left corner: (190, 95).
    button.SetCentering(false, false);
    // States 2 and 3 share the third colour, just as they share the last frame.
    const u32 colours[] = {0xFF00FF00, 0xFF008000, 0xFF000000, 0xFF000000};
    for (int state = 0; state <= 3; ++state) {
        button.SetState(state);
        m_window.m_draws.clear();
        button.Draw(&m_window);
        texts = Draws("DrawText");
        ASSERT_EQ(1u, texts.size());
        EXPECT_EQ(190, texts[0].x);
        EXPECT_EQ(95, texts[0].y);
        EXPECT_EQ(colours[state], texts[0].colour) << "state " << state;
    }
}

// Before any SetColors call the label colour is opaque black.
TEST_F(ButtonSpot, FreshButtonDrawsItsLabelInOpaqueBlack)
{
    cQVButtonSpot button(0, 0, "bmp\\button.bmp", "X", 1);
    button.Draw(&m_window);
    ASSERT_EQ(1u, Draws("DrawText").size());
    EXPECT_EQ(0xFF000000u, Draws("DrawText")[0].colour);
}

// The release is at (600, 470), far outside the button, yet it still returns the id and restores
// the normal state.
TEST_F(ButtonSpot, PressAndReleaseReportTheIdWhereverTheReleaseHappens)
{
    cQVButtonSpot button(185, 90, "bmp\\button.bmp", "OK", 4);
    EXPECT_EQ(4, button.OnMouseDown(200, 100));
    EXPECT_TRUE(button.IsPressed());
    EXPECT_EQ(cQVButtonSpot::kPressed, button.GetState());
    EXPECT_EQ(4, button.OnMouseUp(600, 470));
    EXPECT_FALSE(button.IsPressed());
    EXPECT_EQ(cQVButtonSpot::kNormal, button.GetState());
}

// A disabled button keeps its state and returns 0 from both calls, but it still sets and clears
// the pressed flag.
TEST_F(ButtonSpot, DisabledButtonRecordsThePressButReportsNothing)
{
    cQVButtonSpot button(185, 90, "bmp\\button.bmp", "OK", 4);
    button.SetState(cQVButtonSpot::kDisabled);
    EXPECT_EQ(0, button.OnMouseDown(200, 100));
    EXPECT_TRUE(button.IsPressed());
    EXPECT_EQ(cQVButtonSpot::kDisabled, button.GetState());
    EXPECT_EQ(0, button.OnMouseUp(200, 100));
    EXPECT_FALSE(button.IsPressed());
    EXPECT_EQ(cQVButtonSpot::kDisabled, button.GetState());
}

// Runs make and returns the message of the cQVParamException it throws, or "no exception" if it
// returns normally; any other exception type passes through.
std::string MessageOf(const std::function<void()>& make)
{
    try {
        make();
    } catch (const cQVParamException& exception) {
        return exception.GetMessage();
    }
    return "no exception";
}

// A missing file throws before any surface survives; a failed surface creation, reached here
// through the keyed path with key 0, throws a different message.
TEST_F(ButtonSpot, FailuresLeaveNoHalfBuiltButtonBehind)
{
    EXPECT_EQ("Failed to open bmp\\missing.bmp",
              MessageOf([] { cQVButtonSpot(0, 0, "bmp\\missing.bmp", "OK", 1); }));
    EXPECT_EQ(0, m_factory.m_liveSurfaces);
    m_factory.m_surfaceFails = true;
    EXPECT_EQ("Push button failed to create image",
              MessageOf([] { cQVButtonSpot(0, 0, "bmp\\button.bmp", "OK", 1, 0); }));
}

} // namespace
