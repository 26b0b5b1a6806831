// Every dialog's spots, in the order they are made: kind, rectangle, id,
// image, key, label, colours and first state, read back by drawing each spot.
#include <cstdio>
#include <map>

#include "framework/gui/QVCheckBoxSpot.h"
#include "framework/gui/QVEditSpot.h"
#include "framework/gui/QVPictureSpot.h"
#include "framework/gui/QVTextWindowSpot.h"
#include "game/menus/EndGameDialog.h"
#include "game/menus/GameMenus.h"
#include "game/menus/GameMessageBox.h"
#include "game/menus/HighScoreDialog.h"
#include "game/menus/LoadGameDialog.h"
#include "game/menus/NewGameDialog.h"
#include "game/menus/NumberSpot.h"
#include "game/menus/SaveGameDialog.h"
#include "tests/game/menus/MenuFixture.h"

namespace {

// Names the six colours the tables use and prints any other as eight uppercase hex digits, so an
// unexpected colour still shows its exact value in a failing row.
std::string ColourName(u32 colour)
{
    static const std::map<u32, std::string> names = {
        {0xFF00FF00, "green"}, {0xFF008000, "darkgreen"}, {0xFF000000, "black"},
        {0xFFFF0000, "red"},   {0xFF800000, "darkred"},   {0xFF0000FF, "blue"},
    };
    auto found = names.find(colour);
    if (found != names.end())
        return found->second;
    char hex[16];
    std::snprintf(hex, sizeof hex, "%08X", colour);
    return hex;
}

std::string Rect(const cQVHotSpot& spot)
{
    // GetRect yields four ints, printed in order and separated by spaces.
    const int* r = spot.GetRect();
    char text[64];
    std::snprintf(text, sizeof text, "%d %d %d %d", r[0], r[1], r[2], r[3]);
    return text;
}

// Gives the file name after the first backslash, so "bmp\\msgbox.bmp" gives "msgbox.bmp"; a name
// without one is kept whole, since npos plus one is zero. The name is followed by the colour key
// when the surface was keyed at load, or by "opaque".
std::string ImageOf(const sDrawCall& call)
{
    cFakeSurface* surface = static_cast<cFakeSurface*>(call.surface);
    std::string name = surface->m_loaded.substr(surface->m_loaded.find('\\') + 1);
    // The key is OR'd with an opaque alpha byte so that a key stored without alpha, such as zero,
    // matches the names table and reads "black".
    return name + (surface->m_keyedAtLoad ? " key " + ColourName(surface->GetColorKey() | 0xFF000000) : " opaque");
}

class cSpotTable : public cMenuTest
{
protected:
    // Clearing first leaves only this spot's own draw calls in the result.
    std::vector<sDrawCall> DrawSpot(cQVHotSpot& spot)
    {
        m_window.m_draws.clear();
        spot.Draw(&m_window);
        return m_window.m_draws;
    }

    // Draws the button in its normal, pressed and disabled states and takes the colour of each
    // state's last draw call. It then restores the button's state, so the state column and later
    // draws stay as the dialog made them.
    std::string ButtonColours(cQVButtonSpot& button)
    {
        const int kept = button.GetState();
        std::string colours;
        for (int state : {cQVButtonSpot::kNormal, cQVButtonSpot::kPressed, cQVButtonSpot::kDisabled}) {
            button.SetState(state);
            colours += (colours.empty() ? "" : "/") + ColourName(DrawSpot(button).back().colour);
        }
        button.SetState(kept);
        return colours;
    }

