#pragma once
// The textures, materials and models of the tactical view and of the
// bridge's object inspector, loaded once at start-up. One vocabulary of
// scene keys names the model classes ("TYPE 1 PLANET", "BERG CUBE", ...) and
// the materials the model files' face groups use.
#include "game/view/SceneModels.h"

class cIQVPlatformFactory;
class cIQVRasterizer;
class cQVMaterialLibrary;
class cQVPipeline;
class cQVScene;

// A scene to fill, with its library, the store that keeps its models, and
// the factory whose data streams read the model files.
struct sSceneTarget
{
    cQVScene& scene;
    cQVMaterialLibrary& library;
    cSceneModels& models;
    cIQVPlatformFactory& factory;
};

// The 19 materials, each row taking the fields it does not change from the
// row above, with new textures of their own from the rasterizer.
void AddSceneMaterials(cQVMaterialLibrary& library, cIQVRasterizer* rasterizer);

// Reads one model file into a new model class of the target scene. A file
// that is missing or unreadable still gives the class, empty.
void LoadModel(const sSceneTarget& target, const char* key, const char* file);

// The inspector's twelve models, materials, light, viewport and lens.
void LoadInspectorResources(const sSceneTarget& target, cQVPipeline& pipeline, cIQVRasterizer* rasterizer);
void LoadInspectorModel(const sSceneTarget& target, const char* key, const char* file);
// The same, with radial normals, for the spherical bodies.
void LoadInspectorModelWithNormals(const sSceneTarget& target, const char* key, const char* file);
