#pragma once
// The player's starship: position and heading, drive setting, energy,
// shields, torpedoes, the seven systems that damage takes down and time
// repairs, the move orders with their costs, the course computer, the path
// the game clock steps along, and the message log.
#include <list>
#include <string>

#include "game/model/GridCell.h"
#include "game/model/SectorObject.h"

class cChunkFile;

class cPlayerShip
{
public:
    enum { kSystemCount = 7, kLogSize = 10, kFullEnergy = 999, kFullTorpedoes = 10 };
    // A warp arrival draws a sector of the quadrant at most this often until
    // one is free; the last draw stands even when it is taken.
    enum { kArrivalDraws = 1001 };

    cPlayerShip();

    void Resupply();
    void RepairAll();
    int RepairHours() const;
    bool IsDestroyed() const;
    void TakeDamage(int points);
    void RepairTick();

    // System by its field order: 0 shieldGenerator ... 6 computer.
    int& System(int index);
    int System(int index) const;

    int MoveCost(int quadrants, int sectors) const;
    // Warp when quadrants is not 0, else impulse. Charges its energy and its
    // hours (of the game's hours left) at once; the ship then travels along
    // the path.
    void Move(int quadrants, int sectors);
    // Sets warp to the sectors to the target along the current heading.
    bool TraceCourse(const int target[2]);
    // Searches headings around the target's bearing for a clear course.
    bool PlotCourse(const int target[2]);
    bool StepPath();
    // A galaxy sector of quadrant (qx, qy) to arrive on: the first empty one
    // of up to 1001 draws, else the last drawn.
    sGridCell Arrival(int qx, int qy) const;
    // A pending path belongs to the game it was ordered in: a new game and a
    // load clear it.
    void ClearPath() { path.clear(); }

    void FireTorpedo(float heading);

    void AddMessage(const char* text);
    const std::list<std::string>& GetLog() const { return log; }
    void ClearLog();

    // The SDTA and MESG records. Write answers whether both were written. Read answers whether an SDTA record was read and no record was
    // refused; the first record of another tag stays current.
    bool Write(cChunkFile& file) const;
    bool Read(cChunkFile& file);

    sSectorObject header;
    int warp = 0;
    float heading = 0.0f;
    int energy = 0;
    int shields = 0;
    int torpedoes = 0;
    int condition = 1;
    bool shieldsUp = false;
    int shieldGenerator = 0;
    int sensors = 0;
    int galaxyMap = 0;
    int engines = 0;
    int phasers = 0;
    int torpedoTubes = 0;
    int computer = 0;
    int galaxyX = 0;
    int galaxyY = 0;
    int impulseCost[10];
    int warpCost[10];
    int repairIndex = 0;
    std::list<sGridCell> path;
    std::list<std::string> log;

private:
    struct sTravel;
    bool EnterSector(sTravel& travel);
    sGridCell Destination(const sTravel& travel, bool warpMove, int& hours);
};
