#pragma once
// A best-first search over the 8 x 8 sectors of a quadrant with a pluggable
// cost provider. The open set is a heap whose tie order is part of the rule:
// it decides which of several equally short paths a cube walks.
#include <list>
#include <vector>

#include "game/model/GridCell.h"

class cGridPathCosts
{
public:
    virtual int Heuristic(int x, int y) = 0;
    virtual bool IsGoal(int x, int y) = 0;
    // Negative when the step is not allowed.
    virtual int StepCost(int fromX, int fromY, int toX, int toY) = 0;

protected:
    ~cGridPathCosts() {}
};

// The state of one search: the cost of each cell reached (0 = not reached)
// and the open set.
class cGridPathSearch
{
public:
    enum { kSize = 8 };

    explicit cGridPathSearch(cGridPathCosts* costs);

    bool Find(std::list<sGridCell>& path, const int start[2]);

    // The open set, a heap with the smallest priority (cost + heuristic) on
    // top. Priorities are looked up whenever two cells are compared, and a
    // cell may stand in it several times.
    void PathOpenSetPush(const sGridCell& cell);
    void PathOpenSetPop();
    const std::vector<sGridCell>& OpenSet() const { return m_open; }

    int& Cost(const sGridCell& cell) { return m_cost[cell.x][cell.y]; }

private:
    int Priority(const sGridCell& cell);
    void Expand(const sGridCell& cell);
    bool TraceBack(std::list<sGridCell>& path, const sGridCell& start, sGridCell current);

    cGridPathCosts* m_costs;
    int m_cost[kSize][kSize];
    std::vector<sGridCell> m_open;
};

// Appends the path from start to the goal found (both included, start
// first); false when no goal can be reached.
bool FindGridPath(std::list<sGridCell>& path, const int start[2], cGridPathCosts* costs);
