#pragma once
// The enemy's costs for the path search over the ship's quadrant: every
// allowed step costs 1, and the goal is any inhabited planet. The ship's
// sector counts as taken.
#include "game/model/GridPath.h"

class cQuadrant;

class cEnemyPathCosts : public cGridPathCosts
{
public:
    explicit cEnemyPathCosts(cQuadrant& quadrant) : m_quadrant(quadrant) {}

    int Heuristic(int x, int y) override;
    bool IsGoal(int x, int y) override;
    int StepCost(int fromX, int fromY, int toX, int toY) override;

private:
    cQuadrant& m_quadrant;
};