    // The casts are tried in this order and the first match decides the row. Checkboxes are told
    // apart within the button branch, and only buttons with a label get their three colours.
    std::string Describe(cQVHotSpot& spot)
    {
        char id[32];
        std::snprintf(id, sizeof id, " id %d", spot.GetId());
        if (cNumberSpot* number = dynamic_cast<cNumberSpot*>(&spot))
            return "number " + Rect(spot) + " value " + std::to_string(number->GetValue());
        if (cQVButtonSpot* button = dynamic_cast<cQVButtonSpot*>(&spot)) {
            const bool box = dynamic_cast<cQVCheckBoxSpot*>(&spot) != nullptr;
            std::string text = (box ? "checkbox " : "button ") + Rect(spot) + id + " state " +
                               std::to_string(button->GetState()) + " " + ImageOf(DrawSpot(spot).front());
            if (!button->GetLabel().empty())
                text += " '" + button->GetLabel() + "' " + ButtonColours(*button);
            return text;
        }
        if (dynamic_cast<cQVPictureSpot*>(&spot))
            return "picture " + Rect(spot) + " " + ImageOf(DrawSpot(spot).front());
        if (cQVEditSpot* edit = dynamic_cast<cQVEditSpot*>(&spot)) {
            // The edit is drawn once active and once inactive to get both colours and is then put
            // back, so the row's active word reports the state the dialog gave it.
            const bool active = edit->IsActive();
            edit->SetActive(true);
            const std::string activeColour = ColourName(DrawSpot(spot).front().colour);
            edit->SetActive(false);
            const std::string inactiveColour = ColourName(DrawSpot(spot).front().colour);
            edit->SetActive(active);
            return "edit " + Rect(spot) + id + (active ? " active '" : " inactive '") + edit->GetText() + "' " +
                   activeColour + "/" + inactiveColour;
        }
        // A text row gives the colour of the first drawn line only, then every drawn line's text;
        // it has no colour when nothing was drawn.
        if (dynamic_cast<cQVTextWindowSpot*>(&spot)) {
            std::string text = "text " + Rect(spot) + id;
            const std::vector<sDrawCall> lines = DrawSpot(spot);
            if (!lines.empty())
                text += " " + ColourName(lines.front().colour);
            for (const sDrawCall& line : lines)
                text += " '" + line.text + "'";
            return text;
        }
        return "unknown";
    }

    // Rows follow the dialog's own hot spot list, one row per spot.
    std::vector<std::string> Table(cQVModalInterpreter& dialog)
    {
        std::vector<std::string> rows;
        for (cQVHotSpot* spot : *dialog.GetHotSpotList())
            rows.push_back(Describe(*spot));
        return rows;
    }
};

// The normal, pressed and disabled colours of a labelled button, in the form ButtonColours writes
// them.
const char kMenuColours[] = "green/darkgreen/black";

// A screen with one spot of its own, under the menus.
class cScreenWithSpot : public cQVCommandInterpreter
{
public:
    // The panel, a picture at 0, 0, is the screen's only spot. A menu whose table lists it shows
    // the screen's spots, as the Esc menu's first row does.
    cScreenWithSpot() : m_panel(0, 0, "bmp\\msgbox.bmp") { m_spots.push_back(&m_panel); }
    tHotSpotList* GetHotSpotList() override { return &m_spots; }

