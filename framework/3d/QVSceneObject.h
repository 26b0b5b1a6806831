#pragma once
// A placed instance of a registered model: the model's mesh (shared by all
// its instances) and renderer hook, a placement and a visibility switch.
#include <vector>

#include "framework/3d/QVObject3d.h"
#include "framework/3d/QVTransform.h"

class cIQVObjectRenderer;

class cQVSceneObject
{
public:
    cQVSceneObject(cQVObject3d* mesh, cIQVObjectRenderer* renderer) : m_mesh(mesh), m_renderer(renderer) {}

    cQVTransform& GetTransform() { return m_transform; }
    const cQVTransform& GetTransform() const { return m_transform; }
    cQVTransform& SetTransform(const cQVTransform& transform);
    int GetUserValue() const { return m_userValue; }
    void SetUserValue(int value) { m_userValue = value; }
    cQVObject3d* GetMesh() const { return m_mesh; }
    cIQVObjectRenderer* GetRenderer() const { return m_renderer; }
    std::vector<cQVVertex>& GetVertices() { return m_mesh->GetVertices(); }
    std::vector<cQVVertex>& GetNormals() { return m_mesh->GetNormals(); }
    std::vector<cQVPolygon>& GetPolygons() { return m_mesh->GetPolygons(); }

    // False: the scene skips the object. The game switches it directly.
    bool visible = true;

private:
    cQVObject3d* m_mesh;
    int m_userValue = 0;
    cIQVObjectRenderer* m_renderer;
    cQVTransform m_transform;
};
