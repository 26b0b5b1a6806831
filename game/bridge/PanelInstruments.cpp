// The eight instruments of the cockpit panels, each drawn afresh from the
// game state every frame over its background.
#include <cmath>

#include "framework/app/QVRandom.h"
#include "game/bridge/BridgeScreen.h"
#include "game/bridge/ControlPanel.h"
#include "game/bridge/PanelImages.h"
#include "game/model/GameState.h"
#include "game/model/TacticalSpace.h"
#include "platform/IQVPlatformWindow.h"

namespace {

const u32 kRedNeedle = 0xFFFF0000;
const u32 kGreenNeedle = 0xFF00FF00;
const u32 kBoxBlue = 0xFF0000FF;
// The dial's centre lies 82 pixels right of and below the panel's corner, and the needle reaches
// 70 pixels from it.
const int kDialCentre = 82;
const int kNeedleLength = 70;

// These are x offsets of 38-pixel-wide cells in the condition-lights strip, so condition n uses
// offset 38 × (n − 1).
const int kConditionCells[] = {0, 38, 76, 114}; // conditions 1 to 4
const int kMapCellWidth = 37;
const int kMapCellHeight = 18;

// Converts radians to whole degrees by truncating toward zero.
int HeadingDegrees(float heading)
{
    return static_cast<int>(heading * kDegreesPerRadian);
}

cIQVGraphicSurface* AnyNoise()
{
    // Relies on Noise1 to Noise3 being consecutive in ePanelImage, so each frame can pick a
    // different picture of static.
    return gPanelImages[kImageNoise1 + Random() % 3];
}

} // namespace

void cControlPanel::DrawHeadingNeedle(cIQVPlatformWindow* window, u32 colour)
{
    const float heading = gGame->ship.heading;
    const int x = Left() + kDialCentre;
    const int y = Top() + kDialCentre;
    // The heading runs clockwise from straight up. The y step is subtracted because screen y grows
    // downward, so heading 0 ends at (x, y − 70) and heading π/2 ends at (x + 70, y).
    const int dx = static_cast<int>(kNeedleLength * std::sin(heading));
    const int dy = static_cast<int>(kNeedleLength * std::cos(heading));
    window->DrawLine(x, y, x + dx, y - dy, &colour, true);
}

void cControlPanel::DrawHeadingDigits(cIQVPlatformWindow* window, const int* xs, int y)
{
    const int degrees = HeadingDegrees(gGame->ship.heading);
    // Hundreds, tens and units go at the three panel-relative x positions, so 275 shows as 2, 7
    // and 5.
    DrawDigit(window, Left() + xs[0], Top() + y, degrees / 100 % 10);
    DrawDigit(window, Left() + xs[1], Top() + y, degrees / 10 % 10);
    DrawDigit(window, Left() + xs[2], Top() + y, degrees % 10);
}

void cControlPanel::DrawPhasers(cIQVPlatformWindow* window)
{
    const cPlayerShip& ship = gGame->ship;
    window->DrawSurface(Left(), Top(), gPanelImages[kImagePhasers], true);
    // Phaser power may use only the energy not held in the shields. The clamp writes back into
    // m_phaserPower each frame, so a power set earlier shrinks when the shields rise.
    const int available = ship.energy - ship.shields;
    if (m_phaserPower > available)
        m_phaserPower = available;
    // A negative available amount first drives the power below zero, and this second clamp lifts
    // it back to 0.
    if (m_phaserPower < 0)
        m_phaserPower = 0;
    DrawThreeDigits(window, Left() + 175, Top() + 35, m_phaserPower);
    // The tick is drawn at the stored position of whichever mode control is selected.
    const int* tick = m_controls[m_phaserMode == 0 ? kPhaserMode0 : kPhaserMode1];
    window->DrawSurface(Left() + tick[0], Top() + tick[1], gPanelImages[kImageTick], true);
    if (available != 0 && m_phaserPower != 0) {
        // The bar's width is proportional to the power, so 50 out of 200 available gives 231 × 50
        // / 200 = 57 pixels. The guard above keeps the division off zero.
        const int bar[4] = {Left() + 43, Top() + 57, Left() + 43 + 231 * m_phaserPower / available, Top() + 79};
        DrawBar(window, m_phaserPower, available, bar);
    }
    const int hover[] = {kPhaserFire, kPhaserPowerDown, kPhaserPowerUp};
    DrawHover(window, hover, 3);
}

