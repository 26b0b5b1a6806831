// The game's message box: its buttons for each flag, its line breaking in a
// fixed-width font (8 pixels a character, so 288 pixels are 36), and its
// presses and releases.
#include "framework/gui/QVButtonSpot.h"
#include "game/menus/GameMessageBox.h"
#include "tests/game/menus/DialogPlaces.h"
#include "tests/game/menus/MenuFixture.h"

namespace {

using namespace nPlace;

typedef std::vector<std::string> tLines;

class cMessageBox : public cMenuTest
{
protected:
    // Lines are measured with the fixture window's 8-pixel character width.
    tLines Break(const std::string& text) { return BreakMessageLines(text, m_window); }
};

TEST_F(cMessageBox, LineBreaking)
{
    const std::string wide(40, 'w');
    const std::string word26(26, 'a');
    struct sCase
    {
        const char* what;
        std::string text;
        tLines lines;
    };
    // 26 'a' is 208 pixels; a blank and 9 'b' add 80 to reach 288 and break the line, while 8 'b'
    // reach 280 and fit. The 40 'w' are 320 pixels, wider than any line.
    const sCase cases[] = {
        {"blanks collapse", "Quit?  Are you sure?", {"Quit? Are you sure?"}},
        {"no text", "", {}},
        {"blanks only", "    ", {}},
        {"a wide word stands alone", wide, {wide}},
        {"a wide word ends its line at once", wide + " a b", {wide, "a b"}},
        {"a word that reaches 288 goes on", word26 + " " + std::string(9, 'b'), {word26, std::string(9, 'b')}},
        {"a word up to 287 joins", word26 + " " + std::string(8, 'b'), {word26 + " " + std::string(8, 'b')}},
        {"two newlines give an empty line", "one two \n\nthree four", {"one two", "", "three four"}},
        {"a lone newline only ends the line", "one \n two", {"one", "two"}},
        {"a newline inside a word stays", "one\ntwo three", {"one\ntwo three"}},
        {"a newline opening the text ends a line", "\nfirst line", {"", "first line"}},
        {"a newline opening a line ends a line", wide + " \nnext", {wide, "", "next"}},
        {"every newline ends a line, also the last", "end \n\n", {"end", "", ""}},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(c.lines, Break(c.text)) << c.what;
}

TEST_F(cMessageBox, ButtonsFromTheRightInTheOrderOkCancelYesNo)
{
    struct sCase
    {
        int flags;
        std::vector<std::pair<int, std::string>> buttons; // x, label
    };
    // Buttons stand 100 pixels apart from x 380 leftwards; flags 1 give only Ok, 12 give Yes and
    // No, and 15 give all four.
    const sCase cases[] = {
        {1, {{380, "Ok"}}},
        {12, {{380, "Yes"}, {280, "No"}}},
        {15, {{380, "Ok"}, {280, "Cancel"}, {180, "Yes"}, {80, "No"}}},
    };
    for (const sCase& c : cases) {
        cGameMessageBox box(&m_screen, "", c.flags);
        std::vector<std::pair<int, std::string>> found;
        // Spots that are not buttons, such as the panel, are skipped.
        for (cQVHotSpot* spot : *box.GetHotSpotList()) {
            if (cQVButtonSpot* button = dynamic_cast<cQVButtonSpot*>(spot)) {
                EXPECT_EQ(284, button->GetRect()[1]);
                found.emplace_back(button->GetRect()[0], button->GetLabel());
            }
        }
        EXPECT_EQ(c.buttons, found) << "flags " << c.flags;
    }
}

TEST_F(cMessageBox, ClosesOnTheReleaseOfThePressedButtonAndClicksOnEveryPress)
{
    // Yes is pressed and released at 10,10, off every button; the box still closes, with the 4
    // that ShowMessage returns for Yes.
    Script({Checked<cGameMessageBox>([this] { Down(kBoxRightX, kBoxY); Up(10, 10); })});
    EXPECT_EQ(4, m_dialogs.ShowMessage("Sure?", 12)) << "Yes released anywhere";

    Script({
        DragIn<cGameMessageBox>(kBoxSecondX, kBoxY, kBoxRightX, kBoxY),
        Checked<cGameMessageBox>([this] {
            // In this Yes/No box spot 2 is No; after its release over Yes it must no longer be
            // shown pressed.
            EXPECT_EQ(cQVButtonSpot::kNormal, InstalledSpot<cQVButtonSpot>(2).GetState()) << "No is up again";
            // A click off both buttons keeps the box open for the next step.
            Click(10, 10);
        }),
        ClickIn<cGameMessageBox>(kBoxSecondX, kBoxY),
    });
    EXPECT_EQ(8, m_dialogs.ShowMessage("Sure?", 12)) << "No released over Yes leaves the box open";
    // The Yes press, the No press within the drag and the final No click; the click at 10,10 hits
    // no button and plays nothing.
    EXPECT_EQ(3, Clicks());
}

} // namespace
