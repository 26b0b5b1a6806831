#pragma once
// A face of a mesh: a convex polygon drawn as a fan, with its own material.
#include <vector>

#include "framework/3d/QVMaterial.h"

class cQVPolygon
{
public:
    // Indices into the mesh's positions (and normals), in drawing order.
    std::vector<int> vertexIndices;
    // One per vertex index into the mesh's texture coordinates; empty: the
    // positions' own u, v are used.
    std::vector<int> texCoordIndices;
    cQVMaterial material;
};