void cControlPanel::DrawTorpedoes(cIQVPlatformWindow* window)
{
    window->DrawSurface(Left(), Top(), gPanelImages[kImageTorpedoes], true);
    DrawHeadingNeedle(window, kGreenNeedle);
    const int places[] = {270, 282, 294};
    DrawHeadingDigits(window, places, 81);
    const int torpedoes = gGame->ship.torpedoes;
    // The torpedo count reuses the heading's digit columns one row higher, and is also split into
    // hundreds, tens and units.
    DrawDigit(window, Left() + places[0], Top() + 52, torpedoes / 100 % 10);
    DrawDigit(window, Left() + places[1], Top() + 52, torpedoes / 10 % 10);
    DrawDigit(window, Left() + places[2], Top() + 52, torpedoes % 10);
    const int hover[] = {kTorpedoFire};
    DrawHover(window, hover, 1);
}

void cControlPanel::DrawNav(cIQVPlatformWindow* window)
{
    window->DrawSurface(Left(), Top(), gPanelImages[kImageNav], true);
    DrawHeadingNeedle(window, kRedNeedle);
    DrawDigit(window, Left() + 251, Top() + 69, gGame->ship.warp);
    // The heading's digits stand 12 and then 13 pixels apart.
    const int places[] = {258, 270, 283};
    DrawHeadingDigits(window, places, 42);
    const int hover[] = {kWarpUp, kWarpDown, kWarpEngage, kImpulseEngage, kDock, kLand};
    DrawHover(window, hover, 6);
}

void cControlPanel::DrawShields(cIQVPlatformWindow* window)
{
    cPlayerShip& ship = gGame->ship;
    window->DrawSurface(Left(), Top(), gPanelImages[kImageShields], true);
    // Clamps the ship's shields into 0 to energy in the game state itself, not only on screen.
    if (ship.shields > ship.energy)
        ship.shields = ship.energy;
    if (ship.shields < 0)
        ship.shields = 0;
    DrawThreeDigits(window, Left() + 175, Top() + 35, ship.shields);
    const int* tick = m_controls[ship.shieldsUp ? kShieldsOn : kShieldsOff];
    window->DrawSurface(Left() + tick[0], Top() + tick[1], gPanelImages[kImageTick], true);
    const int hover[] = {kShieldEnergyUp, kShieldEnergyDown};
    DrawHover(window, hover, 2);
    if (ship.energy != 0 && ship.shields != 0) {
        // 300 of 600 energy in the shields gives a bar 229 × 300 / 600 = 114 pixels wide.
        const int bar[4] = {Left() + 44, Top() + 58, Left() + 44 + 229 * ship.shields / ship.energy, Top() + 78};
        DrawBar(window, ship.shields, ship.energy, bar);
    }
}

void cControlPanel::DrawStatus(cIQVPlatformWindow* window)
{
    cGameState& game = *gGame;
    cPlayerShip& ship = game.ship;
    window->DrawSurface(Left(), Top(), gPanelImages[kImageStatus], true);
    const bool knownCondition = ship.condition >= 1 && ship.condition <= 4;
    // A condition outside 1 to 4 shows the first cell.
    const int cell = knownCondition ? kConditionCells[ship.condition - 1] : 0;
    window->DrawSurfacePart(Left() + 119, Top() + 119, cell, 0, 38, 18, gPanelImages[kImageConditionLights], true);
    for (int i = 0; i < cPlayerShip::kSystemCount; ++i)
        DrawThreeDigits(window, Left() + 277, Top() + 4 + 23 * i, ship.System(i));
    // Quadrant and sector are both shown 1-based: galaxyX 19 lies in quadrant 19 / 8 + 1 = 3 and
    // sector 19 % 8 + 1 = 4.
    DrawDigitPair(window, Left() + 120, Top() + 4, ship.galaxyX / 8 + 1, ship.galaxyY / 8 + 1);
    DrawDigitPair(window, Left() + 168, Top() + 4, ship.galaxyX % 8 + 1, ship.galaxyY % 8 + 1);
    DrawThreeDigits(window, Left() + 120, Top() + 27, game.hoursLeft);
    DrawThreeDigits(window, Left() + 120, Top() + 50, ship.energy);
    DrawThreeDigits(window, Left() + 120, Top() + 73, ship.shields);
    DrawThreeDigits(window, Left() + 120, Top() + 96, ship.torpedoes);
    // The cube count is taken over the whole galaxy, not only the current quadrant.
    DrawThreeDigits(window, Left() + 120, Top() + 142, game.galaxy.CountType(Cube));
}

