/*
 * Loads the shared materials and the model files into a scene, for the tactical view and, with a
 * subset, for the bridge's object inspector. Both loaders add every material to the library before
 * reading any model, and each model's builder reads with that library. Each model is read through
 * its own data stream into a new model held by the target's store, then added to the scene under
 * its key. The tactical loader also builds its code-made models into the same store. Both loaders
 * then set the scene's rasterizer, lighting and ambient.
 */
#include "game/view/SceneResources.h"

#include <string>

#include "framework/3d/QV3DSObjectBuilder.h"
#include "framework/3d/QVMaterialLibrary.h"
#include "framework/3d/QVPipeline.h"
#include "framework/3d/QVScene.h"
#include "framework/app/QVDisplayMirror.h"
#include "game/model/GameState.h"
#include "game/view/ProceduralObjectBuilder.h"
#include "game/view/TacticalScene.h"
#include "platform/IQVDataStream.h"
#include "platform/IQVPlatformFactory.h"

namespace {

// One model file: its scene key, its path, and whether the inspector gives it radial normals.
struct sModelFile
{
    const char* key;
    const char* file;
    bool radialNormals; // in the inspector
};

// In the tactical scene's loading order; the inspector skips the torpedo
// and debris.
const sModelFile kModels[] = {
    {"BASE", "models\\base.3ds", false},
    {"TYPE 1 PLANET", "models\\planet1.3ds", true},
    {"TYPE 1 STAR", "models\\star1.3ds", true},
    {"DEAD WORLD", "models\\deadwrld.3ds", true},
    {"GAS GIANT", "models\\gasgiant.3ds", true},
    {"SHIP", "models\\ship.3ds", false},
    {"SHIP SHIELD", "models\\shipshld.3ds", false},
    {"BERG CUBE", "models\\bergcube.3ds", false},
    {"PHOTON TORPEDO", "models\\torpedo.3ds", false},
    {"DEBRIS1", "models\\debris1.3ds", false},
    {"DEBRIS2", "models\\debris2.3ds", false},
    {"BERG WORLD", "models\\bergwrld.3ds", false},
    {"RED GIANT", "models\\redgiant.3ds", true},
    {"BLACK HOLE", "models\\blakhole.3ds", true},
    {"WHITE DWARF", "models\\whtdwarf.3ds", true},
};

bool InInspector(const sModelFile& model)
{
    // The keys are compared as strings, so only these three exact keys are left out.
    const std::string key = model.key;
    return key != "PHOTON TORPEDO" && key != "DEBRIS1" && key != "DEBRIS2";
}

void SetColours(cQVMaterial& material, u32 ambient, u32 diffuse, u32 specular, u32 emissive)
{
    material.colors[cQVMaterial::kAmbient] = ambient;
    material.colors[cQVMaterial::kDiffuse] = diffuse;
    material.colors[cQVMaterial::kSpecular] = specular;
    material.colors[cQVMaterial::kEmissive] = emissive;
}

void SetBlend(cQVMaterial& material, int sourceA, int sourceB, int alphaSource, int mode)
{
    // The slot order is two colour sources, then the alpha source, then the blend mode.
    material.blend[0] = sourceA;
    material.blend[1] = sourceB;
    material.blend[2] = alphaSource;
    material.blend[3] = mode;
}

void ReadModel(const sSceneTarget& target, const char* key, const char* file, bool radialNormals)
{
    // Each model gets its own stream, which is closed and handed back to the factory once the
    // model is added.
    cIQVDataStream* stream = target.factory.CreateDataStream();
    cQVObject3d* model = target.models.Add();
    cQV3DSObjectBuilder builder(model);
    builder.SetMaterialLibrary(&target.library);
    // A model that cannot be read stays an empty class: the data tool's
    // tests guard the game's own files.
    stream->Open(file, cIQVDataStream::kRead);
    builder.Build(stream);
    // Radial normals are built after the file is read and replace the normals it gave.
    if (radialNormals)
        cNormalBuilder(model).BuildNormals();
    // The model is added with no renderer of its own.
    target.scene.AddModel(key, model, nullptr);
    stream->Close();
    target.factory.DestroyDataStream(stream);
}

} // namespace

