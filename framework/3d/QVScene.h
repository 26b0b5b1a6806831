#pragma once
// What a 3-D view draws: models registered by name, their placed instances,
// the lights, the lighting switch and ambient colour, and the rasterizer.
#include <list>
#include <map>
#include <string>

#include "framework/3d/QVLight.h"
#include "framework/3d/QVSceneObject.h"

class cIQVRasterizer;
class cQVPipeline;

class cQVScene
{
public:
    // Lighting off, ambient colour 0xFFFFFF with all four channels 0 until
    // SetAmbient, no rasterizer.
    cQVScene();

    void SetRasterizer(cIQVRasterizer* rasterizer) { m_rasterizer = rasterizer; }
    // A name already registered keeps its first model; the call then changes
    // nothing, the mesh given included.
    void AddModel(const char* name, cQVObject3d* mesh, cIQVObjectRenderer* renderer);
    // A new visible instance at the end of the list with an identity
    // transform and user value 0; null for a name never registered.
    cQVSceneObject* CreateObject(const char* name);
    // Frees the object at that address; an address not in the list is ignored.
    void RemoveObject(cQVSceneObject* object);
    std::list<cQVSceneObject>& GetObjects() { return m_objects; }
    std::list<cQVLight>& GetLights() { return m_lights; }
    void SetLighting(bool on) { lighting = on; }
    void SetAmbient(u32 colour);

    // The lit colour of one vertex of an object, given its normal turned by
    // the object's rotation: the material of the mesh's first polygon lit by
    // the ambient colour and every light.
    u32 ComputeLighting(const cQVSceneObject& object, int vertexIndex, const cQVVertex& normal) const;
    // Draws every visible object through the rasterizer.
    void Render(cQVPipeline* pipeline);

    // False: vertex colours as the meshes hold them; true: lit per vertex.
    bool lighting;

private:
    struct sModel
    {
        cQVObject3d* mesh;
        cIQVObjectRenderer* renderer;
    };

    void RenderObject(cQVSceneObject& object, cQVPipeline& pipeline);

    cIQVRasterizer* m_rasterizer;
    std::list<cQVSceneObject> m_objects;
    std::list<cQVLight> m_lights;
    std::map<std::string, sModel> m_models;
    u32 m_ambient;
    int m_ambientChannels[4];
};
