/*
 * Runs a game the way the main loop would, over fake screens. The constructor installs the
 * driver's screens and the torpedo launcher into the game state, and the destructor clears the
 * three screens again. Tick runs the rules' clock and then the frame's part. Order folds any code
 * and argument into one order the panels allow, so any input becomes a legal order.
 */
#include "tests/game/support/GameDriver.h"

#include <iterator>

#include "game/rules/RuleSupport.h"

namespace {

const float kDegree = 0.01745328f;

} // namespace

void FollowShipAsAFrameDoes(cGameState& game)
{
    // The ship's quadrant is its galaxy sector divided by 8, so galaxyX 27 lies in quadrant column
    // 3; a change rebuilds the view and clears the inspector, so no object of the old quadrant
    // stays inspected.
    const int qx = game.ship.galaxyX / 8;
    const int qy = game.ship.galaxyY / 8;
    if (qx != game.shownQuadrantX || qy != game.shownQuadrantY) {
        game.screenScene->BuildQuadrantScene(qx, qy);
        game.screenInspector->InspectObject(nullptr);
    }
    // The flag ends true only while some beam's countdown is above zero; an empty beam list leaves
    // it false.
    game.beamDrawn = false;
    for (const sPhaserBeam& beam : game.beams)
        game.beamDrawn = game.beamDrawn || beam.countdown > 0;
}

cGameDriver::cGameDriver(cGameState& game) : m_scene(game), m_game(game)
{
    game.screenScene = &m_scene;
    game.screenInspector = &m_inspector;
    game.screenDialogs = &m_dialogs;
    game.torpedoLauncher = &GameTorpedoLauncher();
}

cGameDriver::~cGameDriver()
{
    m_game.screenScene = nullptr;
    m_game.screenInspector = nullptr;
    m_game.screenDialogs = nullptr;
}

void cGameDriver::Tick()
{
    m_game.GameTick();
    FollowShipAsAFrameDoes(m_game);
}

bool cGameDriver::InFlight() const
{
    // The autopilot gives no orders while any torpedo, beam or effect is still live.
    return !m_game.torpedoes.empty() || !m_game.beams.empty() || !m_game.effects.empty();
}

void cGameDriver::Order(unsigned code, unsigned argument)
{
    cPlayerShip& ship = m_game.ship;
    // Any unsigned code picks an order: with ten orders, code 12 is 12 % 10 = 2, kWarp.
    switch (code % kOrderCount) {
    case kHeading:
        ship.heading = static_cast<float>(argument % 360) * kDegree;
        break;
    case kImpulse:
        // The distance runs from 1 to 9 sectors; argument 20 gives 1 + 20 % 9 = 3.
        m_game.EngageShip(0, 1 + static_cast<int>(argument % 9));
        break;
    case kWarp:
        // The distance runs from 1 to 4 quadrants, so the autopilot passes one less than the
        // quadrants it wants.
        m_game.EngageShip(1 + static_cast<int>(argument % 4), 0);
        break;
    case kTorpedo:
        ship.FireTorpedo(ship.heading);
        break;
    case kPhasers: {
        // As the panel allows: never more than the energy above the shields.
        const unsigned available = ship.energy > ship.shields ? static_cast<unsigned>(ship.energy - ship.shields) : 0;
        // Bit 16 picks the every-cube mode; with 300 above the shields, argument 1000 fires 1000 %
        // 301 = 97, and with none above them the power is 0.
        m_game.FirePhasers(static_cast<int>(argument >> 16) & 1, static_cast<int>(argument % (available + 1)));
        break;
    }
    case kLand:
        m_game.Land();
        break;
    case kDock:
        // The repair question, if it comes, is answered Yes or No.
        m_dialogs.m_answers.assign(1, argument & 1 ? 4 : 8);
        m_game.Dock();
        break;
    case kShields:
        // With energy 0 the charge is always 0, since anything modulo 1 is 0.
        ship.shields = static_cast<int>(argument % static_cast<unsigned>(ship.energy + 1));
        ship.shieldsUp = (argument >> 16) & 1;
        break;
    case kInspect: {
        std::list<sSectorObject>& objects = m_game.galaxy.Quadrant(m_game.shownQuadrantX, m_game.shownQuadrantY).objects;
        if (!objects.empty())
            m_inspector.InspectObject(&*std::next(objects.begin(), argument % objects.size()));
        break;
    }
    case kCourse: {
        // Argument 27 targets sector (3, 3); the ship moves only when a course is plotted, at its
        // current warp as impulse.
        const int target[2] = {static_cast<int>(argument % 8), static_cast<int>(argument / 8 % 8)};
        if (ship.PlotCourse(target))
            m_game.EngageShip(0, ship.warp);
        break;
    }
    }
}