void AddSceneMaterials(cQVMaterialLibrary& library, cIQVRasterizer* rasterizer)
{
    const u32 none = MakeColor(0, 0, 0, 0), white = MakeColor(255, 255, 255, 255);
    // One material carries through all rows: each add stores it as it stands, and later lines
    // change only the fields they name.
    cQVMaterial m;
    auto add = [&](const char* key, const char* texture) {
        // Every textured row loads its own texture from the rasterizer; a null file name leaves
        // the row untextured.
        m.texture = texture ? rasterizer->CreateTextureFromFile(texture, kTextureColour) : nullptr;
        library.AddMaterial(key, m);
    };
    // Stars and the torpedo glow in their emissive colour whatever the lights.
    SetBlend(m, kSourceTexture, kSourceVertex, kSourceConstant, kBlendModulate);
    SetColours(m, none, none, none, MakeColor(255, 255, 0, 255));
    add("TYPE 1 STAR", "bmp\\star1.bmp");
    add("TORPEDO", "bmp\\torptex.bmp");
    // Only the emissive colour changes here, so the red giant and the white dwarf keep the star's
    // blend and its empty other colours.
    m.colors[cQVMaterial::kEmissive] = MakeColor(255, 0, 0, 255);
    add("RED GIANT", "bmp\\redgiant.bmp");
    m.colors[cQVMaterial::kEmissive] = MakeColor(128, 128, 128, 255);
    add("WHITE DWARF", "bmp\\whtdwarf.bmp");
    // The black hole gets a grey ambient and a black emissive, and keeps the star blend.
    SetColours(m, MakeColor(64, 64, 64, 255), none, none, MakeColor(0, 0, 0, 255));
    add("BLACK HOLE", "bmp\\blakhole.bmp");
    // The rest are lit.
    SetColours(m, white, white, none, none);
    // These rows keep the texture-by-vertex modulate blend set for the stars, now with white
    // ambient and diffuse colours.
    add("TYPE 1 PLANET", "bmp\\planet1.bmp");
    add("GAS GIANT", "bmp\\gasgiant.bmp");
    add("DEAD WORLD", "bmp\\deadwrld.bmp");
    add("BASE", "bmp\\base.bmp");
    for (int face = 1; face <= 6; ++face) {
        const std::string number = std::to_string(face);
        // The temporary strings live until add returns, so both pointers stay valid for the call.
        // The loop gives keys BERG1 to BERG6 with files berg1.bmp to berg6.bmp.
        add(("BERG" + number).c_str(), ("bmp\\berg" + number + ".bmp").c_str());
    }
    add("DEBRIS", "bmp\\debris.bmp");
    add("ship", "bmp\\ship.bmp");
    add("BERG WORLD", "bmp\\bergwrld.bmp");
    // The ship's shield: untextured, alpha-blended.
    SetColours(m, none, MakeColor(78, 148, 254, 255), none, MakeColor(78, 148, 254, 64));
    SetBlend(m, kSourceVertex, kSourceVertex, kSourceVertex, kBlendAlphaBlend);
    add("SHIELDS", nullptr);
}

void LoadModel(const sSceneTarget& target, const char* key, const char* file)
{
    ReadModel(target, key, file, false);
}

void LoadInspectorModel(const sSceneTarget& target, const char* key, const char* file)
{
    ReadModel(target, key, file, false);
}

void LoadInspectorModelWithNormals(const sSceneTarget& target, const char* key, const char* file)
{
    ReadModel(target, key, file, true);
}

