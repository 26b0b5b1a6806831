/*
 * Tests the bridge screen: eight panel buttons across the top over a left and a right control
 * panel, with the tactical view behind them. The tests check which panels show at start and how
 * digit keys, the mouse and the pointer change them. They also check when Escape runs the in-game
 * menu and what game state follows, and how picking a sector inspects it and makes it the target.
 * Other tests cover how a load clears the inspected object, and that destruction or a failed start
 * releases every surface. Each test gets a fresh screen drawn into the fixture's recording window.
 */
#include <memory>

#include "framework/gui/QVButtonSpot.h"
#include "game/bridge/BridgeScreen.h"
#include "game/bridge/ControlPanel.h"
#include "tests/game/bridge/BridgeFixture.h"

namespace {

typedef std::vector<std::string> tNames;

class BridgeScreen : public cBridgeFixture
{
protected:
    // Holding the screen in a unique_ptr lets tests destroy it partway through and check what it
    // released.
    BridgeScreen() : m_bridge(new cBridgeScreen) { m_bridge->SetWindow(&m_window); }

    // The ids of the selected buttons, left to right.
    std::vector<int> Selected()
    {
        // Button ids are one-based: index 2 is reported as id 3, Nav.
        std::vector<int> ids;
        for (int i = 0; i < cBridgeScreen::kButtonCount; ++i) {
            if (m_bridge->GetPanelButton(i)->GetState() == cQVButtonSpot::kPressed)
                ids.push_back(i + 1);
        }
        return ids;
    }
    int LeftKind() { return m_bridge->GetLeftPanel()->GetKind(); }
    int RightKind() { return m_bridge->GetRightPanel()->GetKind(); }

    std::unique_ptr<cBridgeScreen> m_bridge;
};

TEST_F(BridgeScreen, StartsWithNavAndMapAndItsSpotsInHitOrder)
{
    // Constructing a screen registers it as gBridgeScreen.
    EXPECT_EQ(m_bridge.get(), gBridgeScreen);
    EXPECT_EQ(100u, m_bridge->m_period);
    EXPECT_EQ(0u, m_bridge->m_lastFire);
    EXPECT_EQ(kPanelNav, LeftKind());
    EXPECT_EQ(kPanelMap, RightKind());
    EXPECT_EQ((std::vector<int>{3, 6}), Selected());
    EXPECT_EQ(nullptr, m_bridge->GetInspectedObject());

    const char* const labels[] = {"Phasers", "Torpedoes", "Nav", "Shields", "Status", "Map", "Computer", "Messages"};
    // Ten spots in the order hit testing walks them: the eight buttons, then the right panel, then
    // the left.
    std::vector<cQVHotSpot*> spots(m_bridge->GetHotSpotList()->begin(), m_bridge->GetHotSpotList()->end());
    ASSERT_EQ(10u, spots.size());
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(i + 1, spots[i]->GetId());
        // Each button is 80 by 24 in a row from x 0: button 3 spans x 160 to 240.
        EXPECT_EQ((std::vector<int>{80 * i, 0, 80 * i + 80, 24}),
                  std::vector<int>(spots[i]->GetRect(), spots[i]->GetRect() + 4));
        EXPECT_EQ(labels[i], static_cast<cQVButtonSpot*>(spots[i])->GetLabel());
    }
    EXPECT_EQ(m_bridge->GetRightPanel(), spots[8]);
    EXPECT_EQ(m_bridge->GetLeftPanel(), spots[9]);
    // The right panel fills x 320 to 640 below the buttons and is 164 tall, the size of the panel
    // images.
    EXPECT_EQ((std::vector<int>{320, 24, 640, 188}), std::vector<int>(spots[8]->GetRect(), spots[8]->GetRect() + 4));
    EXPECT_EQ(0, spots[8]->GetId());

    // Labels dark red, the selected ones bright red; buttons drawn first.
    m_bridge->Draw();
    std::vector<u32> labelColours;
    for (const sDrawCall& call : Draws("DrawText"))
        labelColours.push_back(call.colour);
    // Buttons are drawn first, so the first eight texts are their labels.
    labelColours.resize(8);
    const u32 dark = 0xFF800000, bright = 0xFFFF0000;
    EXPECT_EQ((std::vector<u32>{dark, dark, bright, dark, dark, bright, dark, dark}), labelColours);
    // The right panel's image is drawn before the left's: map first, nav last.
    EXPECT_EQ(ImageNamed("bmp\\mappanel.bmp"), Draws("DrawSurface").front().surface);
    EXPECT_EQ(ImageNamed("bmp\\navpanel.bmp"), Draws("DrawSurface").back().surface);
}

