// The menus run their sub-dialogs and close only when a choice has been
// carried through; presses and releases on different buttons do nothing.
#include "game/menus/GameMenus.h"
#include "game/menus/GameMessageBox.h"
#include "game/menus/HighScoreDialog.h"
#include "game/menus/LoadGameDialog.h"
#include "game/menus/NewGameDialog.h"
#include "game/menus/SaveGameDialog.h"
#include "tests/game/menus/DialogPlaces.h"
#include "tests/game/menus/MenuFixture.h"

namespace {

using namespace nPlace;

class cMenuFlow : public cMenuTest
{
protected:
    // Escape is typed as a character rather than clicked, and only in the in-game menu.
    tStep EscapeIn() { return Checked<cEscMenu>([this] { Type(std::string(1, kEscapeKey)); }); }
    // In the menus' questions the right-hand box button answers yes and the second one from the
    // right answers no.
    tStep AnswerYes() { return ClickIn<cGameMessageBox>(kBoxRightX, kBoxY); }
    tStep AnswerNo() { return ClickIn<cGameMessageBox>(kBoxSecondX, kBoxY); }
};

TEST_F(cMenuFlow, MainMenuStaysOpenUntilQuitIsConfirmedAndNeverClicks)
{
    // The menu is built on the bare screen; each sub-dialog installs over it, and the fixture
    // destructor checks that the screen is back afterwards.
    cMainMenu menu(&m_screen);
    Script({
        ClickIn<cMainMenu>(kX, kMainNewGame),
        ClickIn<cNewGameDialog>(kNewGameCancelX, kNewGameButtonY),
        ClickIn<cMainMenu>(kX, kMainLoad),
        ClickIn<cLoadGameDialog>(kSlotCancelX, kSlotButtonY),
        ClickIn<cMainMenu>(kX, kMainScores),
        ClickIn<cHighScoreDialog>(kScoresOkX, kScoresY),
        ClickIn<cMainMenu>(kX, kMainQuit),
        AnswerNo(),
        ClickIn<cMainMenu>(kX, kMainQuit),
        AnswerYes(),
    });
    EXPECT_EQ(kMenuQuit, menu.DoModal());
    ASSERT_EQ(1u, m_actions.m_newGames.size());
    // The cancelled new game still reaches the actions, with result 2.
    EXPECT_EQ(2, m_actions.m_newGames[0].result);
    EXPECT_TRUE(m_actions.m_loaded.empty());
    // New Game's Cancel, Load's Cancel, the table's OK, No and Yes.
    EXPECT_EQ(5, Clicks()) << "the five presses in the sub-dialogs, none in the menu";
}

TEST_F(cMenuFlow, MainMenuClosesWithTheNewGameOrTheLoadedGame)
{
    cMainMenu newGame(&m_screen);
    Script({
        ClickIn<cMainMenu>(kX, kMainNewGame),
        TypeIn<cNewGameDialog>("!"),
        ClickIn<cNewGameDialog>(kNewGameOkX, kNewGameButtonY),
    });
    EXPECT_EQ(kMenuNewGame, newGame.DoModal());
    ASSERT_EQ(1u, m_actions.m_newGames.size());
    // The typed "!" is appended to the default name.
    EXPECT_EQ("Player Name!", m_actions.m_newGames[0].name);

    // The save is put in place before the menu opens, so slot 0 holds a game to pick.
    PutSave(0, "Alpha");
    cMainMenu load(&m_screen);
    Script({
        ClickIn<cMainMenu>(kX, kMainLoad),
        ClickIn<cLoadGameDialog>(kX, SlotY(0)),
        ClickIn<cLoadGameDialog>(kSlotConfirmX, kSlotButtonY),
    });
    EXPECT_EQ(kMenuLoadGame, load.DoModal());
    // The menu returns kMenuLoadGame only after the actions have loaded slot 0's file.
    EXPECT_EQ(std::vector<std::string>{"game00.crv"}, m_actions.m_loaded);
}

TEST_F(cMenuFlow, FailedLoadShowsTheRulesBoxOnceAndKeepsTheMenu)
{
    PutSave(0, "Alpha");
    m_actions.m_loadFails = true;
    cMainMenu menu(&m_screen);
    // The script holds a single box click; a second box would fail the following
    // ClickIn<cMainMenu> check, which is what "once" in the test's name means.
    Script({
        ClickIn<cMainMenu>(kX, kMainLoad),
        ClickIn<cLoadGameDialog>(kX, SlotY(0)),
        ClickIn<cLoadGameDialog>(kSlotConfirmX, kSlotButtonY),
        ClickIn<cGameMessageBox>(kBoxRightX, kBoxY),
        ClickIn<cMainMenu>(kX, kMainQuit),
        AnswerYes(),
    });
    EXPECT_EQ(kMenuQuit, menu.DoModal());
    EXPECT_TRUE(m_actions.m_loaded.empty());
}

TEST_F(cMenuFlow, InGameMenuOpensWithItsAnimationOverTheGameAndClicksOncePerPress)
{
    cEscMenu menu(&m_screen);
    Script({
        Checked<cEscMenu>([this] {
            // The stepping clock ends the opening animation at once, so the last fill at the first
            // pump already has full size: 288 by 426 centred on 640 by 480 gives 176,27 to
            // 464,453.
            const std::vector<sDrawCall> fills = Draws("FillRect");
            ASSERT_FALSE(fills.empty());
            const int expected[4] = {176, 27, 464, 453};
            EXPECT_TRUE(std::equal(expected, expected + 4, fills.back().rect));
            Click(kX, kEscScores);
        }),
        ClickIn<cHighScoreDialog>(kScoresOkX, kScoresY),
        ClickIn<cEscMenu>(kX, kEscQuit),
        AnswerNo(),
        EscapeIn(),
    });
    EXPECT_EQ(kMenuReturnToGame, menu.DoModal());
    // Scores, the table's OK, Quit and No; the typed Escape plays nothing, while the in-game
    // menu's own presses do click.
    EXPECT_EQ(4, Clicks());
}

TEST_F(cMenuFlow, MainMenuShowsAtOnce)
{
    cMainMenu menu(&m_screen);
    Script({
        Checked<cMainMenu>([this] { EXPECT_TRUE(m_window.m_draws.empty()) << "no opening animation"; }),
        ClickIn<cMainMenu>(kX, kMainQuit),
        AnswerYes(),
    });
    EXPECT_EQ(kMenuQuit, menu.DoModal());
}

TEST_F(cMenuFlow, InGameNewGameAnsweredNoThenCancelledShowsTheMenuAgain)
{
    cEscMenu menu(&m_screen);
    Script({
        ClickIn<cEscMenu>(kX, kEscNewGame),
        AnswerNo(),
        ClickIn<cNewGameDialog>(kNewGameCancelX, kNewGameButtonY),
        EscapeIn(),
    });
    EXPECT_EQ(kMenuReturnToGame, menu.DoModal());
    EXPECT_TRUE(m_actions.m_saveResults.empty());
    ASSERT_EQ(1u, m_actions.m_newGames.size());
    // New Game, No and the new-game dialog's Cancel.
    EXPECT_EQ(3, Clicks());
}

TEST_F(cMenuFlow, InGameNewGameAnsweredYesLeadsToTheNewGameEvenWhenTheSaveIsCancelled)
{
    cEscMenu menu(&m_screen);
    Script({
        ClickIn<cEscMenu>(kX, kEscNewGame),
        AnswerYes(),
        ClickIn<cSaveGameDialog>(kSlotCancelX, kSlotButtonY),
        ClickIn<cNewGameDialog>(kNewGameOkX, kNewGameButtonY),
    });
    EXPECT_EQ(kMenuNewGame, menu.DoModal());
    EXPECT_EQ(std::vector<int>{2}, m_actions.m_saveResults);
    ASSERT_EQ(1u, m_actions.m_newGames.size());
    EXPECT_EQ(1, m_actions.m_newGames[0].result);
}

TEST_F(cMenuFlow, InGameSaveReturnsToTheMenuAfterSavingAndAfterCancelling)
{
    cEscMenu menu(&m_screen);
    Script({
        ClickIn<cEscMenu>(kX, kEscSave),
        ClickIn<cSaveGameDialog>(kX, SlotY(1)),
        TypeIn<cSaveGameDialog>("!"),
        ClickIn<cSaveGameDialog>(kSlotConfirmX, kSlotButtonY),
        ClickIn<cEscMenu>(kX, kEscSave),
        ClickIn<cSaveGameDialog>(kSlotCancelX, kSlotButtonY),
        ClickIn<cEscMenu>(kX, kEscLoad),
        ClickIn<cLoadGameDialog>(kSlotCancelX, kSlotButtonY),
        ClickIn<cEscMenu>(kX, kEscReturn),
    });
    EXPECT_EQ(kMenuReturnToGame, menu.DoModal());
    // The first save picks slot 1, types "!" after its label and confirms (result 1); the second
    // is cancelled (result 2), so only one save reaches the actions.
    EXPECT_EQ((std::vector<int>{1, 2}), m_actions.m_saveResults);
    EXPECT_EQ(std::vector<std::string>{"game01.crv Empty Slot!"}, m_actions.m_saves);
}

TEST_F(cMenuFlow, InGameQuitNeedsYes)
{
    cEscMenu menu(&m_screen);
    Script({
        ClickIn<cEscMenu>(kX, kEscQuit),
        AnswerYes(),
    });
    EXPECT_EQ(kMenuQuit, menu.DoModal());
}

// The walk gives a release to the first button under it, and a button
// released over reports its own id: a press on one button and a release
// over another, earlier one must do nothing.
TEST_F(cMenuFlow, ReleasesOverAnotherButtonDoNothing)
{
    cMainMenu mainMenu(&m_screen);
    Script({
        DragIn<cMainMenu>(kX, kMainQuit, kX, kMainNewGame),
        DragIn<cMainMenu>(kX, kMainScores, kX, kMainLoad),
        ClickIn<cMainMenu>(kX, kMainQuit),
        AnswerYes(),
    });
    // The two drags opened neither the new-game dialog nor the table; only the full Quit click and
    // Yes close the menu.
    EXPECT_EQ(kMenuQuit, mainMenu.DoModal());

    cEscMenu escMenu(&m_screen);
    Script({
        DragIn<cEscMenu>(kX, kEscReturn, kX, kEscNewGame),
        DragIn<cEscMenu>(kX, kEscQuit, kX, kEscSave),
        EscapeIn(),
    });
    EXPECT_EQ(kMenuReturnToGame, escMenu.DoModal());
    // Neither drag in the in-game menu started a new game or a save.
    EXPECT_TRUE(m_actions.m_newGames.empty());
    EXPECT_TRUE(m_actions.m_saveResults.empty());
    EXPECT_EQ(3, Clicks()) << "Yes, and the two presses in the in-game menu";
}

} // namespace
