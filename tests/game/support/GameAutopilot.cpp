#include "tests/game/support/GameAutopilot.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

const double kPi = 3.14159265358979;
// A volley's power, the energy kept back for moving, and the least volley
// worth firing.
const int kVolley = 450;
const int kReserve = 100;
const int kLeastVolley = 150;
const int kLowEnergy = 400;
const int kWorstRepairHours = 10;
const int kWeakSystem = 60;
// The Nav panel's longest warp order.
const int kLongestWarp = 4;
// How far from the bearing the dial is turned in search of a clear line.
const int kAimSpread = 30;

bool IsLiveCube(const sSectorObject& object)
{
    return object.type == Cube && object.instance;
}

bool IsFriendlyStation(const sSectorObject& object)
{
    return object.type == Station && object.value == 1;
}

bool NextTo(int x1, int y1, int x2, int y2)
{
    return (x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2) < 3;
}

// The shorter way from one quadrant row or column to another round the
// galaxy's edge, -4 to 4.
int WrappedDelta(int from, int to)
{
    int delta = (to - from + 8) % 8;
    if (delta > 4)
        delta -= 8;
    return delta;
}

int Degrees(double radians)
{
    const int degrees = static_cast<int>(std::lround(radians * 180.0 / kPi));
    return (degrees % 360 + 360) % 360;
}

// Where a torpedo fired now along the ship's heading would strike first, as
// the torpedo flies one sector a tick; {-1, -1} when it would leave the
// quadrant first.
sGridCell TorpedoStrike(const cGameState& game)
{
    const cPlayerShip& ship = game.ship;
    const int qx = ship.galaxyX / 8;
    const int qy = ship.galaxyY / 8;
    const cQuadrant& quadrant = game.galaxy.Quadrant(qx, qy);
    float x = static_cast<float>(ship.galaxyX) + 0.5f;
    float y = static_cast<float>(ship.galaxyY) + 0.5f;
    for (;;) {
        x += std::sin(ship.heading);
        y -= std::cos(ship.heading);
        if (x < 0.0f || y < 0.0f || static_cast<int>(x * 0.125f) != qx || static_cast<int>(y * 0.125f) != qy)
            return sGridCell{-1, -1};
        const sGridCell cell{static_cast<int>(x) % 8, static_cast<int>(y) % 8};
        if (quadrant.TypeAt(cell.x, cell.y) != NoObject)
            return cell;
    }
}

// The quadrants a warp along the ship's heading enters, as the drive counts
// them: how many it takes to reach (tx, ty), or 0 when the first
// kLongestWarp miss it.
int WarpCellsTo(const cPlayerShip& ship, int tx, int ty)
{
    const float dx = std::sin(ship.heading);
    const float dy = -std::cos(ship.heading);
    int cx = ship.galaxyX / 8;
    int cy = ship.galaxyY / 8;
    float x = static_cast<float>(cx) + 0.5f;
    float y = static_cast<float>(cy) + 0.5f;
    for (int count = 0; count < kLongestWarp;) {
        x = std::fmod(x + dx + 8.0f, 8.0f);
        y = std::fmod(y + dy + 8.0f, 8.0f);
        if (static_cast<int>(x) == cx && static_cast<int>(y) == cy)
            continue;
        cx = static_cast<int>(x);
        cy = static_cast<int>(y);
        ++count;
        if (cx == tx && cy == ty)
            return count;
    }
    return 0;
}

} // namespace

cGameAutopilot::cGameAutopilot(cGameState& game, cGameDriver& driver) : m_game(game), m_driver(driver)
{
}

int cGameAutopilot::Play(int tickLimit)
{
    int ticks = 0;
    for (; ticks < tickLimit && m_game.GameState == cGameState::kRunning; ++ticks) {
        Act();
        m_driver.Tick();
    }
    return ticks;
}