void LoadInspectorResources(const sSceneTarget& target, cQVPipeline& pipeline, cIQVRasterizer* rasterizer)
{
    AddSceneMaterials(target.library, rasterizer);
    // Of the 15 rows, 12 pass the filter, and the 7 marked with radial normals get them.
    for (const sModelFile& model : kModels) {
        if (!InInspector(model))
            continue;
        if (model.radialNormals)
            LoadInspectorModelWithNormals(target, model.key, model.file);
        else
            LoadInspectorModel(target, model.key, model.file);
    }
    target.scene.SetRasterizer(rasterizer);
    target.scene.SetLighting(true);
    target.scene.SetAmbient(MakeColor(16, 16, 16, 255));
    const u32 white = MakeColor(255, 255, 255, 255);
    // A single white directional light is added to the scene's light list.
    target.scene.GetLights().emplace_back(cQVVector(-0.894427f, 0.0f, -0.447214f), white, white, 1.0f, 0.0f, 0.0f,
                                          cQVLight::kDirectional);
    // The inspector draws into a 138 by 178 area with its corner at 493, 37. Its horizontal extent
    // of -1.6 to 1.6 is narrower than the tactical camera's -3 to 3, and the model-view matrix is
    // left at identity.
    pipeline.SetViewport(493, 37, 138, 178);
    pipeline.SetFrustum(-1.6f, 1.6f, -2.0f, 2.0f, 3.0f, 1200.0f);
    pipeline.LoadIdentity(cQVPipeline::kModelView);
}

void cTacticalScene::LoadSceneResources(cIQVRasterizer* rasterizer, cIQVPlatformFactory* factory)
{
    cGameState& game = *gGame;
    // The target ties the game's scene and materials to this view's model store, which holds every
    // model the scene points to.
    const sSceneTarget target = {game.scene, game.materials, m_models, *factory};
    AddSceneMaterials(game.materials, rasterizer);
    // All 15 rows are loaded, the torpedo and debris included, each keeping the normals from its
    // file.
    for (const sModelFile& model : kModels)
        LoadModel(target, model.key, model.file);
    game.scene.SetRasterizer(rasterizer);

    cProceduralObjectBuilder builder;
    // Each code-made model is a fresh, empty model in the store, so its polygon indices from 0
    // match its own vertices; the one builder is only re-aimed.
    auto build = [&](const char* key, cIQVObjectRenderer* renderer, auto fill) {
        cQVObject3d* model = m_models.Add();
        builder.SetTarget(model);
        fill();
        game.scene.AddModel(key, model, renderer);
    };
    build("RADIAL EXPLOSION", nullptr, [&] { builder.BuildRadialFan(rasterizer, "bmp\\explode1.bmp", 5.0f); });
    build("SUPERNOVA", nullptr, [&] { builder.BuildRadialFan(rasterizer, "bmp\\suprnova.bmp", 10.0f); });
    build("DEBRIS3", nullptr, [&] { builder.BuildDebrisTriangle(MakeColor(251, 181, 67, 192)); });
    build("DEBRIS4", nullptr, [&] { builder.BuildDebrisTriangle(MakeColor(250, 121, 78, 128)); });
    build("DEBRIS5", nullptr, [&] { builder.BuildDebrisTriangle(MakeColor(255, 224, 17, 220)); });
    build("DEBRIS6", nullptr, [&] { builder.BuildDebrisTriangle(MakeColor(249, 111, 91, 128)); });
    // The starfield, cursor and grid are points only and get this view's renderers to draw them;
    // the fans and debris are added with none.
    build("STARFIELD", &m_starfield, [&] { builder.BuildStarfield(); });
    build("CURSOR", &m_cursor, [&] { builder.BuildCursorBox(); });
    build("GRID", &m_grid, [&] { builder.BuildGrid(); });

    // Textures neb1 to neb6 fill slots 0 to 5, which the nebula backdrop cycles through.
    for (int i = 0; i < 6; ++i) {
        const std::string name = "bmp\\neb" + std::to_string(i + 1) + ".bmp";
        game.nebulaTextures[i] = rasterizer->CreateTextureFromFile(name.c_str(), kTextureColour);
    }
    game.scene.SetLighting(true);
    // The tactical view's ambient is grey 92, against the inspector's 16.
    game.scene.SetAmbient(MakeColor(92, 92, 92, 255));
}