void cControlPanel::DrawMap(cIQVPlatformWindow* window)
{
    cGameState& game = *gGame;
    // galaxyMap works as a percentage of frames: a draw from 0 to 99 at or above it shows static
    // instead of the map, so a higher value shows the map more often.
    if (Random() % 100 >= game.ship.galaxyMap) {
        window->DrawSurface(Left(), Top(), AnyNoise(), true);
        return;
    }
    window->DrawSurface(Left(), Top(), gPanelImages[kImageMap], true);
    for (int qx = 0; qx < 8; ++qx) {
        for (int qy = 0; qy < 8; ++qy) {
            const cQuadrant& quadrant = game.galaxy.Quadrant(qx, qy);
            // Unvisited quadrants stay blank. Each visited one shows, 12 pixels apart, its cubes,
            // its stations, and its stars plus planets.
            if (!quadrant.visited)
                continue;
            // Quadrant (2, 3) has its cell at Left + 96 and Top + 74.
            const int x = Left() + 22 + kMapCellWidth * qx;
            const int y = Top() + 20 + kMapCellHeight * qy;
            DrawDigit(window, x, y, quadrant.CountType(Cube));
            DrawDigit(window, x + 12, y, quadrant.CountType(Station));
            DrawDigit(window, x + 24, y, quadrant.CountType(Star) + quadrant.CountType(Planet));
        }
    }
    // The blue box marks the ship's quadrant even before that quadrant has been visited.
    const int left = Left() + 22 + kMapCellWidth * (game.ship.galaxyX / 8);
    const int top = Top() + 20 + kMapCellHeight * (game.ship.galaxyY / 8);
    const int right = left + kMapCellWidth;
    const int bottom = top + kMapCellHeight;
    window->DrawLine(left, top, right, top, &kBoxBlue, true);
    window->DrawLine(left, bottom, right, bottom, &kBoxBlue, true);
    window->DrawLine(left, top, left, bottom, &kBoxBlue, true);
    window->DrawLine(right, top, right, bottom, &kBoxBlue, true);
}

void cControlPanel::DrawComputer(cIQVPlatformWindow* window)
{
    window->DrawSurface(Left(), Top(), gPanelImages[kImageComputer], true);
    // Renders the inspected model into its own viewport before the text is drawn. With no bridge
    // screen only the text appears.
    if (gBridgeScreen)
        gBridgeScreen->RenderInspector();
    const int h = window->GetTextHeight("WWW");
    const tInspectorLines noObject(1, "No Object");
    const tInspectorLines& lines = m_inspectorLines.empty() ? noObject : m_inspectorLines;
    // One draw per frame decides whether all lines read clearly or all are garbled. A garbled
    // frame also covers the 135-pixel model area with static.
    const bool working = Random() % 100 < gGame->ship.computer;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string text = working ? lines[i] : GarbleText(lines[i]);
        DrawShadowedText(window, Left() + 14, Top() + 14 + static_cast<int>(i) * h, text.c_str());
    }
    if (!working)
        window->DrawSurfacePart(Left() + 173, Top() + 13, 0, 0, 135, 135, AnyNoise(), true);
    const int hover[] = {kPlotCourse};
    DrawHover(window, hover, 1);
}

void cControlPanel::DrawMessages(cIQVPlatformWindow* window)
{
    window->DrawSurface(Left(), Top(), gPanelImages[kImageMessages], true);
    // Messages fill upward from y 155. Each line moves y up by one text height, so the log's first
    // entry lands lowest, and drawing stops once y falls below 12.
    int y = 155;
    for (const std::string& message : gGame->ship.GetLog()) {
        if (y < 12)
            break;
        DrawMessageLine(window, message, y);
    }
}

void cControlPanel::DrawMessageLine(cIQVPlatformWindow* window, const std::string& text, int& y)
{
    // The y check stops pieces of a wrapped message from drawing above the panel's top margin.
    if (text.empty() || y < 12)
        return;
    const int h = window->GetTextHeight("WWW");
    std::string head = text;
    std::string tail;
    bool wrapped = false;
    // Words move one at a time from the end of head to the front of tail until head is narrower
    // than 300 pixels. "a b c", if too wide, becomes head "a b" and tail "c ".
    while (window->GetTextWidth(head.c_str()) >= 300) {
        const size_t space = head.rfind(' ');
        if (space == std::string::npos) {
            // A word too wide to break: the whole text goes on one line.
            wrapped = false;
            break;
        }
        tail = head.substr(space + 1) + " " + tail;
        head.erase(space);
        wrapped = true;
    }
    if (!wrapped) {
        // y is moved up before drawing, so y always marks the top of the line just drawn. Every
        // drawn piece carries the ">" prefix.
        y -= h;
        DrawShadowedText(window, Left() + 9, Top() + y, (">" + text).c_str());
        return;
    }
    // The end of the message lowest, the beginning above it.
    DrawMessageLine(window, tail, y);
    DrawMessageLine(window, head, y);
}