// Orders wait until nothing flies and the ship stands still.
void cGameAutopilot::Act()
{
    if (m_driver.InFlight() || !m_game.ship.path.empty())
        return;
    if (NeedsDock() && GoDock())
        return;
    const cQuadrant& here = m_game.galaxy.Quadrant(m_game.shownQuadrantX, m_game.shownQuadrantY);
    if (here.CountType(Cube) > 0) {
        if (!Attack())
            Reposition();
        return;
    }
    int qx, qy;
    if (Nearest([](const sSectorObject& object) { return object.type == Cube; }, qx, qy))
        WarpTowards(qx, qy);
}

bool cGameAutopilot::NeedsDock() const
{
    const cPlayerShip& ship = m_game.ship;
    return ship.energy < kLowEnergy || ship.torpedoes == 0 || ship.RepairHours() >= kWorstRepairHours ||
           ship.phasers < kWeakSystem || ship.engines < kWeakSystem || ship.torpedoTubes < kWeakSystem;
}

bool cGameAutopilot::GoDock()
{
    int qx, qy;
    if (!Nearest(IsFriendlyStation, qx, qy))
        return false;
    if (qx != m_game.shownQuadrantX || qy != m_game.shownQuadrantY)
        return WarpTowards(qx, qy);
    const cPlayerShip& ship = m_game.ship;
    const int sx = ship.galaxyX % 8;
    const int sy = ship.galaxyY % 8;
    const cQuadrant& here = m_game.galaxy.Quadrant(qx, qy);
    std::vector<sGridCell> berths;
    for (const sSectorObject& station : here.objects) {
        if (!IsFriendlyStation(station))
            continue;
        if (NextTo(sx, sy, station.x, station.y)) {
            m_driver.Order(cGameDriver::kDock, 1);
            ++m_orders.docks;
            return true;
        }
        for (int y = station.y - 1; y <= station.y + 1; ++y) {
            for (int x = station.x - 1; x <= station.x + 1; ++x) {
                if (x >= 0 && x < 8 && y >= 0 && y < 8 && here.TypeAt(x, y) == NoObject)
                    berths.push_back(sGridCell{x, y});
            }
        }
    }
    return CourseToAnyOf(berths) || Reposition();
}

// Phasers while the energy lasts, torpedoes after; then whatever reaches.
bool cGameAutopilot::Attack()
{
    const cQuadrant& here = m_game.galaxy.Quadrant(m_game.shownQuadrantX, m_game.shownQuadrantY);
    const cPlayerShip& ship = m_game.ship;
    const bool energyToSpare = ship.energy - ship.shields - kReserve >= kVolley;
    for (int pass = 0; pass < 2; ++pass) {
        const bool phasers = energyToSpare != (pass == 1);
        for (const sSectorObject& cube : here.objects) {
            if (!IsLiveCube(cube))
                continue;
            if (phasers ? FirePhasersAt(cube) : ship.torpedoes > 0 && FireTorpedoAt(cube))
                return true;
        }
    }
    return false;
}

// Turns the dial round the cube's bearing until a torpedo's flight strikes
// the cube before anything else.
bool cGameAutopilot::FireTorpedoAt(const sSectorObject& cube)
{
    const cPlayerShip& ship = m_game.ship;
    const int bearing = Degrees(std::atan2(cube.x - ship.galaxyX % 8, ship.galaxyY % 8 - cube.y));
    for (int offset = 0; offset <= kAimSpread; ++offset) {
        for (int side : {1, -1}) {
            m_driver.Order(cGameDriver::kHeading, static_cast<unsigned>(bearing + 360 + side * offset));
            const sGridCell strike = TorpedoStrike(m_game);
            if (strike.x != cube.x || strike.y != cube.y)
                continue;
            m_driver.Order(cGameDriver::kTorpedo, 0);
            ++m_orders.torpedoes;
            return true;
        }
    }
    return false;
}

