/*
 * Builds the eight panel buttons and two cockpit panels as hot spots and routes input through
 * them: digits and button clicks choose panel kinds, held arrow keys turn the camera, and Escape
 * runs the in-game menu. The tactical view reads the recorded pointer and reports its pick through
 * SetHoveredSector. A left click that misses every hot spot inspects the object in that sector of
 * the ship's quadrant and stores the sector as the game's selection.
 */
#include "game/bridge/BridgeScreen.h"

#include "framework/app/QVGlobals.h"
#include "framework/gui/QVButtonSpot.h"
#include "game/bridge/InGameMenu.h"
#include "game/bridge/ControlPanel.h"
#include "game/model/GameSounds.h"
#include "game/model/GameState.h"

cBridgeScreen* gBridgeScreen = nullptr;
cIInGameMenu* gInGameMenu = nullptr;

namespace {

const char* const kButtonLabels[cBridgeScreen::kButtonCount] = {
    "Phasers", "Torpedoes", "Nav", "Shields", "Status", "Map", "Computer", "Messages",
};
const int kButtonSpacing = 80;
const u32 kLabelUnselected = 0xFF800000;
const u32 kLabelSelected = 0xFFFF0000;
const u32 kLabelOther = 0xFF000000;

const int kEscape = 27;
const int kKeyLeft = 75;
const int kKeyRight = 77;
// Ids 1-4 drive the left panel and buttons 0-3; ids 5-8 drive the right panel and buttons 4-7.
const int kFirstRightId = 5;

// What the in-game menu answered.
const int kMenuNewGame = 1;
const int kMenuLoaded = 2;
const int kMenuQuit = 5;
const int kMenuReturn = 6;

} // namespace

cBridgeScreen::cBridgeScreen()
{
    m_period = 100;
    m_lastFire = 0;
    // Set before the spots are made, so a throwing MakeSpots has DeleteSpots clear it again.
    gBridgeScreen = this;
    try {
        MakeSpots();
    } catch (...) {
        // A missing image ends the start-up; nothing made so far stays behind.
        DeleteSpots();
        throw;
    }
}

void cBridgeScreen::MakeSpots()
{
    for (int i = 0; i < kButtonCount; ++i) {
        m_buttons[i] = new cQVButtonSpot(kButtonSpacing * i, 0, "bmp\\panelbut.bmp", kButtonLabels[i], i + 1);
        m_spots.push_back(m_buttons[i]);
        m_buttons[i]->SetColors(kLabelUnselected, kLabelSelected, kLabelOther);
    }
    // The button index is id - 1: Nav (3) and Map (6) press buttons 2 and 5, matching the panels'
    // starting kinds set below.
    m_buttons[kPanelNav - 1]->SetState(cQVButtonSpot::kPressed);
    m_buttons[kPanelMap - 1]->SetState(cQVButtonSpot::kPressed);
    // Buttons go into the list first, so OnMouseDown, which stops at the first hit, tests them
    // before the panels. The two 320-wide panels tile x 0 to 640.
    m_rightPanel = new cControlPanel(320, 24);
    m_spots.push_back(m_rightPanel);
    m_leftPanel = new cControlPanel(0, 24);
    m_spots.push_back(m_leftPanel);
    m_leftPanel->SetKind(kPanelNav);
    m_rightPanel->SetKind(kPanelMap);
}

void cBridgeScreen::DeleteSpots()
{
    for (cQVHotSpot* spot : m_spots)
        delete spot;
    m_spots.clear();
    if (gBridgeScreen == this)
        gBridgeScreen = nullptr;
}

cBridgeScreen::~cBridgeScreen()
{
    DeleteSpots();
}

void cBridgeScreen::SetPanelButtons(int first, int id)
{
    for (int i = first; i < first + 4; ++i)
        m_buttons[i]->SetState(m_buttons[i]->GetId() == id ? cQVButtonSpot::kPressed : cQVButtonSpot::kNormal);
}

void cBridgeScreen::ChoosePanel(int id)
{
    if (id < kFirstRightId) {
        m_leftPanel->SetKind(id);
        SetPanelButtons(0, id);
    } else {
        m_rightPanel->SetKind(id);
        SetPanelButtons(4, id);
    }
}

void cBridgeScreen::OnChar(int character)
{
    // Through signed char, codes above 127 turn negative (0xB1 becomes -79) and match neither a
    // digit nor Escape.
    const int ch = static_cast<signed char>(character);
    if (ch >= '1' && ch <= '8') {
        ChoosePanel(ch - '0');
        return;
    }
    if (ch != kEscape || gGame->ViewState != cGameState::kTacticalView)
        return;
    // kInGameMenu holds while the modal menu runs, so panel clicks, which act only in kRunning,
    // are ignored. Quit and Return get the remembered state back.
    const int remembered = gGame->GameState;
    gGame->GameState = cGameState::kInGameMenu;
    const int result = gInGameMenu ? gInGameMenu->Run(this) : kMenuReturn;
    if (result == kMenuNewGame)
        gGame->StartNewGame();
    else if (result == kMenuQuit)
        gApplication->Quit();
    // A new or loaded game has set its own state; putting the remembered one
    // back would pause it for good.
    if (result != kMenuNewGame && result != kMenuLoaded)
        gGame->GameState = remembered;
}

void cBridgeScreen::OnKeyHeld(int key)
{
    // Adding 359 rather than subtracting 1 keeps the remainder non-negative: left from 0 gives
    // 359, and right from 359 gives 0.
    int& yaw = gGame->cameraYaw;
    if (key == kKeyLeft)
        yaw = (yaw + 359) % 360;
    else if (key == kKeyRight)
        yaw = (yaw + 1) % 360;
}

void cBridgeScreen::OnMouseMove(int x, int y, int, int, int, unsigned)
{
    m_pointerX = x;
    m_pointerY = y;
    m_leftPanel->SetMousePosition(x, y);
    m_rightPanel->SetMousePosition(x, y);
}

void cBridgeScreen::SetHoveredSector(int x, int y)
{
    m_hoveredX = x;
    m_hoveredY = y;
}

void cBridgeScreen::OnMouseDown(int x, int y, unsigned buttons)
{
    if (!(buttons & 1u))
        return;
    for (cQVHotSpot* spot : m_spots) {
        if (!spot->HitTest(x, y))
            continue;
        spot->OnMouseDown(x, y);
        const int id = spot->GetId();
        // Panels carry id 0, so only the eight buttons make the sound and change panels; a click
        // on a panel is handled by the panel alone.
        if (id >= 1 && id <= kButtonCount) {
            PlayGameSound(kSoundPanel);
            ChoosePanel(id);
        }
        return;
    }
    if (m_hoveredX == -1 || m_hoveredY == -1)
        return;
    cGameState& game = *gGame;
    // Scaling by 0.125 truncates the galaxy position to a quadrant: galaxyX 21.5 gives column 2.
    // The stored selection is what the Computer panel's Plot Course aims at.
    const int qx = static_cast<int>(game.ship.galaxyX * 0.125);
    const int qy = static_cast<int>(game.ship.galaxyY * 0.125);
    InspectObject(game.galaxy.Quadrant(qx, qy).ObjectAt(m_hoveredX, m_hoveredY));
    game.selectedX = m_hoveredX;
    game.selectedY = m_hoveredY;
}
