// Moves of the player's ship: their energy cost, the walk through the sectors
// or quadrants with its stops, and the course computer.
#include <cmath>
#include <cstdio>

#include "framework/app/QVRandom.h"
#include "game/model/Galaxy.h"
#include "game/model/PlayerShip.h"
#include "game/model/RunningGame.h"

namespace {

const float kTwoPi = 6.28318f;
const float kPlotStep = 0.012271836f;
const int kPlotOffsets = 33;

// Moving past an edge continues at the other side. A value just below 0 can
// round to the bound itself when it is added; it stays on the last cell.
float Wrap(float value, float bound)
{
    if (value < 0.0f) {
        value += bound;
        if (value >= bound)
            value = std::nextafter(bound, 0.0f);
    } else if (value >= bound) {
        value -= bound;
    }
    return value;
}

int Sum(const int* costs, int count)
{
    int sum = 0;
    for (int i = 0; i < count && i < 10; ++i)
        sum += costs[i];
    if (count > 10)
        sum += (count - 10) * costs[9];
    return sum;
}

sGridCell Truncate(float x, float y)
{
    return sGridCell{static_cast<int>(x), static_cast<int>(y)};
}

} // namespace

// One move in progress: the position in cells (quadrants for warp, galaxy
// sectors for impulse), one unit of travel, and what has been counted.
struct cPlayerShip::sTravel
{
    float x, y;
    float dx, dy;
    sGridCell start; // the starting quadrant
    sGridCell cell;
    int count;
    int charged;
};

int cPlayerShip::MoveCost(int quadrants, int sectors) const
{
    if (quadrants == 0 && sectors == 1)
        return 0;
    if (engines == 0)
        return energy + 1;
    return (Sum(warpCost, quadrants) + Sum(impulseCost, sectors)) * 100 / engines;
}

sGridCell cPlayerShip::Arrival(int qx, int qy) const
{
    const cQuadrant& quadrant = RunningGalaxy().Quadrant(qx, qy);
    sGridCell sector = {0, 0};
    for (int i = 0; i < kArrivalDraws; ++i) {
        sector.x = Random() % 8;
        sector.y = Random() % 8;
        if (quadrant.TypeAt(sector.x, sector.y) == NoObject)
            break;
    }
    return sGridCell{qx * 8 + sector.x, qy * 8 + sector.y};
}

// An impulse move has entered a new sector; answers whether it goes on.
bool cPlayerShip::EnterSector(sTravel& travel)
{
    const sGridCell cell = travel.cell;
    path.push_back(cell);
    if (cell.x / 8 != travel.start.x || cell.y / 8 != travel.start.y) {
        travel.charged = travel.count;
        return false;
    }
    const sSectorObject* object = RunningGalaxy().Quadrant(travel.start.x, travel.start.y).ObjectAt(cell.x % 8, cell.y % 8);
    if (!object)
        return true;
    travel.charged = travel.count;
    if (object->type == Star && object->subtype == BlackHole) {
        int rx, ry;
        do {
            rx = Random() % 8;
            ry = Random() % 8;
        } while (rx == travel.start.x && ry == travel.start.y);
        char text[80];
        std::snprintf(text, sizeof(text), "Ship entered black hole, reemerged in quadrant %d, %d", rx + 1, ry + 1);
        AddMessage(text);
        travel.x = static_cast<float>(rx * 8);
        travel.y = static_cast<float>(ry * 8);
    } else {
        // The ship stops in front of the object.
        travel.x -= travel.dx;
        travel.y -= travel.dy;
        path.pop_back();
    }
    return false;
}

