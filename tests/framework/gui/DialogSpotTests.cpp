/*
 * Tests the dialog spots built on hot spots: the check box, the picture, the text window and the
 * edit field. Each test builds a spot on the fake factory and window from cGuiTest, drives it with
 * mouse or character calls, and reads back its state, text or recorded draws. The edit tests trace
 * the character filter, the 255-character limit and the way the visible tail of the text and the
 * caret are sized from the rectangle and the fixed 8-pixel font.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/gui/QVCheckBoxSpot.h"
#include "framework/gui/QVEditSpot.h"
#include "framework/gui/QVPictureSpot.h"
#include "framework/gui/QVTextWindowSpot.h"
#include "platform/QVParamException.h"
#include "tests/framework/gui/GuiFixture.h"

namespace {

class DialogSpots : public cGuiTest
{
protected:
    DialogSpots()
    {
        // A 60-wide check-box strip gives 20-pixel frames; the picture is 320 x 200.
        m_factory.m_images["bmp\\check.bmp"] = {60, 20};
        m_factory.m_images["bmp\\picture.bmp"] = {320, 200};
    }
};

// Starting from normal, every press flips between checked and normal, and the release never
// changes the state. Both calls return the id even at points outside the box's rectangle.
TEST_F(DialogSpots, CheckBoxTogglesOnEveryPressAndReportsEveryPressAndRelease)
{
    cQVCheckBoxSpot box(10, 10, "bmp\\check.bmp", "Sound", 6, 0);
    const int expectedStates[] = {cQVButtonSpot::kChecked, cQVButtonSpot::kNormal, cQVButtonSpot::kChecked};
    for (int expected : expectedStates) {
        EXPECT_EQ(6, box.OnMouseDown(0, 0));
        EXPECT_TRUE(box.IsPressed());
        EXPECT_EQ(expected, box.GetState());
        EXPECT_EQ(6, box.OnMouseUp(500, 500));
        EXPECT_FALSE(box.IsPressed());
        EXPECT_EQ(expected, box.GetState()) << "a release leaves the state";
    }
}

// Pressed and disabled are not kept: a press from either goes to checked and still reports the id.
TEST_F(DialogSpots, CheckBoxInAnyOtherStateBecomesChecked)
{
    cQVCheckBoxSpot box(10, 10, "bmp\\check.bmp", "Sound", 6, 0);
    for (int state : {cQVButtonSpot::kPressed, cQVButtonSpot::kDisabled}) {
        box.SetState(state);
        EXPECT_EQ(6, box.OnMouseDown(0, 0)) << "no disabled state for check boxes";
        EXPECT_EQ(cQVButtonSpot::kChecked, box.GetState());
    }
    box.Draw(&m_window);
    ASSERT_FALSE(m_window.m_draws.empty());
    // The checked frame starts at 2*60/3 = 40.
    EXPECT_EQ(40, m_window.m_draws[0].srcX); // the checked frame
}

// The check box reports a failed surface with the push button's own message.
TEST_F(DialogSpots, CheckBoxFailsAsAPushButtonDoes)
{
    m_factory.m_surfaceFails = true;
    try {
        cQVCheckBoxSpot box(10, 10, "bmp\\check.bmp", "Sound", 6, 0);
        FAIL() << "no exception";
    } catch (const cQVParamException& exception) {
        EXPECT_STREQ("Push button failed to create image", exception.GetMessage());
    }
}

TEST_F(DialogSpots, PictureCoversItsImageDrawsItAndReportsNothing)
{
    {
        // The last argument asks for a colour-keyed image, not an id, so the id stays -1; the hit
        // area is the whole image, inclusive, at 0..320 by 24..224.
        cQVPictureSpot picture(0, 24, "bmp\\picture.bmp", 0);
        EXPECT_EQ(-1, picture.GetId());
        EXPECT_TRUE(picture.HitTest(0, 24));
        EXPECT_TRUE(picture.HitTest(320, 224));
        EXPECT_FALSE(picture.HitTest(321, 224));
        // A picture reports nothing for mouse presses or releases.
        EXPECT_EQ(0, picture.OnMouseDown(5, 30));
        EXPECT_EQ(0, picture.OnMouseUp(5, 30));
        picture.Draw(&m_window);
        ASSERT_EQ(1u, m_window.m_draws.size());
        const sDrawCall& draw = m_window.m_draws[0];
        EXPECT_EQ("DrawSurface", draw.what);
        EXPECT_EQ(0, draw.x);
        EXPECT_EQ(24, draw.y);
        EXPECT_TRUE(draw.toBack);
        EXPECT_TRUE(static_cast<cFakeSurface*>(draw.surface)->m_keyedAtLoad);
        // Without the last argument the image loads unkeyed.
        cQVPictureSpot opaque(0, 0, "bmp\\picture.bmp");
        opaque.Draw(&m_window);
        EXPECT_FALSE(static_cast<cFakeSurface*>(m_window.m_draws[1].surface)->m_keyedAtLoad);
    }
    // Both pictures freed their surfaces when the scope closed.
    EXPECT_EQ(0, m_factory.m_liveSurfaces);
}

TEST_F(DialogSpots, PictureFailures)
{
    try {
        cQVPictureSpot picture(0, 0, "bmp\\missing.bmp");
        FAIL() << "no exception";
    } catch (const cQVParamException& exception) {
        EXPECT_STREQ("Failed to open bmp\\missing.bmp", exception.GetMessage());
    }
    EXPECT_EQ(0, m_factory.m_liveSurfaces);
    m_factory.m_surfaceFails = true;
    try {
        // A failed surface gives the picture's own message, not the push button's.
        cQVPictureSpot picture(0, 0, "bmp\\picture.bmp", 0);
        FAIL() << "no exception";
    } catch (const cQVParamException& exception) {
        EXPECT_STREQ("CPictureSpot failed to create image", exception.GetMessage());
    }
}

TEST_F(DialogSpots, TextWindowDrawsLinesOneLineHeightApart)
{
    const int rect[4] = {100, 50, 300, 60};
    // Lines start two pixels in from the top-left corner, at (102, 52), and each one is 16 pixels
    // below the last.
    cQVTextWindowSpot text(rect, "first", 0xFF00FF00, 3);
    text.AddLine(std::string("second"));
    text.AddLine("third");
    text.Draw(&m_window);
    const std::vector<sDrawCall> lines = Draws("DrawText");
    ASSERT_EQ(3u, lines.size());
    const char* texts[] = {"first", "second", "third"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(texts[i], lines[i].text);
        EXPECT_EQ(102, lines[i].x);
        EXPECT_EQ(52 + i * kTextHeight, lines[i].y) << "no clipping: the third runs past the bottom";
        EXPECT_EQ(0xFF00FF00u, lines[i].colour);
        EXPECT_TRUE(lines[i].toBack);
    }

    // Clear drops every line, so the next line added is drawn at the top again, in the colour set
    // after it.
    text.Clear();
    text.SetColor(0xFFFF0000);
    text.AddLine("again");
    m_window.m_draws.clear();
    text.Draw(&m_window);
    ASSERT_EQ(1u, m_window.m_draws.size());
    EXPECT_EQ(52, m_window.m_draws[0].y);
    EXPECT_EQ(0xFFFF0000u, m_window.m_draws[0].colour);
}

TEST_F(DialogSpots, TextWindowWithoutTextStartsEmptyAndANullLineIsNone)
{
    const int rect[4] = {0, 0, 10, 10};
    // A null first text adds no line, and neither does a null AddLine.
    cQVTextWindowSpot text(rect, nullptr, 0xFF00FF00, 3);
    EXPECT_EQ(3, text.GetId());
    text.AddLine(static_cast<const char*>(nullptr));
    text.Draw(&m_window);
    EXPECT_TRUE(m_window.m_draws.empty());
}

// Feeds each character through unsigned char, so bytes above 127 reach OnChar as 128..255 rather
// than as negative values.
void Type(cQVEditSpot& edit, const std::string& keys)
{
    for (char key : keys)
        edit.OnChar(static_cast<unsigned char>(key));
}

TEST_F(DialogSpots, EditTakesPrintableCharactersAndBackspaceOnly)
{
    const int rect[4] = {0, 0, 200, 20};
    cQVEditSpot edit(rect, 0);
    // Backspace (8) removes the last character, so "xy", backspace, "z" leaves "xz".
    Type(edit, "xy\bz");
    EXPECT_EQ("xz", edit.GetText());
    edit.SetText("");
    edit.OnChar(8); // backspace on an empty text
    // Carriage return, escape, tab, other control codes, 127 and every byte above 127 are ignored;
    // only ' ' to '~' and backspace count.
    for (int ignored : {13, 27, 9, 31, 127, 128, 200, 255})
        edit.OnChar(ignored);
    EXPECT_EQ("", edit.GetText());
    edit.OnChar(0x100 + 'A'); // only the low 8 bits count
    edit.OnChar(' ');
    edit.OnChar('~');
    EXPECT_EQ("A ~", edit.GetText());
}

// Typing stops at 255 characters; a backspace makes room for one more.
TEST_F(DialogSpots, EditStopsTypingAt255Characters)
{
    const int rect[4] = {0, 0, 200, 20};
    cQVEditSpot edit(rect, 0);
    Type(edit, std::string(300, 'n'));
    EXPECT_EQ(std::string(255, 'n'), edit.GetText());
    edit.OnChar(8);
    edit.OnChar('e');
    EXPECT_EQ(std::string(254, 'n') + "e", edit.GetText());
}

TEST_F(DialogSpots, EditShowsTheTailThatFitsWithTheCaretAfterIt)
{
    // Room for 10 characters of 8 pixels, less two bar widths: 8 characters.
    const int rect[4] = {40, 30, 120, 50};
    // The rectangle is 80 pixels wide, 10 characters; less two caret widths of 8 that leaves 64
    // pixels, 8 characters, so the last 8 of the 12 are shown.
    cQVEditSpot edit(rect, 0);
    edit.SetText("ABCDEFGHIJKL");
    edit.Draw(&m_window);
    std::vector<sDrawCall> texts = Draws("DrawText");
    ASSERT_EQ(2u, texts.size());
    EXPECT_EQ("EFGHIJKL", texts[0].text);
    EXPECT_EQ(42, texts[0].x);
    EXPECT_EQ(32, texts[0].y);
    // The active text and the caret are both opaque white; the caret follows at 42 + 64 = 106.
    EXPECT_EQ(0xFFFFFFFFu, texts[0].colour);
    EXPECT_EQ("|", texts[1].text);
    EXPECT_EQ(42 + 8 * kCharWidth, texts[1].x);
    EXPECT_EQ(32, texts[1].y);
    EXPECT_EQ(0xFFFFFFFFu, texts[1].colour);

    // Inactive, the text turns grey and the caret is not drawn.
    edit.SetActive(false);
    m_window.m_draws.clear();
    edit.Draw(&m_window);
    texts = Draws("DrawText");
    ASSERT_EQ(1u, texts.size()) << "no caret while inactive";
    EXPECT_EQ("EFGHIJKL", texts[0].text);
    EXPECT_EQ(0xFF808080u, texts[0].colour);
}

TEST_F(DialogSpots, EditNarrowerThanTwoBarsShowsOnlyTheCaret)
{
    // 10 pixels is less than two caret widths, so no character fits: an empty text is drawn, then
    // the caret at 42 in the first colour given to SetColors.
    const int rect[4] = {40, 30, 50, 50};
    cQVEditSpot edit(rect, 0);
    edit.SetColors(0xFF00FF00, 0xFF004000);
    edit.SetText("abc");
    edit.Draw(&m_window);
    const std::vector<sDrawCall> texts = Draws("DrawText");
    ASSERT_EQ(2u, texts.size());
    EXPECT_EQ("", texts[0].text);
    EXPECT_EQ("|", texts[1].text);
    EXPECT_EQ(42, texts[1].x);
    EXPECT_EQ(0xFF00FF00u, texts[1].colour);
}

TEST_F(DialogSpots, EditConsidersOnlyTheFirst511CharactersOfALongText)
{
    const int rect[4] = {0, 0, 10000, 20};
    cQVEditSpot edit(rect, 0);
    // Of 600 characters only the first 511 are considered, even though the 10000-pixel width would
    // fit them all.
    edit.SetText(std::string(511, 'a') + std::string(89, 'b'));
    edit.Draw(&m_window);
    const std::vector<sDrawCall> texts = Draws("DrawText");
    ASSERT_EQ(2u, texts.size());
    EXPECT_EQ(std::string(511, 'a'), texts[0].text);
    EXPECT_EQ(2 + 511 * kCharWidth, texts[1].x);
}

} // namespace
