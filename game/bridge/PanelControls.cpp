// What a click on a cockpit panel does: the heading dials, the Nav drive
// controls, torpedo and phaser fire, shield energy and the course computer.
// Orders the game refuses are refused there, with their own messages and
// sounds.
#include <cmath>

#include "game/bridge/ControlPanel.h"
#include "game/model/GameSounds.h"
#include "game/model/GameState.h"

namespace {

// About 2π; headings are kept in [0, kFullTurn).
const float kFullTurn = 6.28318f;
const int kDialCentre = 82;
// 70 squared: the dial is a disc of radius 70 around (82, 82) in panel coordinates.
const float kDialRadiusSquared = 4900.0f;

} // namespace

int cControlPanel::OnMouseDown(int x, int y)
{
    // Clicks do nothing in any other state, such as while the in-game menu holds the game state.
    if (gGame->GameState != cGameState::kRunning)
        return 0;
    const int mx = x - Left();
    const int my = y - Top();
    switch (m_kind) {
    case kPanelNav:
        // A click inside the heading dial sets the heading and hits no control. The dial test uses
        // screen coordinates; the controls use panel coordinates.
        if (!OnHeadingDial(x, y))
            ClickNav(mx, my);
        break;
    case kPanelTorpedoes:
        if (!OnHeadingDial(x, y))
            ClickTorpedoes(mx, my);
        break;
    case kPanelPhasers: ClickPhasers(mx, my); break;
    case kPanelShields: ClickShields(mx, my); break;
    case kPanelComputer: ClickComputer(mx, my); break;
    default: break;
    }
    return 0;
}

bool cControlPanel::OnHeadingDial(int x, int y)
{
    const float dx = static_cast<float>(x - (Left() + kDialCentre));
    // y is flipped so that up is positive; atan2(dx, dy) is then 0 straight up and grows
    // clockwise. A click 10 right of centre gives π/2, and 10 left gives -π/2, which the added
    // turn brings to 3π/2.
    const float dy = static_cast<float>((Top() + kDialCentre) - y);
    // The rim itself is outside.
    if (dx * dx + dy * dy >= kDialRadiusSquared)
        return false;
    float angle = std::atan2(dx, dy) + kFullTurn;
    while (angle >= kFullTurn)
        angle -= kFullTurn;
    gGame->ship.heading = angle;
    return true;
}

void cControlPanel::ClickNav(int mx, int my)
{
    cGameState& game = *gGame;
    int& warp = game.ship.warp;
    // Warp stays within 0 to 9; a click on no control returns before the click sound.
    if (PointOn(kWarpUp, mx, my))
        warp = warp + 1 < 9 ? warp + 1 : 9;
    else if (PointOn(kWarpDown, mx, my))
        warp = warp - 1 > 0 ? warp - 1 : 0;
    else if (PointOn(kWarpEngage, mx, my))
        game.EngageShip(warp, 0);
    else if (PointOn(kImpulseEngage, mx, my))
        game.EngageShip(0, warp);
    else if (PointOn(kDock, mx, my))
        game.Dock();
    else if (PointOn(kLand, mx, my))
        game.Land();
    else
        return;
    PlayGameSound(kSoundClick);
}

void cControlPanel::ClickTorpedoes(int mx, int my)
{
    cPlayerShip& ship = gGame->ship;
    // Clicks elsewhere on the panel only make the click sound.
    if (!PointOn(kTorpedoFire, mx, my)) {
        PlayGameSound(kSoundClick);
        return;
    }
    // The launch makes its own sounds.
    float heading = ship.heading;
    while (heading >= kFullTurn)
        heading -= kFullTurn;
    ship.FireTorpedo(heading);
}

void cControlPanel::ClickPhasers(int mx, int my)
{
    const cPlayerShip& ship = gGame->ship;
    // available is the energy not held by shields. Each control is tested on its own, and the
    // power is clamped to 0..available after all of them.
    const int available = ship.energy - ship.shields;
    if (PointOn(kPhaserFire, mx, my)) {
        gGame->FirePhasers(m_phaserMode, m_phaserPower);
        PlayGameSound(kSoundClick);
    }
    if (PointOn(kPhaserPowerUp, mx, my)) {
        ++m_phaserPower;
        PlayGameSound(kSoundClick);
    }
    if (PointOn(kPhaserPowerDown, mx, my)) {
        --m_phaserPower;
        PlayGameSound(kSoundClick);
    }
    // The bar maps mx 43 to 0 and 274 to all of available: 400 available at mx 158 gives 115 / 231
    // x 400, truncated to 199. A bar click makes no sound.
    if (PointOn(kPhaserPowerBar, mx, my))
        m_phaserPower = static_cast<int>((mx - 43) / 231.0f * available);
    if (PointOn(kPhaserMode0, mx, my)) {
        m_phaserMode = 0;
        PlayGameSound(kSoundClick);
    }
    if (PointOn(kPhaserMode1, mx, my)) {
        m_phaserMode = 1;
        PlayGameSound(kSoundClick);
    }
    if (m_phaserPower > available)
        m_phaserPower = available;
    if (m_phaserPower < 0)
        m_phaserPower = 0;
}

void cControlPanel::ClickShields(int mx, int my)
{
    cPlayerShip& ship = gGame->ship;
    const int energy = ship.energy;
    if (PointOn(kShieldEnergyUp, mx, my)) {
        ++ship.shields;
        PlayGameSound(kSoundClick);
    }
    if (PointOn(kShieldEnergyDown, mx, my)) {
        --ship.shields;
        PlayGameSound(kSoundClick);
    }
    // Same scaling over energy: mx 44 gives 0 and 273 gives all; energy 1000 at mx 158 gives 497.
    // A bar click makes no sound.
    if (PointOn(kShieldEnergyBar, mx, my))
        ship.shields = static_cast<int>((mx - 44) / 229.0f * energy);
    if (PointOn(kShieldsOn, mx, my)) {
        ship.shieldsUp = true;
        PlayGameSound(kSoundClick);
    }
    if (PointOn(kShieldsOff, mx, my)) {
        ship.shieldsUp = false;
        PlayGameSound(kSoundClick);
    }
    if (ship.shields > energy)
        ship.shields = energy;
    if (ship.shields < 0)
        ship.shields = 0;
}

void cControlPanel::ClickComputer(int mx, int my)
{
    cGameState& game = *gGame;
    if (!PointOn(kPlotCourse, mx, my))
        return;
    // The target is the sector last clicked on the bridge; the click sounds whether or not a
    // course was found.
    const int target[2] = {game.selectedX, game.selectedY};
    if (!game.ship.PlotCourse(target))
        game.ship.AddMessage("Cannot plot solution, path blocked");
    PlayGameSound(kSoundClick);
}
