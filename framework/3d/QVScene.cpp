#include "framework/3d/QVScene.h"

#include "framework/app/QVDisplayMirror.h"

cQVScene::cQVScene() : lighting(false), m_rasterizer(nullptr), m_ambient(0xFFFFFF), m_ambientChannels()
{
}

void cQVScene::AddModel(const char* name, cQVObject3d* mesh, cIQVObjectRenderer* renderer)
{
    // The render indexes by the faces unchecked, so a mesh loses the faces
    // outside it as it is entered; a name already registered keeps its first
    // model, and the mesh given with it is left as it is.
    const bool entered = m_models.emplace(name, sModel{mesh, renderer}).second;
    if (entered && mesh)
        mesh->DropFacesOutsideMesh();
}

cQVSceneObject* cQVScene::CreateObject(const char* name)
{
    auto found = m_models.find(name);
    if (found == m_models.end())
        return nullptr;
    m_objects.emplace_back(found->second.mesh, found->second.renderer);
    return &m_objects.back();
}

void cQVScene::RemoveObject(cQVSceneObject* object)
{
    for (auto it = m_objects.begin(); it != m_objects.end(); ++it) {
        if (&*it == object) {
            m_objects.erase(it);
            return;
        }
    }
}

void cQVScene::SetAmbient(u32 colour)
{
    m_ambient = colour;
    m_ambientChannels[0] = static_cast<int>(GetRed(colour) & 255u);
    m_ambientChannels[1] = static_cast<int>(GetGreen(colour) & 255u);
    m_ambientChannels[2] = static_cast<int>(GetBlue(colour) & 255u);
    m_ambientChannels[3] = static_cast<int>(GetAlpha(colour) & 255u);
}
