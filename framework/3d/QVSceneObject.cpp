/*
 * Replaces the object's whole placement and returns the stored copy for chaining.
 */
#include "framework/3d/QVSceneObject.h"

cQVTransform& cQVSceneObject::SetTransform(const cQVTransform& transform)
{
    m_transform = transform;
    return m_transform;
}
