#pragma once
// A model: positions, optional shared texture coordinates, one normal per
// position, and faces that carry their own materials.
#include <vector>

#include "framework/3d/QVPolygon.h"
#include "framework/3d/QVVertex.h"

class cQVMaterialLibrary;

struct sTexCoord
{
    float u, v;
};

class cQVObject3d
{
public:
    std::vector<cQVVertex>& GetVertices() { return m_positions; }
    std::vector<sTexCoord>& GetTexCoords() { return m_texCoords; }
    std::vector<cQVVertex>& GetNormals() { return m_normals; }
    std::vector<cQVPolygon>& GetPolygons() { return m_polygons; }
    const std::vector<cQVVertex>& GetVertices() const { return m_positions; }
    const std::vector<sTexCoord>& GetTexCoords() const { return m_texCoords; }
    const std::vector<cQVVertex>& GetNormals() const { return m_normals; }
    const std::vector<cQVPolygon>& GetPolygons() const { return m_polygons; }
    cQVMaterialLibrary* GetMaterialLibrary() const { return m_library; }
    void SetMaterialLibrary(cQVMaterialLibrary* library) { m_library = library; }

    // Each normal becomes the average of the unit normals of the faces that
    // use its position, not normalised again. The face normal is taken from
    // the first, second and last vertex and points into a model whose faces
    // turn counter-clockwise seen from outside. The colour field keeps the
    // number of faces averaged; a position no face uses gets (0, 0, 0).
    void BuildSmoothNormals();

    // Drops the faces with a position or texture-coordinate index outside
    // the mesh: the normals, the lighting and the clipper index the mesh's
    // arrays with them unchecked. A scene drops them as it takes a model.
    void DropFacesOutsideMesh();

private:
    std::vector<cQVVertex> m_positions;
    std::vector<sTexCoord> m_texCoords;
    std::vector<cQVVertex> m_normals;
    std::vector<cQVPolygon> m_polygons;
    cQVMaterialLibrary* m_library = nullptr; // not owned
};