TEST_F(BridgeScreen, DigitKeysChoosePanelsSilently)
{
    // Digits 1 to 4 choose the left panel and 5 to 8 the right. 9, 0 and letters change nothing.
    // '2' + 256 and '7' - 256 still pick 2 and 7, so only the character's low byte decides.
    const struct
    {
        int character;
        int left, right;
        std::vector<int> selected;
    } cases[] = {
        {'1', 1, 6, {1, 6}},   {'3', 3, 6, {3, 6}}, {'8', 3, 8, {3, 8}},       {'4', 4, 8, {4, 8}},
        {'5', 4, 5, {4, 5}},   {'9', 4, 5, {4, 5}}, {'0', 4, 5, {4, 5}},       {'a', 4, 5, {4, 5}},
        {'Z', 4, 5, {4, 5}},   {'2' + 256, 2, 5, {2, 5}}, {'7' - 256, 2, 7, {2, 7}},
    };
    for (const auto& c : cases) {
        m_bridge->OnChar(c.character);
        EXPECT_EQ(c.left, LeftKind()) << c.character;
        EXPECT_EQ(c.right, RightKind()) << c.character;
        EXPECT_EQ(c.selected, Selected()) << c.character;
    }
    EXPECT_TRUE(Sounds().empty());
    EXPECT_EQ(0, m_menu.m_runs);
}

TEST_F(BridgeScreen, EscapeOpensTheMenuOnlyOverTheTacticalView)
{
    // With this view state Escape must not open the menu.
    m_game.ViewState = cGameState::kMainMenuDue;
    m_bridge->OnChar(27);
    EXPECT_EQ(0, m_menu.m_runs);

    // The expected outcomes per menu answer: 5 quits the application, 1 starts a new game with
    // hours, 2 loads, and 6 and 4 keep the game running.
    const struct
    {
        int result;
        int before;
        bool newGame;
        int after;
        bool quit;
    } cases[] = {
        {6, cGameState::kRunning, false, cGameState::kRunning, false},
        {4, cGameState::kRunning, false, cGameState::kRunning, false},
        {5, cGameState::kRunning, false, cGameState::kRunning, true},
        // The new game's own state stands, even over a remembered "no game".
        {1, cGameState::kNoGame, true, cGameState::kRunning, false},
        // A load left the game running; the menu's pause is not put back.
        {2, cGameState::kNoGame, false, cGameState::kRunning, false},
    };
    m_game.ViewState = cGameState::kTacticalView;
    for (const auto& c : cases) {
        // The fakes keep state between cases, so each one is reset before the next Escape.
        m_application.m_quit = false;
        m_game.GameState = c.before;
        // Starting at -1 means only a new game can make the hours positive.
        m_game.hoursLeft = -1;
        m_menu.m_runs = 0;
        m_menu.m_result = c.result;
        m_menu.m_parent = nullptr;
        // Only answer 2 makes the fake menu act as a load and leave the game running.
        m_menu.m_loads = c.result == 2;
        m_bridge->OnChar(27);
        EXPECT_EQ(1, m_menu.m_runs) << c.result;
        // Whatever the state was before, the game sits in kInGameMenu while the menu runs.
        EXPECT_EQ(cGameState::kInGameMenu, m_menu.m_gameStateInMenu) << c.result;
        EXPECT_EQ(m_bridge.get(), m_menu.m_parent);
        EXPECT_EQ(c.newGame, m_game.hoursLeft > 0) << c.result << ": a new game gives its hours";
        EXPECT_EQ(c.after, m_game.GameState) << c.result;
        EXPECT_EQ(c.quit, m_application.m_quit) << c.result;
    }
}

