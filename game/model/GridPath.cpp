#include "game/model/GridPath.h"

#include <cstring>

namespace {

// The order in which neighbours are expanded and traced back.
const sGridCell kNeighbours[4] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};

bool IsInside(const sGridCell& cell)
{
    return cell.x >= 0 && cell.x < cGridPathSearch::kSize && cell.y >= 0 && cell.y < cGridPathSearch::kSize;
}

sGridCell Neighbour(const sGridCell& cell, int index)
{
    return sGridCell{cell.x + kNeighbours[index].x, cell.y + kNeighbours[index].y};
}

} // namespace

cGridPathSearch::cGridPathSearch(cGridPathCosts* costs) : m_costs(costs)
{
    std::memset(m_cost, 0, sizeof(m_cost));
}

int cGridPathSearch::Priority(const sGridCell& cell)
{
    return Cost(cell) + m_costs->Heuristic(cell.x, cell.y);
}

void cGridPathSearch::PathOpenSetPush(const sGridCell& cell)
{
    m_open.push_back(cell);
    std::size_t hole = m_open.size() - 1;
    while (hole > 0) {
        const std::size_t parent = (hole - 1) / 2;
        if (!(Priority(m_open[parent]) > Priority(cell)))
            break;
        m_open[hole] = m_open[parent];
        hole = parent;
    }
    m_open[hole] = cell;
}

// The top goes to the end position; the hole it leaves sinks along the
// smaller children (the right one on equal priorities) to the bottom, and
// the element that stood at the end rises into it from there.
void cGridPathSearch::PathOpenSetPop()
{
    const std::size_t end = m_open.size() - 1;
    const sGridCell last = m_open[end];
    m_open[end] = m_open[0];
    const std::size_t length = end;
    std::size_t hole = 0;
    std::size_t child = 2;
    while (child < length) {
        if (Priority(m_open[child]) > Priority(m_open[child - 1]))
            --child;
        m_open[hole] = m_open[child];
        hole = child;
        child = 2 * hole + 2;
    }
    if (child == length) {
        m_open[hole] = m_open[length - 1];
        hole = length - 1;
    }
    while (hole > 0) {
        const std::size_t parent = (hole - 1) / 2;
        if (!(Priority(m_open[parent]) > Priority(last)))
            break;
        m_open[hole] = m_open[parent];
        hole = parent;
    }
    m_open[hole] = last;
    m_open.pop_back();
}

void cGridPathSearch::Expand(const sGridCell& cell)
{
    for (int i = 0; i < 4; ++i) {
        const sGridCell next = Neighbour(cell, i);
        if (!IsInside(next))
            continue;
        if (m_costs->StepCost(cell.x, cell.y, next.x, next.y) < 0 && !m_costs->IsGoal(next.x, next.y))
            continue;
        const int cost = m_costs->StepCost(cell.x, cell.y, next.x, next.y) + Cost(cell);
        if (Cost(next) == 0 || cost < Cost(next)) {
            Cost(next) = cost;
            PathOpenSetPush(next);
        }
    }
}

bool cGridPathSearch::Find(std::list<sGridCell>& path, const int start[2])
{
    const sGridCell first = {start[0], start[1]};
    m_open.clear();
    PathOpenSetPush(first);
    std::memset(m_cost, 0, sizeof(m_cost));
    Cost(first) = 1;
    while (!m_open.empty()) {
        const sGridCell top = m_open[0];
        if (m_costs->IsGoal(top.x, top.y))
            return TraceBack(path, first, top);
        PathOpenSetPop();
        Expand(top);
    }
    return false;
}

// Walks back from the goal along the largest drop in cost (the first of equal
// drops), inserting each cell at the front of the path.
bool cGridPathSearch::TraceBack(std::list<sGridCell>& path, const sGridCell& start, sGridCell current)
{
    for (;;) {
        path.push_front(current);
        if (current == start)
            return true;
        int bestDrop = 0;
        sGridCell best = current;
        for (int i = 0; i < 4; ++i) {
            const sGridCell next = Neighbour(current, i);
            if (!IsInside(next) || Cost(next) == 0)
                continue;
            const int drop = Cost(current) - Cost(next);
            if (drop > bestDrop) {
                bestDrop = drop;
                best = next;
            }
        }
        if (bestDrop == 0)
            return false;
        current = best;
    }
}

bool FindGridPath(std::list<sGridCell>& path, const int start[2], cGridPathCosts* costs)
{
    cGridPathSearch search(costs);
    return search.Find(path, start);
}
