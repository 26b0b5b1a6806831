/*
 * Supplies the enemy path search's costs from the quadrant's objects. A step may enter only an
 * empty sector or an inhabited planet, and any other occupied sector returns -1.
 */
#include "game/model/EnemyPathCosts.h"

#include "game/model/Quadrant.h"

int cEnemyPathCosts::Heuristic(int x, int y)
{
    return 1;
}

bool cEnemyPathCosts::IsGoal(int x, int y)
{
    const sSectorObject* object = m_quadrant.ObjectAt(x, y);
    return object && object->type == Planet && object->subtype == Inhabited;
}

int cEnemyPathCosts::StepCost(int fromX, int fromY, int toX, int toY)
{
    return m_quadrant.ObjectAt(toX, toY) == nullptr || IsGoal(toX, toY) ? 1 : -1;
}