// Loading frees every record of the galaxy; the shown cube goes with them,
// and a mode-0 phaser shot, which aims at the inspected cube, must not read
// it (the sanitizers would tell).
TEST_F(BridgeScreen, ALoadClearsTheInspectorBeforeAModeZeroShot)
{
    // Making the bridge the game's screen inspector lets a load reach it and clear its inspected
    // object.
    m_game.screenInspector = m_bridge.get();
    // Galaxy coordinates are quadrant times 8 plus sector: 34 is sector 2 of quadrant 4, the
    // quadrant where the cube is put.
    ShowShipAt(8 * 4 + 2, 8 * 4 + 2);
    sSectorObject& cube = Put(4, 4, 6, 2, Cube, 0, 250);
    ASSERT_TRUE(m_game.SaveGame("game01.crv", "before"));
    m_bridge->SetHoveredSector(6, 2);
    // y 300 is below both panels, which end at 188, so the click lands on the view and picks the
    // hovered sector.
    m_bridge->OnMouseDown(300, 300, kMouseLeft);
    ASSERT_EQ(&cube, m_bridge->GetInspectedObject());

    ASSERT_TRUE(m_game.LoadGame("game01.crv")) << (m_dialogs.m_messages.empty() ? "" : m_dialogs.m_messages.back());
    EXPECT_EQ(nullptr, m_bridge->GetInspectedObject());
    EXPECT_TRUE(m_bridge->GetRightPanel()->GetInspectorLines().empty());
    // '1' shows the phaser panel on the left, and (250, 150) then lands on its fire control.
    m_bridge->OnChar('1');
    m_bridge->OnMouseDown(250, 150, kMouseLeft); // phaser fire, mode 0
    EXPECT_EQ("Firing phasers...", LastMessage());
    EXPECT_EQ(1u, m_game.beams.size());
}

TEST_F(BridgeScreen, ArrowKeysTurnTheCameraADegreeAFrame)
{
    m_game.cameraYaw = 17;
    // 360 calls of key 77 bring the yaw back to 17: one degree a call, wrapping at 360.
    for (int frame = 0; frame < 360; ++frame)
        m_bridge->OnKeyHeld(77);
    EXPECT_EQ(17, m_game.cameraYaw);
    m_game.cameraYaw = 0;
    // Key 75 turns the other way and wraps from 0 to 359. Keys 72 and 0 leave the yaw alone.
    m_bridge->OnKeyHeld(75);
    EXPECT_EQ(359, m_game.cameraYaw);
    m_bridge->OnKeyHeld(77);
    m_bridge->OnKeyHeld(72);
    m_bridge->OnKeyHeld(0);
    EXPECT_EQ(0, m_game.cameraYaw);
}

TEST_F(BridgeScreen, PanelButtonsChooseWithTheLeftButtonOnly)
{
    // A right click must neither choose a panel nor sound.
    m_bridge->OnMouseDown(40, 10, kMouseRight);
    EXPECT_EQ(kPanelNav, LeftKind());
    EXPECT_TRUE(Sounds().empty());

    // Shift and Control alongside the left button still choose.
    m_bridge->OnMouseDown(40, 10, kMouseLeft | kMouseShift | kMouseControl);
    EXPECT_EQ(kPanelPhasers, LeftKind());
    EXPECT_EQ((std::vector<int>{1, 6}), Selected());
    // x 600 falls in the eighth button, 560 to 640, which puts Messages on the right.
    m_bridge->OnMouseDown(600, 12, kMouseLeft);
    EXPECT_EQ(kPanelMessages, RightKind());
    EXPECT_EQ((std::vector<int>{1, 8}), Selected());
    EXPECT_EQ((tNames{"panel Play", "panel Play"}), Sounds());
}

TEST_F(BridgeScreen, SharedEdgesGoToTheFirstSpotOfTheList)
{
    // x 80 is the edge shared by buttons 1 and 2; the earlier spot in the list, Phasers, wins.
    m_bridge->OnMouseDown(80, 10, kMouseLeft);
    EXPECT_EQ(kPanelPhasers, LeftKind());
    // x 320 lies between buttons 4 and 5 and gives Shields, button 4.
    m_bridge->OnMouseDown(320, 10, kMouseLeft);
    EXPECT_EQ(kPanelShields, LeftKind());
    EXPECT_EQ(kPanelMap, RightKind());
    // y 24 is both the buttons' bottom and the left panel's top; button 1 is first in the list and
    // wins.
    m_bridge->OnMouseDown(10, 24, kMouseLeft);
    EXPECT_EQ(kPanelPhasers, LeftKind());

    // x 320 below the buttons is the right panel's: a silent Status, where
    // the Torpedoes panel would have clicked.
    m_bridge->OnChar('2');
    m_bridge->OnChar('5');
    // Cleared so that only the next two clicks' sounds are counted.
    ClearRecords();
    m_bridge->OnMouseDown(320, 100, kMouseLeft);
    EXPECT_TRUE(Sounds().empty());
    // x 319 is still inside the left panel showing Torpedoes, whose click elsewhere sounds.
    m_bridge->OnMouseDown(319, 100, kMouseLeft);
    EXPECT_EQ((tNames{"click Play"}), Sounds());
}