// Where the ship ends up after the walk, and the hours it took: warp lands
// on an empty sector of the quadrant reached; impulse stays on the last
// sector unless it left the quadrant, then it lands next door.
sGridCell cPlayerShip::Destination(const sTravel& travel, bool warpMove, int& hours)
{
    const sGridCell final = Truncate(travel.x, travel.y);
    if (warpMove) {
        hours = 10 * travel.count;
        return Arrival(final.x % 8, final.y % 8);
    }
    hours = travel.count;
    if (final.x / 8 == travel.start.x && final.y / 8 == travel.start.y)
        return final;
    path.pop_back();
    return Arrival(final.x / 8, final.y / 8);
}

void cPlayerShip::Move(int quadrants, int sectors)
{
    if (MoveCost(quadrants, sectors) > energy)
        return;
    path.clear();
    const bool warpMove = quadrants != 0;
    const float bound = warpMove ? 8.0f : 64.0f;
    const int steps = warpMove ? quadrants : sectors;
    sTravel travel;
    travel.dx = std::sin(heading);
    travel.dy = -std::cos(heading);
    travel.start = sGridCell{galaxyX / 8, galaxyY / 8};
    travel.x = (warpMove ? travel.start.x : galaxyX) + 0.5f;
    travel.y = (warpMove ? travel.start.y : galaxyY) + 0.5f;
    travel.cell = Truncate(travel.x, travel.y);
    travel.count = 0;
    travel.charged = sectors;
    while (steps > 0 && travel.count < steps) {
        travel.x = Wrap(travel.x + travel.dx, bound);
        travel.y = Wrap(travel.y + travel.dy, bound);
        const sGridCell cell = Truncate(travel.x, travel.y);
        if (cell == travel.cell)
            continue;
        travel.cell = cell;
        ++travel.count;
        if (!warpMove && !EnterSector(travel))
            break;
    }

    int hours = 0;
    const sGridCell position = Destination(travel, warpMove, hours);
    // The ship travels there cell by cell; a warp path holds only the destination.
    path.push_back(sGridCell{position.x % 64, position.y % 64});
    energy -= MoveCost(quadrants, travel.charged);
    if (energy < 0)
        energy = 0;
    if (shields > energy)
        shields = energy;
    RunningHoursLeft() -= hours;
    for (int i = 0; i < hours; ++i)
        RepairTick();
}

bool cPlayerShip::TraceCourse(const int target[2])
{
    const float dx = std::sin(heading);
    const float dy = -std::cos(heading);
    const cQuadrant& quadrant = RunningGalaxy().Quadrant(galaxyX / 8, galaxyY / 8);
    float x = galaxyX % 8 + 0.5f;
    float y = galaxyY % 8 + 0.5f;
    sGridCell cell = Truncate(x, y);
    int count = 0;
    // Steps are one sector long, so a ray can pass a corner without visiting
    // a sector.
    for (;;) {
        if (x < 0.0f || x >= 8.0f || y < 0.0f || y >= 8.0f)
            return false;
        const sGridCell now = Truncate(x, y);
        if (now != cell) {
            ++count;
            cell = now;
        }
        if (cell.x == target[0] && cell.y == target[1]) {
            warp = count < 9 ? count : 9;
            return true;
        }
        if (quadrant.TypeAt(cell.x, cell.y) != NoObject)
            return false;
        x += dx;
        y += dy;
    }
}

bool cPlayerShip::PlotCourse(const int target[2])
{
    const int x = galaxyX % 8;
    const int y = galaxyY % 8;
    float bearing = std::atan2(static_cast<float>(target[0] - x), static_cast<float>(y - target[1]));
    while (bearing < 0.0f)
        bearing += kTwoPi;
    const float previous = heading;
    // Headings fan out to either side of the bearing, nearest first.
    float offset = 0.0f;
    for (int k = 0; k < kPlotOffsets; ++k, offset += kPlotStep) {
        heading = bearing + offset;
        while (heading > kTwoPi)
            heading -= kTwoPi;
        if (TraceCourse(target))
            return true;
        heading = bearing - offset;
        while (heading < 0.0f)
            heading += kTwoPi;
        if (TraceCourse(target))
            return true;
    }
    heading = previous;
    return false;
}
