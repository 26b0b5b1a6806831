// The new-game, end-of-game and high-score dialogs and the number spot, run
// through the dialogs the rules call.
#include <algorithm>

#include "framework/gui/QVButtonSpot.h"
#include "game/menus/EndGameDialog.h"
#include "game/menus/GameMessageBox.h"
#include "game/menus/HighScoreDialog.h"
#include "game/menus/NewGameDialog.h"
#include "game/menus/NumberSpot.h"
#include "tests/game/menus/DialogPlaces.h"
#include "tests/game/menus/MenuFixture.h"

namespace {

using namespace nPlace;

// Spots from index 4 on in the installed new-game dialog are the difficulty boxes, one per level
// starting at 100, so level 102 is spot 6.
const int kFirstBoxSpot = 4;

class cGameDialog : public cMenuTest
{
protected:
    // A reference dynamic_cast throws std::bad_cast if the spot at that index is not a button, so
    // a changed spot order fails loudly instead of reading the wrong state.
    int BoxState(int level) { return InstalledSpot<cQVButtonSpot>(kFirstBoxSpot + level - 100).GetState(); }
    tStep NewGameOk() { return ClickIn<cNewGameDialog>(kNewGameOkX, kNewGameButtonY); }
    tStep NewGameCancel() { return ClickIn<cNewGameDialog>(kNewGameCancelX, kNewGameButtonY); }
};

TEST_F(cGameDialog, NewGameDefaultsToPlayerNameAtMediumAndIgnoresEscapeAndEnter)
{
    // The escape and carriage return go into the name field, and the answer still holds the
    // defaults, so neither key edits or closes the dialog.
    Script({TypeIn<cNewGameDialog>("\x1b\r"), NewGameOk()});
    // RunNewGame returns once the scripted OK has been pumped; OK gives result 1 here and Cancel
    // gives 2 (see the cancel test below).
    const cIGameDialogs::sNewGameAnswer answer = m_dialogs.RunNewGame();
    EXPECT_EQ(1, answer.result);
    EXPECT_EQ("Player Name", answer.name);
    EXPECT_EQ(101, answer.difficulty);
}

TEST_F(cGameDialog, NewGameShowsOneDifficultySelected)
{
    Script({
        ClickIn<cNewGameDialog>(kDifficultyX, DifficultyY(100)),
        ClickIn<cNewGameDialog>(kDifficultyX, DifficultyY(102)),
        Checked<cNewGameDialog>([this] {
            EXPECT_EQ(cQVButtonSpot::kNormal, BoxState(100));
            EXPECT_EQ(cQVButtonSpot::kNormal, BoxState(101));
            EXPECT_EQ(cQVButtonSpot::kPressed, BoxState(102));
        }),
        ClickIn<cNewGameDialog>(kDifficultyX, DifficultyY(102)),
        Checked<cNewGameDialog>([this] {
            EXPECT_EQ(cQVButtonSpot::kPressed, BoxState(102)) << "a second press keeps it selected";
        }),
        NewGameOk(),
    });
    EXPECT_EQ(102, m_dialogs.RunNewGame().difficulty);
    // Four presses each play the click once: box 100, box 102 twice, and OK.
    EXPECT_EQ(4, Clicks());
}

TEST_F(cGameDialog, NewGameNameKeepsTypedLengthAndCancelKeepsWhatWasTyped)
{
    // Eleven backspaces clear the 11-character default "Player Name", then 300 characters are
    // typed, of which the answer keeps 255.
    Script({TypeIn<cNewGameDialog>(std::string(11, '\b') + std::string(300, 'n')), NewGameOk()});
    EXPECT_EQ(std::string(255, 'n'), m_dialogs.RunNewGame().name);

    // Four backspaces take "Name" off the default and leave "Player "; Cancel still reports that
    // edited name, with result 2.
    Script({TypeIn<cNewGameDialog>("\b\b\b\b"), NewGameCancel()});
    const cIGameDialogs::sNewGameAnswer cancelled = m_dialogs.RunNewGame();
    EXPECT_EQ(2, cancelled.result);
    EXPECT_EQ("Player ", cancelled.name);
}

TEST_F(cGameDialog, NewGameIgnoresReleasesOverAnotherButton)
{
    // Both drags end over OK without closing the dialog, yet the press on box 100 still selects
    // it, as the answer's difficulty shows (the default is 101).
    Script({
        DragIn<cNewGameDialog>(kNewGameCancelX, kNewGameButtonY, kNewGameOkX, kNewGameButtonY),
        DragIn<cNewGameDialog>(kDifficultyX, DifficultyY(100), kNewGameOkX, kNewGameButtonY),
        NewGameCancel(),
    });
    const cIGameDialogs::sNewGameAnswer answer = m_dialogs.RunNewGame();
    EXPECT_EQ(2, answer.result);
    EXPECT_EQ(100, answer.difficulty);
}

TEST_F(cGameDialog, NumbersShowThreeDigitsWithinTheirRange)
{
    struct sCase
    {
        int value;
        int digits[3];
    };
    // Values above 999 show 999 and negatives show 000, so 1250 gives 9,9,9 and -5 gives 0,0,0.
    const sCase cases[] = {{7, {0, 0, 7}}, {45, {0, 4, 5}}, {1250, {9, 9, 9}}, {-5, {0, 0, 0}}, {999, {9, 9, 9}}};
    for (const sCase& c : cases) {
        const int rect[4] = {424, 186, 460, 202};
        cNumberSpot number(rect, c.value);
        m_window.m_draws.clear();
        number.Draw(&m_window);
        ASSERT_EQ(3u, m_window.m_draws.size());
        for (int cell = 0; cell < 3; ++cell) {
            const sDrawCall& draw = m_window.m_draws[cell];
            // Cells are 12 pixels apart from the rect's left, so cell 2 is at 448; the source x
            // picks the digit's column in the 120-pixel strip, so digit 7 reads from 84.
            EXPECT_EQ(424 + 12 * cell, draw.x);
            EXPECT_EQ(186, draw.y);
            EXPECT_EQ(12 * c.digits[cell], draw.srcX) << c.value << " cell " << cell;
            EXPECT_EQ(0, draw.srcY);
            EXPECT_EQ(12, draw.width);
            EXPECT_EQ(16, draw.height);
            EXPECT_TRUE(draw.toBack);
        }
        EXPECT_EQ(0, number.GetId());
    }
}

TEST_F(cGameDialog, EndOfGameOkShowsTheHighScoresOverItThenCloses)
{
    // One score named Ann, which the test expects to be drawn twice in the table's frame.
    m_game.highScores = {{420, "Ann"}};
    Script({
        ClickIn<cEndGameDialog>(kEndOkX, kEndOkY),
        WaitIn<cHighScoreDialog>(),
        Checked<cHighScoreDialog>([this] {
            const std::vector<std::string> texts = TextsDrawn();
            EXPECT_EQ(2, std::count(texts.begin(), texts.end(), "Ann"));
            EXPECT_EQ(8u + 6u, dynamic_cast<cQVCommandInterpreter&>(*m_window.m_interpreter).GetHotSpotList()->size())
                << "the end-of-game dialog's spots under the table's";
            // The table's OK is clicked inside this same step, and RunEndGame then returns with no
            // further step; the two clicks are the end dialog's OK and the table's OK.
            Click(kScoresOkX, kScoresY);
        }),
    });
    m_dialogs.RunEndGame();
    EXPECT_EQ(2, Clicks());
}

TEST_F(cGameDialog, HighScoresOpenTheCreditsAndReturn)
{
    m_game.highScores.clear();
    cHighScoreDialog dialog(&m_screen);
    // The dialog is built before the script runs, so its spots are counted before it is installed.
    EXPECT_EQ(3u, dialog.GetHotSpotList()->size()) << "an empty table: the panel and two buttons";
    // Credits pressed but released over OK opens nothing; only the full click that follows opens
    // the credits box.
    Script({
        DragIn<cHighScoreDialog>(kScoresCreditsX, kScoresY, kScoresOkX, kScoresY),
        ClickIn<cHighScoreDialog>(kScoresCreditsX, kScoresY),
        WaitIn<cGameMessageBox>(),
        Checked<cGameMessageBox>([this] {
            const std::vector<std::string> expected = {
                "Ok", "Corvane", "Version 1.0", "Copyright (c) the Corvane authors",
                "Corvane", "Version 1.0", "Copyright (c) the Corvane authors",
            };
            const std::vector<std::string> texts = TextsDrawn();
            ASSERT_GE(texts.size(), expected.size());
            // Only the last seven texts of the frame are compared: the box's Ok label, then the
            // credits text twice.
            EXPECT_EQ(expected, std::vector<std::string>(texts.end() - expected.size(), texts.end()));
            Click(kBoxRightX, kBoxY);
        }),
        ClickIn<cHighScoreDialog>(kScoresOkX, kScoresY),
    });
    EXPECT_EQ(0, dialog.DoModal());
    // The Credits press within the drag, the Credits click, the box's Ok and the table's OK.
    EXPECT_EQ(4, Clicks());
}

} // namespace