TEST_F(BridgeScreen, AClickOnASectorInspectsItAndMakesItTheTarget)
{
    PlaceShip(8 * 3 + 2, 8 * 6 + 5); // sector (2, 5) of quadrant (3, 6)
    m_ship.header.type = PlayerShip;
    sSectorObject& star = Put(3, 6, 4, 4, Star, RedGiant);
    // The cube is in quadrant (0, 0), not the ship's, so sector (1, 1) of the ship's quadrant
    // stays empty.
    Put(0, 0, 1, 1, Cube, 0, 300);

    // No sector under the pointer: nothing.
    m_bridge->OnMouseDown(300, 300, kMouseLeft);
    // With no sector hovered, the target stays at -1.
    EXPECT_EQ(-1, m_game.selectedX);

    m_bridge->SetHoveredSector(4, 4);
    m_bridge->OnMouseDown(300, 300, kMouseLeft);
    EXPECT_EQ(&star, m_bridge->GetInspectedObject());
    EXPECT_EQ("Red Giant", m_bridge->GetRightPanel()->GetInspectorLines().back());

    m_bridge->SetHoveredSector(2, 5);
    m_bridge->OnMouseDown(300, 300, kMouseLeft);
    EXPECT_EQ(&m_ship.header, m_bridge->GetInspectedObject());
    EXPECT_EQ((tInspectorLines{"Object Type:", "Starship"}), m_bridge->GetRightPanel()->GetInspectorLines());

    // The cube stands on (1, 1) of another quadrant: this sector is empty.
    m_bridge->SetHoveredSector(1, 1);
    m_bridge->OnMouseDown(300, 300, kMouseLeft);
    EXPECT_EQ(nullptr, m_bridge->GetInspectedObject());
    // An empty sector still becomes the target, though nothing is inspected.
    EXPECT_EQ(1, m_game.selectedX);
    EXPECT_EQ(1, m_game.selectedY);
    // '7' shows the Computer panel on the right. With the computer at 100 it draws the inspector
    // text, which here begins with "No Object".
    m_bridge->OnChar('7');
    m_ship.computer = 100;
    ClearRecords();
    m_bridge->GetRightPanel()->Draw(&m_window);
    EXPECT_EQ("No Object", Draws("DrawText").front().text);

    // A click on a panel never picks, though the view shows behind it.
    m_bridge->SetHoveredSector(4, 4);
    // (100, 100) lies on the left panel.
    m_bridge->OnMouseDown(100, 100, kMouseLeft);
    EXPECT_EQ(nullptr, m_bridge->GetInspectedObject());
    EXPECT_EQ(1, m_game.selectedX);
}

TEST_F(BridgeScreen, ThePointerLightsPanelControlsAndFeedsThePick)
{
    // The pointer is kept as given: 298 is 293 + 5 and 94 is 24 + 70, a point on the left panel's
    // nav controls.
    m_bridge->OnMouseMove(293 + 5, 24 + 70, 3, 4, 0, 0);
    EXPECT_EQ(298, m_bridge->GetPointerX());
    EXPECT_EQ(94, m_bridge->GetPointerY());
    ClearRecords();
    m_bridge->GetLeftPanel()->Draw(&m_window);
    const std::vector<sDrawCall> parts = Draws("DrawSurfacePart");
    ASSERT_FALSE(parts.empty());
    // The lit nav control is drawn last, from the navlite image.
    EXPECT_EQ(ImageNamed("bmp\\navlite.bmp"), parts.back().surface);
}

TEST_F(BridgeScreen, DestroyingItReleasesEverySurface)
{
    m_bridge.reset();
    EXPECT_EQ(0, m_surfaces.m_liveSurfaces);
    EXPECT_EQ(nullptr, gBridgeScreen);
}

TEST_F(BridgeScreen, AFailedStartLeavesNothingBehind)
{
    // The fixture's screen is destroyed first, so only the failing constructor's surfaces are
    // counted. Removing the message panel image makes that constructor fail partway.
    m_bridge.reset();
    m_surfaces.m_images.erase("bmp\\msgpanel.bmp");
    EXPECT_ANY_THROW(cBridgeScreen());
    EXPECT_EQ(0, m_surfaces.m_liveSurfaces);
    EXPECT_EQ(nullptr, gBridgeScreen);
    EXPECT_EQ(0, cControlPanel::LivePanels());
}

} // namespace