    cQVPictureSpot m_panel;
    tHotSpotList m_spots;
};

// The main menu's table starts with its own full-screen picture and does not list the screen's
// panel.
TEST_F(cSpotTable, MainMenuHidesTheScreenUnderIt)
{
    cScreenWithSpot screen;
    screen.SetWindow(&m_window);
    cMainMenu menu(&screen);
    const std::vector<std::string> expected = {
        "picture 0 0 640 480 maindlg.bmp opaque",
        "button 185 90 461 138 id 1 state 0 mainbut.bmp key black 'New Game' green/darkgreen/black",
        "button 185 152 461 200 id 2 state 0 mainbut.bmp key black 'Load Game' green/darkgreen/black",
        "button 185 214 461 262 id 4 state 0 mainbut.bmp key black 'High Scores / Credits' green/darkgreen/black",
        "button 185 276 461 324 id 5 state 0 mainbut.bmp key black 'Quit' green/darkgreen/black",
    };
    EXPECT_EQ(expected, Table(menu));
}

TEST_F(cSpotTable, InGameMenuOverTheScreensOwnSpots)
{
    cScreenWithSpot screen;
    screen.SetWindow(&m_window);
    // The Esc menu lists the screen's panel first, then its own picture and six buttons.
    cEscMenu menu(&screen);
    std::vector<std::string> expected = {
        "picture 0 0 320 200 msgbox.bmp opaque",
        "picture 176 27 464 453 escmenu.bmp key black",
    };
    const char* labels[] = {"New Game", "Load Game", "Save Game", "High Scores / Credits", "Return To Game", "Quit"};
    const int ids[] = {1, 2, 3, 4, 6, 5};
    // Buttons sit 54 apart and are 48 high, starting at y 87, so k = 5 spans 357 to 405. The fifth
    // button, Return To Game, has id 6, and Quit after it has id 5.
    for (int k = 0; k < 6; ++k) {
        char row[160];
        std::snprintf(row, sizeof row, "button 182 %d 458 %d id %d state 0 mainbut.bmp key black '%s' %s",
                      87 + 54 * k, 135 + 54 * k, ids[k], labels[k], kMenuColours);
        expected.push_back(row);
    }
    EXPECT_EQ(expected, Table(menu));
}

// Both dialogs have twelve spots: backdrop, title, eight slots and two buttons. The slots are
// edits in the save dialog and text spots in the load dialog, with the same rectangles.
TEST_F(cSpotTable, SaveAndLoadDialogsShareTheirLayout)
{
    PutSave(2, "Alpha");
    cSaveGameDialog save(&m_screen);
    cLoadGameDialog load(&m_screen);
    const std::vector<std::string> saveTable = Table(save);
    const std::vector<std::string> loadTable = Table(load);
    ASSERT_EQ(12u, saveTable.size());
    ASSERT_EQ(12u, loadTable.size());
    EXPECT_EQ("picture 154 60 486 420 loadsave.bmp key black", saveTable[0]);
    EXPECT_EQ(saveTable[0], loadTable[0]);
    // The title spans 283 to 355, whose middle is (283 + 355) / 2 = 319.
    EXPECT_EQ("text 283 62 355 80 id 0 blue 'Save Game'", saveTable[1]) << "centred on 319";
    EXPECT_EQ("text 283 62 355 80 id 0 blue 'Load Game'", loadTable[1]);
    // Slot n spans 105 + 36n to 125 + 36n, so slot 7 spans 357 to 377. Only slot 2, given a file
    // labelled Alpha, shows a label other than "Empty Slot".
    for (int slot = 0; slot < 8; ++slot) {
        const std::string rect =
            "174 " + std::to_string(105 + 36 * slot) + " 444 " + std::to_string(125 + 36 * slot) + " id 0";
        const std::string label = slot == 2 ? "Alpha" : "Empty Slot";
        EXPECT_EQ("edit " + rect + " inactive '" + label + "' red/darkred", saveTable[2 + slot]);
        EXPECT_EQ("text " + rect + " darkred '" + label + "'", loadTable[2 + slot]);
    }
    // Both confirm buttons start in state 3 before any slot is chosen, while Cancel starts in
    // state 0.
    EXPECT_EQ("button 344 383 440 415 id 1 state 3 dlgbutt.bmp key black 'Save' green/darkgreen/black", saveTable[10]);
    EXPECT_EQ("button 344 383 440 415 id 1 state 3 dlgbutt.bmp key black 'Load' green/darkgreen/black", loadTable[10]);
    EXPECT_EQ("button 194 383 290 415 id 2 state 0 dlgbutt.bmp key black 'Cancel' green/darkgreen/black",
              saveTable[11]);
    EXPECT_EQ(saveTable[11], loadTable[11]);
}

TEST_F(cSpotTable, NewGameDialog)
{
    // The name edit starts active with "Player Name". Of the three checkboxes, ids 100 to 102,
    // only 101 starts in state 1.
    cNewGameDialog dialog(&m_screen);
    const std::vector<std::string> expected = {
        "picture 160 120 480 360 newgame.bmp key black",
        "button 325 318 421 350 id 1 state 0 dlgbutt.bmp key black 'Ok' green/darkgreen/black",
        "button 225 318 321 350 id 2 state 0 dlgbutt.bmp key black 'Cancel' green/darkgreen/black",
        "edit 249 166 460 195 id 0 active 'Player Name' red/darkred",
        "checkbox 246 234 266 254 id 100 state 0 diffbutt.bmp key black",
        "checkbox 246 258 266 278 id 101 state 1 diffbutt.bmp key black",
        "checkbox 246 282 266 302 id 102 state 0 diffbutt.bmp key black",
    };
    EXPECT_EQ(expected, Table(dialog));
}

TEST_F(cSpotTable, EndGameDialogShowsTheGameStatesCounters)
{
    m_game.cubesDestroyed = 12;
    m_game.hoursUsed = 231;
    m_game.planetsAssimilated = 3;
    m_game.worldsStruck = 1;
    m_game.starbaseAttacks = 2;
    m_game.score = 1250;
    // The numbers follow the order of the counters set above, and a score of 1250 shows as 999.
    cEndGameDialog dialog(&m_screen);
    const std::vector<std::string> expected = {
        "picture 150 110 490 370 enddlg.bmp key black",
        "button 272 332 368 364 id 1 state 0 dlgbutt.bmp key black 'Ok' green/darkgreen/black",
        "number 424 186 460 202 value 12",
        "number 424 211 460 227 value 231",
        "number 424 236 460 252 value 3",
        "number 424 261 460 277 value 1",
        "number 424 286 460 302 value 2",
        "number 424 311 460 327 value 999",
    };
    EXPECT_EQ(expected, Table(dialog));
}

TEST_F(cSpotTable, HighScoreDialogRowsShadowFirst)
{
    m_game.highScores = {{812, "Ann"}, {300, "Bo"}};
    // Each score row draws a black copy one pixel right and down before the red name, then the
    // number. Rows are 24 apart, so the second starts at 169.
    cHighScoreDialog dialog(&m_screen);
    const std::vector<std::string> expected = {
        "picture 154 54 486 426 hiscore.bmp key black",
        "button 374 386 470 418 id 1 state 0 dlgbutt.bmp key black 'Ok' green/darkgreen/black",
        "button 264 386 360 418 id 2 state 0 dlgbutt.bmp key black 'Credits' green/darkgreen/black",
        "text 179 145 407 169 id 0 black 'Ann'",
        "text 178 144 407 168 id 0 red 'Ann'",
        "number 428 145 464 169 value 812",
        "text 179 169 407 193 id 0 black 'Bo'",
        "text 178 168 407 192 id 0 red 'Bo'",
        "number 428 169 464 193 value 300",
    };
    EXPECT_EQ(expected, Table(dialog));
}

TEST_F(cSpotTable, MessageBoxYesAndNo)
{
    // The double space after "Quit?" appears as a single space in both drawn text rows.
    cGameMessageBox box(&m_screen, "Quit?  Are you sure?", 12);
    const std::vector<std::string> expected = {
        "picture 160 120 480 320 msgbox.bmp key black",
        "button 380 284 476 316 id 4 state 0 dlgbutt.bmp key black 'Yes' green/darkgreen/black",
        "button 280 284 376 316 id 8 state 0 dlgbutt.bmp key black 'No' green/darkgreen/black",
        "text 181 141 448 304 id 0 black 'Quit? Are you sure?'",
        "text 180 140 448 304 id 0 green 'Quit? Are you sure?'",
    };
    EXPECT_EQ(expected, Table(box));
}

} // namespace
