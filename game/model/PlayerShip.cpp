/*
 * Keeps the player ship's supplies and its seven systems. Raised shields take damage first, and
 * each remaining point knocks a random system down by one. Each repair tick raises one system by a
 * point. Every loop reaches the systems through System(index) in field order. Torpedoes go out
 * through the running game's launcher, and the log keeps the newest message first.
 */
#include "game/model/PlayerShip.h"

#include "framework/app/QVRandom.h"
#include "game/model/RunningGame.h"
#include "game/model/TorpedoLauncher.h"

namespace {

const int kImpulseCost[10] = {5, 5, 4, 4, 3, 3, 2, 2, 1, 1};
const int kWarpCost[10] = {10, 10, 8, 8, 6, 6, 3, 3, 2, 2};

// Repairs go first to the instruments, last to the engines.
const int kRepairOrder[cPlayerShip::kSystemCount] = {6, 2, 4, 5, 0, 1, 3};

} // namespace

cPlayerShip::cPlayerShip()
{
    header.type = PlayerShip;
    for (int i = 0; i < 10; ++i) {
        impulseCost[i] = kImpulseCost[i];
        warpCost[i] = kWarpCost[i];
    }
    Resupply();
    RepairAll();
}

void cPlayerShip::Resupply()
{
    energy = kFullEnergy;
    shields = 0;
    shieldsUp = false;
    torpedoes = kFullTorpedoes;
}

void cPlayerShip::RepairAll()
{
    for (int i = 0; i < kSystemCount; ++i)
        System(i) = 100;
}

int& cPlayerShip::System(int index)
{
    int* const systems[kSystemCount] = {&shieldGenerator, &sensors, &galaxyMap, &engines,
                                        &phasers,         &torpedoTubes, &computer};
    // The index must be 0 to 6; it is not checked.
    return *systems[index];
}

int cPlayerShip::System(int index) const
{
    return const_cast<cPlayerShip*>(this)->System(index);
}

int cPlayerShip::RepairHours() const
{
    int sum = 0;
    for (int i = 0; i < kSystemCount; ++i)
        sum += System(i);
    // 700 is seven systems at 100, so a sum of 655 needs 45 / 10 = 4 hours.
    return (700 - sum) / 10;
}

bool cPlayerShip::IsDestroyed() const
{
    for (int i = 0; i < kSystemCount; ++i) {
        if (System(i) != 0)
            return false;
    }
    return true;
}

void cPlayerShip::TakeDamage(int points)
{
    // Shields of 200 with the generator at 50 absorb 100. A hit of 60 then costs 60 * 100 / 50 =
    // 120 shield, leaving 80. A hit of 150 drops the shields to 0, and 50 points reach the
    // systems. A generator at 0 never divides.
    if (shieldsUp && shieldGenerator > 0 && shields > 0) {
        const int absorb = shields * shieldGenerator / 100;
        if (points < absorb) {
            shields -= points * 100 / shieldGenerator;
            if (shields < 0)
                shields = 0;
            return;
        }
        points -= absorb;
        shields = 0;
    }
    // A point that falls on a system already at 0 is spent all the same.
    for (int i = 0; i < points; ++i) {
        int& system = System(Random() % kSystemCount);
        if (system > 0)
            --system;
    }
}

void cPlayerShip::RepairTick()
{
    // The start moves on before each search: index 0 becomes 1, so repair begins at
    // kRepairOrder[1], system 2. A tick with every system at 100 repairs nothing.
    repairIndex = (repairIndex + 1) % kSystemCount;
    for (int i = 0; i < kSystemCount; ++i) {
        int& system = System(kRepairOrder[(repairIndex + i) % kSystemCount]);
        if (system < 100) {
            ++system;
            return;
        }
    }
}

bool cPlayerShip::StepPath()
{
    if (path.empty())
        return false;
    galaxyX = path.front().x;
    galaxyY = path.front().y;
    path.pop_front();
    return true;
}

void cPlayerShip::FireTorpedo(float torpedoHeading)
{
    // Without a launcher, or when the launch answers false, no torpedo is counted off.
    if (torpedoes < 1) {
        torpedoes = 0;
        return;
    }
    cITorpedoLauncher* launcher = RunningTorpedoLauncher();
    // A launch that fails its tube roll still answers true: the torpedo is spent.
    if (launcher && launcher->LaunchTorpedo(static_cast<float>(galaxyX), static_cast<float>(galaxyY), torpedoHeading))
        --torpedoes;
}

void cPlayerShip::AddMessage(const char* text)
{
    log.push_front(text);
    // The eleventh message pushes the oldest one out.
    if (log.size() > kLogSize)
        log.pop_back();
}

void cPlayerShip::ClearLog()
{
    log.clear();
    repairIndex = 0;
}
