/*
 * Prunes faces whose indices fall outside the mesh arrays, then averages unit face normals into
 * per-position normals. BuildSmoothNormals prunes first, so every index it follows is in range.
 * The colour field of each normal serves as its face counter.
 */
#include "framework/3d/QVObject3d.h"

#include <algorithm>

namespace {

bool AllBelow(const std::vector<int>& indices, std::size_t size)
{
    // Negative indices fail too; an empty list passes, so a face without texture indices is kept.
    return std::all_of(indices.begin(), indices.end(),
                       [size](int k) { return k >= 0 && static_cast<std::size_t>(k) < size; });
}

} // namespace

void cQVObject3d::BuildSmoothNormals()
{
    DropFacesOutsideMesh();
    // One zeroed normal per position, with colour 0 as the counter.
    m_normals.assign(m_positions.size(), cQVVertex(0, 0, 0, 1, 0, 0, 0));
    for (const cQVPolygon& polygon : m_polygons) {
        const std::vector<int>& indices = polygon.vertexIndices;
        // A polygon without an edge has no face normal.
        if (indices.size() < 2)
            continue;
        const cQVVertex& p0 = m_positions[indices[0]];
        const cQVVertex& p1 = m_positions[indices[1]];
        const cQVVertex& pL = m_positions[indices.back()];
        // Edges from the first vertex to the second and to the last span the face.
        const cQVVertex e1(p1.x - p0.x, p1.y - p0.y, p1.z - p0.z, 1, 0, 0);
        const cQVVertex e2(pL.x - p0.x, pL.y - p0.y, pL.z - p0.z, 1, 0, 0);
        cQVVertex face = CrossProduct(e2, e1);
        Normalize(face, face);
        for (int k : indices) {
            cQVVertex& normal = m_normals[k];
            normal.x += face.x;
            normal.y += face.y;
            normal.z += face.z;
            // A position listed twice in one face counts that face twice.
            ++normal.colour;
        }
    }
    for (cQVVertex& normal : m_normals) {
        // A position that no face uses has no direction to average.
        if (normal.colour == 0)
            continue;
        // Three faces give their sum over 3, so the result may be shorter than 1.
        const float count = static_cast<float>(normal.colour);
        normal.x /= count;
        normal.y /= count;
        normal.z /= count;
    }
}

void cQVObject3d::DropFacesOutsideMesh()
{
    const std::size_t positions = m_positions.size();
    const std::size_t texCoords = m_texCoords.size();
    m_polygons.erase(std::remove_if(m_polygons.begin(), m_polygons.end(),
                                    [positions, texCoords](const cQVPolygon& polygon) {
                                        return !AllBelow(polygon.vertexIndices, positions) ||
                                               !AllBelow(polygon.texCoordIndices, texCoords);
                                    }),
                     m_polygons.end());
}