// A single beam at the cube, chosen on the bridge, when a beam reaches it.
bool cGameAutopilot::FirePhasersAt(const sSectorObject& cube)
{
    std::vector<sBeamTarget> targets;
    m_game.BuildBeamTargets(targets);
    const bool reaches = std::any_of(targets.begin(), targets.end(), [&cube](const sBeamTarget& target) {
        return target.hitX == cube.x && target.hitY == cube.y;
    });
    const int power = std::min(m_game.ship.energy - m_game.ship.shields - kReserve, kVolley);
    if (!reaches || power < kLeastVolley)
        return false;
    const std::list<sSectorObject>& objects =
        m_game.galaxy.Quadrant(m_game.shownQuadrantX, m_game.shownQuadrantY).objects;
    unsigned index = 0;
    for (auto object = objects.begin(); &*object != &cube; ++object)
        ++index;
    m_driver.Order(cGameDriver::kInspect, index);
    m_driver.Order(cGameDriver::kPhasers, static_cast<unsigned>(power));
    if (m_game.beams.empty())
        return false;
    ++m_orders.volleys;
    return true;
}

// Turns the dial round the bearing of the target quadrant until a warp of at
// most the longest order enters it; failing that, warps the longest way
// along the bearing.
bool cGameAutopilot::WarpTowards(int qx, int qy)
{
    const cPlayerShip& ship = m_game.ship;
    const int dx = WrappedDelta(ship.galaxyX / 8, qx);
    const int dy = WrappedDelta(ship.galaxyY / 8, qy);
    const int bearing = Degrees(std::atan2(dx, -dy));
    int cells = 0;
    for (int offset = 0; offset <= kAimSpread && cells == 0; ++offset) {
        for (int side : {1, -1}) {
            m_driver.Order(cGameDriver::kHeading, static_cast<unsigned>(bearing + 360 + side * offset));
            cells = WarpCellsTo(ship, qx, qy);
            if (cells != 0)
                break;
        }
    }
    if (cells == 0) {
        m_driver.Order(cGameDriver::kHeading, static_cast<unsigned>(bearing));
        cells = kLongestWarp;
    }
    const int hoursLeft = m_game.hoursLeft;
    m_driver.Order(cGameDriver::kWarp, static_cast<unsigned>(cells - 1));
    if (ship.path.empty())
        return false;
    ++m_orders.warps;
    m_orders.moveHours += hoursLeft - m_game.hoursLeft;
    return true;
}

bool cGameAutopilot::CourseToAnyOf(const std::vector<sGridCell>& sectors)
{
    const cPlayerShip& ship = m_game.ship;
    for (const sGridCell& sector : sectors) {
        if (sector.x == ship.galaxyX % 8 && sector.y == ship.galaxyY % 8)
            continue;
        const int hoursLeft = m_game.hoursLeft;
        m_driver.Order(cGameDriver::kCourse, static_cast<unsigned>(sector.x + 8 * sector.y));
        if (!ship.path.empty()) {
            ++m_orders.impulses;
            m_orders.moveHours += hoursLeft - m_game.hoursLeft;
            return true;
        }
    }
    return false;
}

bool cGameAutopilot::Reposition()
{
    const cQuadrant& here = m_game.galaxy.Quadrant(m_game.shownQuadrantX, m_game.shownQuadrantY);
    std::vector<sGridCell> sectors;
    for (unsigned i = 0; i < 64; ++i) {
        const int cell = static_cast<int>((i + 23 * m_turn) % 64);
        if (here.TypeAt(cell % 8, cell / 8) == NoObject)
            sectors.push_back(sGridCell{cell % 8, cell / 8});
    }
    ++m_turn;
    return CourseToAnyOf(sectors);
}

// Nearest by the larger of the two wrapped distances, then by their sum.
template <class tTest>
bool cGameAutopilot::Nearest(tTest test, int& qx, int& qy) const
{
    const int fromX = m_game.ship.galaxyX / 8;
    const int fromY = m_game.ship.galaxyY / 8;
    int best = INT_MAX;
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 8; ++y) {
            const std::list<sSectorObject>& objects = m_game.galaxy.Quadrant(x, y).objects;
            if (std::none_of(objects.begin(), objects.end(), test))
                continue;
            const int dx = std::abs(WrappedDelta(fromX, x));
            const int dy = std::abs(WrappedDelta(fromY, y));
            const int distance = std::max(dx, dy) * 16 + dx + dy;
            if (distance < best) {
                best = distance;
                qx = x;
                qy = y;
            }
        }
    }
    return best != INT_MAX;
}
