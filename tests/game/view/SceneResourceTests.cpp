// The loaders: materials with their inherited rows, the model classes of
// both scenes, the procedural models and radial normals.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "framework/app/QVDisplayMirror.h"
#include "framework/app/QVRandom.h"
#include "game/view/ProceduralObjectBuilder.h"
#include "game/view/SceneResources.h"
#include "tests/game/support/ScriptedRandom.h"
#include "tests/game/view/ViewFixture.h"

namespace {

// The library's nineteen material names. Lookup is case-sensitive: "ship" is a material, while
// "SHIP" is only a model class.
const char* const kMaterialKeys[] = {"TYPE 1 STAR", "TORPEDO", "RED GIANT", "WHITE DWARF", "BLACK HOLE",
                                     "TYPE 1 PLANET", "GAS GIANT", "DEAD WORLD", "BASE", "BERG1", "BERG2",
                                     "BERG3", "BERG4", "BERG5", "BERG6", "DEBRIS", "ship", "BERG WORLD",
                                     "SHIELDS"};

// Adds nothing to the view fixture; each test loads what it needs itself.
class SceneResources : public cViewFixture
{
};

TEST_F(SceneResources, TacticalSceneKnowsTwentyFourClassesAndNineteenMaterials)
{
    SeedRandom(1);
    LoadResources();
    // 24 model classes: the 15 file models plus the procedural ones.
    EXPECT_EQ(24u, m_view.GetModels().Count());
    const std::vector<std::string> names = {"BASE", "SHIP", "PHOTON TORPEDO", "WHITE DWARF", "RADIAL EXPLOSION",
                                            "DEBRIS6", "STARFIELD", "CURSOR", "GRID"};
    for (const std::string& name : names)
        EXPECT_TRUE(m_game.scene.CreateObject(name.c_str())) << name;
    for (const char* key : kMaterialKeys)
        EXPECT_TRUE(m_game.materials.FindMaterial(key)) << key;
    // The differently cased "ship" is found, so lookup tells case apart.
    EXPECT_FALSE(m_game.materials.FindMaterial("SHIP")) << "a model class, not a material";
    EXPECT_TRUE(m_game.scene.lighting);
    // Every nebula strip texture pointer was filled in.
    for (auto* texture : m_game.nebulaTextures)
        EXPECT_TRUE(texture);
    // 18 material textures, the two fans, the six strips, in loading order.
    ASSERT_EQ(26u, m_rasterizer.m_files.size());
    // Indices 0–17 are the material textures, 18 and 19 are the two fans, and 20–25 are the nebula
    // strips.
    EXPECT_EQ("bmp\\star1.bmp", m_rasterizer.m_files[0]);
    EXPECT_EQ("bmp\\bergwrld.bmp", m_rasterizer.m_files[17]);
    EXPECT_EQ("bmp\\explode1.bmp", m_rasterizer.m_files[18]);
    EXPECT_EQ("bmp\\suprnova.bmp", m_rasterizer.m_files[19]);
    EXPECT_EQ("bmp\\neb1.bmp", m_rasterizer.m_files[20]);
    EXPECT_EQ("bmp\\neb6.bmp", m_rasterizer.m_files[25]);
    // Only the two fans are keyed, on black.
    ASSERT_EQ(26u, m_rasterizer.m_textures.size());
    // Only entries 18 and 19, the explosion and supernova fans, have a colour key.
    for (size_t i = 0; i < 26; ++i)
        EXPECT_EQ(i == 18 || i == 19, m_rasterizer.m_textures[i]->m_keyed) << m_rasterizer.m_files[i];
    // The key is opaque black.
    EXPECT_EQ(MakeColor(0, 0, 0, 255), m_rasterizer.m_textures[19]->m_key);
}

// Each row keeps what it does not change from the row above.
TEST_F(SceneResources, MaterialRowsInheritFromTheRowAbove)
{
    // Only the material rows are loaded here, with no models and no scene.
    AddSceneMaterials(m_game.materials, &m_rasterizer);
    const cQVMaterial& gas = *m_game.materials.FindMaterial("GAS GIANT");
    const cQVMaterial& planet = *m_game.materials.FindMaterial("TYPE 1 PLANET");
    // The gas giant row copies all four colours from the planet row above it. Only its texture and
    // blend differ.
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(planet.colors[k], gas.colors[k]) << "colour " << k;
    EXPECT_EQ(MakeColor(255, 255, 255, 255), gas.colors[cQVMaterial::kDiffuse]);
    EXPECT_NE(planet.texture, gas.texture);
    EXPECT_EQ(kBlendModulate, gas.blend[3]);
    EXPECT_EQ(kSourceConstant, gas.blend[2]);

    const cQVMaterial& torpedo = *m_game.materials.FindMaterial("TORPEDO");
    EXPECT_EQ(MakeColor(255, 255, 0, 255), torpedo.colors[cQVMaterial::kEmissive]) << "as the star above it";
    const cQVMaterial& hole = *m_game.materials.FindMaterial("BLACK HOLE");
    EXPECT_EQ(MakeColor(64, 64, 64, 255), hole.colors[cQVMaterial::kAmbient]);
    EXPECT_EQ(MakeColor(0, 0, 0, 255), hole.colors[cQVMaterial::kEmissive]);

    const cQVMaterial& shields = *m_game.materials.FindMaterial("SHIELDS");
    // The shields row has no texture, so its look comes from colour and blend alone.
    EXPECT_EQ(nullptr, shields.texture);
    // Channel 3 of the emissive colour is 64, set on this row alone.
    EXPECT_EQ(64, shields.Channel(3, cQVMaterial::kEmissive));
    EXPECT_EQ(MakeColor(78, 148, 254, 255), shields.colors[cQVMaterial::kDiffuse]);
    EXPECT_EQ(kBlendAlphaBlend, shields.blend[3]);
    EXPECT_EQ(kSourceVertex, shields.blend[0]);
    // No row turns on environment mapping or two-sided drawing.
    for (const char* key : kMaterialKeys) {
        EXPECT_FALSE(m_game.materials.FindMaterial(key)->envMapped) << key;
        EXPECT_FALSE(m_game.materials.FindMaterial(key)->twoSided) << key;
    }
}

TEST_F(SceneResources, InspectorKnowsTwelveClassesWithItsOwnLightAndLens)
{
    // A separate scene, lens and library, so the fixture's tactical scene stays untouched.
    cQVScene scene;
    cQVPipeline pipeline;
    cQVMaterialLibrary library;
    cSceneModels models;
    LoadInspectorResources({scene, library, models, m_factory}, pipeline, &m_rasterizer);
    EXPECT_EQ(12u, models.Count());
    // Torpedoes and debris are tactical classes only, and the inspector refuses them.
    EXPECT_FALSE(scene.CreateObject("PHOTON TORPEDO"));
    EXPECT_FALSE(scene.CreateObject("DEBRIS1"));
    cQVSceneObject* star = scene.CreateObject("TYPE 1 STAR");
    ASSERT_TRUE(star);
    for (const char* key : kMaterialKeys)
        EXPECT_TRUE(library.FindMaterial(key)) << key;
    // Radial normals for the spherical bodies only.
    const cQVObject3d& sphere = *star->GetMesh();
    ASSERT_EQ(sphere.GetVertices().size(), sphere.GetNormals().size());
    const cQVVertex& p = sphere.GetVertices()[5];
    const cQVVertex& n = sphere.GetNormals()[5];
    // Each normal is minus the position over the radius 2.5: a unit vector pointing from the
    // vertex towards the centre.
    EXPECT_NEAR(-p.x / 2.5f, n.x, 1e-3f);
    EXPECT_NEAR(-p.y / 2.5f, n.y, 1e-3f);
    EXPECT_NEAR(-p.z / 2.5f, n.z, 1e-3f);

    ASSERT_EQ(1u, scene.GetLights().size());
    const cQVLight& light = scene.GetLights().front();
    EXPECT_TRUE(light.IsDirectional());
    // 0.894427² + 0.447214² = 0.8 + 0.2 = 1, so x and z alone form a unit direction: (−2, −1)/√5.
    EXPECT_NEAR(-0.894427f, light.GetPosition().x, 1e-6f);
    EXPECT_NEAR(-0.447214f, light.GetPosition().z, 1e-6f);
    EXPECT_EQ(493, pipeline.viewportX);
    EXPECT_EQ(178, pipeline.viewportHeight);
    EXPECT_FLOAT_EQ(-3.0f, pipeline.nearZ);
    // Every stream opened during loading was destroyed again.
    EXPECT_EQ(0, m_factory.m_liveStreams);
}

TEST_F(SceneResources, RadialNormalsHaveLengthOneAndZeroAtTheOrigin)
{
    cQVObject3d mesh;
    // Points at distance 5, at the origin, and at distance 2 along −y.
    mesh.GetVertices() = {cQVVertex(3, 4, 0, 1, 0, 0), cQVVertex(0, 0, 0, 1, 0, 0), cQVVertex(0, -2, 0, 1, 0, 0)};
    // A wrong-sized normals array beforehand; BuildNormals must resize it to one normal per
    // vertex.
    mesh.GetNormals().resize(7);
    cNormalBuilder(&mesh).BuildNormals();
    ASSERT_EQ(3u, mesh.GetNormals().size());
    // (3, 4, 0) has length 5, so its normal is −(3, 4)/5 = (−0.6, −0.8).
    EXPECT_FLOAT_EQ(-0.6f, mesh.GetNormals()[0].x);
    EXPECT_FLOAT_EQ(-0.8f, mesh.GetNormals()[0].y);
    // A vertex at the origin gets a zero normal rather than a division by zero.
    EXPECT_EQ(0.0f, mesh.GetNormals()[1].x);
    EXPECT_EQ(0.0f, mesh.GetNormals()[1].y);
    EXPECT_EQ(0.0f, mesh.GetNormals()[1].z);
    // (0, −2, 0) gives −(0, −2)/2 = (0, 1, 0), with w set to 1.
    EXPECT_FLOAT_EQ(1.0f, mesh.GetNormals()[2].y);
    EXPECT_EQ(1.0f, mesh.GetNormals()[2].w);
}

TEST_F(SceneResources, FansAreKeyedBlackAndDrawnWithTheirEmissiveAlpha)
{
    cQVObject3d fan;
    cProceduralObjectBuilder builder;
    builder.SetTarget(&fan);
    builder.BuildRadialFan(&m_rasterizer, "bmp\\explode1.bmp", 10.0f);
    // One centre vertex and four rim vertices, making four triangles around the centre.
    ASSERT_EQ(5u, fan.GetVertices().size());
    ASSERT_EQ(5u, fan.GetTexCoords().size());
    // The centre is fully opaque and the rim fully transparent, so the fan fades outwards.
    EXPECT_EQ(255u, GetAlpha(fan.GetVertices()[0].colour) & 255u);
    EXPECT_EQ(0u, GetAlpha(fan.GetVertices()[3].colour) & 255u);
    // Rim vertex 3 lies at x 10, z −10 for size 10.
    EXPECT_EQ(10.0f, fan.GetVertices()[3].x);
    EXPECT_EQ(-10.0f, fan.GetVertices()[3].z);
    ASSERT_EQ(4u, fan.GetPolygons().size());
    const cQVPolygon& last = fan.GetPolygons()[3];
    // The last triangle closes the fan from rim vertex 4 back to vertex 1. Texture coordinate
    // indices equal the vertex indices.
    EXPECT_EQ((std::vector<int>{0, 4, 1}), last.vertexIndices);
    EXPECT_EQ(last.vertexIndices, last.texCoordIndices);
    // The fan's texture is the last one the rasterizer created, keyed on opaque black.
    const cRecordingTexture* texture = m_rasterizer.m_textures.back().get();
    EXPECT_EQ(texture, last.material.texture);
    EXPECT_TRUE(texture->m_keyed);
    EXPECT_EQ(MakeColor(0, 0, 0, 255), texture->m_key);
    // Channel 3 of the emissive colour is 128, drawn with alpha blending.
    EXPECT_EQ(128, last.material.Channel(3, cQVMaterial::kEmissive));
    EXPECT_EQ(kBlendAlphaBlend, last.material.blend[3]);
}

TEST_F(SceneResources, GridCursorAndDebrisPoints)
{
    cQVObject3d grid, cursor, debris;
    cProceduralObjectBuilder builder;
    builder.SetTarget(&grid);
    builder.BuildGrid();
    builder.SetTarget(&cursor);
    builder.BuildCursorBox();
    builder.SetTarget(&debris);
    builder.BuildDebrisTriangle(MakeColor(1, 2, 3, 4));
    // 36 = four sides of 9 line ends each, running −40 to 40 in steps of 10.
    ASSERT_EQ(36u, grid.GetVertices().size());
    for (int i = 0; i < 9; ++i) {
        // Ends 0–8 lie on z = −40, 9–17 on z = 40, 18–26 on x = −40 and 27–35 on x = 40.
        EXPECT_EQ(-40.0f + 10 * i, grid.GetVertices()[i].x);
        EXPECT_EQ(-40.0f, grid.GetVertices()[i].z);
        EXPECT_EQ(-40.0f + 10 * i, grid.GetVertices()[9 + i].x);
        EXPECT_EQ(40.0f, grid.GetVertices()[9 + i].z);
        EXPECT_EQ(-40.0f + 10 * i, grid.GetVertices()[18 + i].z);
        EXPECT_EQ(-40.0f, grid.GetVertices()[18 + i].x);
        EXPECT_EQ(40.0f, grid.GetVertices()[27 + i].x);
    }
    // Eight corners; corner 6 sits at height 10 and z −5.
    ASSERT_EQ(8u, cursor.GetVertices().size());
    EXPECT_EQ(10.0f, cursor.GetVertices()[6].y);
    EXPECT_EQ(-5.0f, cursor.GetVertices()[6].z);
    // Grid and cursor carry vertices only, with no faces.
    EXPECT_TRUE(grid.GetPolygons().empty() && cursor.GetPolygons().empty());
    ASSERT_EQ(1u, debris.GetPolygons().size());
    // The debris triangle has no texture and no texture coordinates; its colour is the emissive
    // value passed in.
    EXPECT_TRUE(debris.GetPolygons()[0].texCoordIndices.empty());
    EXPECT_EQ(MakeColor(1, 2, 3, 4), debris.GetPolygons()[0].material.colors[cQVMaterial::kEmissive]);
    EXPECT_EQ(nullptr, debris.GetPolygons()[0].material.texture);
}

// 400 stars of three draws each, whole numbers in their ranges.
TEST_F(SceneResources, StarfieldDrawsTwelveHundredNumbers)
{
    // Starts empty; 400 triples are then queued in draw order.
    cScriptedRandom random({});
    for (int i = 0; i < 400; ++i)
        random.Add({i == 0 ? 0 : 32767, i == 0 ? 0 : 32767, i == 0 ? 239 : 32767});
    cQVObject3d stars;
    cProceduralObjectBuilder builder;
    builder.SetTarget(&stars);
    builder.BuildStarfield();
    ASSERT_EQ(400u, stars.GetVertices().size());
    // 0 mod 240 − 120 = −120, 0 mod 60 − 30 = −30 and 239 mod 240 − 120 = 119.
    EXPECT_EQ(-120.0f, stars.GetVertices()[0].x);
    EXPECT_EQ(-30.0f, stars.GetVertices()[0].y);
    EXPECT_EQ(119.0f, stars.GetVertices()[0].z);
    // 32767 mod 240 = 127, mod 60 = 7.
    EXPECT_EQ(7.0f, stars.GetVertices()[1].x);
    EXPECT_EQ(-23.0f, stars.GetVertices()[1].y);
    for (const cQVVertex& v : stars.GetVertices()) {
        // x and z span −120 to 119, and every w is 1.
        EXPECT_GE(v.x, -120.0f);
        EXPECT_LE(v.x, 119.0f);
        EXPECT_EQ(1.0f, v.w);
    }
}

} // namespace
