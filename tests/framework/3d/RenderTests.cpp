/*
 * Drives cQVScene::Render into a recording rasterizer and checks several results: the order of
 * rasterizer calls, the pixel-space vertices handed to DrawPolygon, back-face culling, where
 * texture coordinates come from, lighting, the fixed buffer limits, renderer hooks, and that
 * frames after the first allocate nothing. The Render fixture fixes the packed layout, a frustum
 * with near 1 and far 100, and a 640 x 480 viewport. Its Draw clears the recorded calls, renders
 * one frame and returns the call names, so each test compares a single frame.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "framework/3d/IQVObjectRenderer.h"
#include "framework/3d/QVPipeline.h"
#include "framework/3d/QVScene.h"
#include "tests/framework/3d/AllocationCounter.h"
#include "tests/framework/3d/PackedLayouts.h"
#include "tests/support/CountingRasterizer.h"
#include "tests/support/RecordingRasterizer.h"

namespace {

typedef std::vector<std::string> tNames;

cQVVertex Position(float x, float y, float z, float u = 0, float v = 0, u32 colour = 0)
{
    // Every model-space position has w 1, so translations apply to it.
    return cQVVertex(x, y, z, 1, u, v, colour);
}

// A strip of triangles facing the eye at z = -5, each its own three
// positions, counter-clockwise as the eye sees them.
void AddTriangles(cQVObject3d& mesh, int count, cIQVRasterizer::cIQVTexture* texture)
{
    // The triangles start at x = -0.9 and step 0.15 while each is 0.1 wide, so they never overlap.
    // Ten of them end at x = 0.45 and stay inside the frustum.
    for (int i = 0; i < count; ++i) {
        // The index of the first vertex is taken before the pushes, so each polygon refers only to
        // its own three vertices.
        const int first = static_cast<int>(mesh.GetVertices().size());
        const float x = -0.9f + 0.15f * i;
        mesh.GetVertices().push_back(Position(x, 0, -5, 0, 0));
        mesh.GetVertices().push_back(Position(x + 0.1f, 0, -5, 1, 0));
        mesh.GetVertices().push_back(Position(x, 0.1f, -5, 0, 1));
        cQVPolygon polygon;
        polygon.vertexIndices = {first, first + 1, first + 2};
        polygon.material.texture = texture;
        // The emissive colour and the four blend values are what the call-order test expects back
        // from SetColor and SetBlendMode.
        polygon.material.colors[cQVMaterial::kEmissive] = 0x11223344;
        polygon.material.blend[0] = kSourceTexture;
        polygon.material.blend[1] = kSourceVertex;
        polygon.material.blend[2] = kSourceVertex;
        polygon.material.blend[3] = kBlendModulate;
        mesh.GetPolygons().push_back(polygon);
    }
}

class Render : public ::testing::Test
{
protected:
    Render()
    {
        // Tests in this fixture run under the first packed layout only. RenderAllocations below
        // uses the second.
        UsePackedLayout(kPackedLayouts[0]);
        // With near 1 and a half-width of 1, a unit offset at z = -5 lands at 1/5 of the
        // half-viewport, which the pixel test relies on.
        m_pipeline.SetFrustum(-1, 1, -1, 1, 1, 100);
        m_pipeline.SetViewport(0, 0, 640, 480);
        m_scene.SetRasterizer(&m_rasterizer);
        // Zero ambient light means a lit vertex that no light reaches comes out as MakeColor(0, 0,
        // 0, 0).
        m_scene.SetAmbient(MakeColor(0, 0, 0, 0));
    }
    cQVSceneObject* Place(cQVObject3d& mesh, const char* name)
    {
        // The model has no renderer hook. The scene keeps the mesh's address, so the mesh must
        // outlive each Draw.
        m_scene.AddModel(name, &mesh, nullptr);
        return m_scene.CreateObject(name);
    }
    tNames Draw()
    {
        // Calls are cleared first so CallsOf sees only the frame just rendered.
        m_rasterizer.m_calls.clear();
        m_scene.Render(&m_pipeline);
        return m_rasterizer.Names();
    }

    cQVPipeline m_pipeline;
    cQVScene m_scene;
    cRecordingRasterizer m_rasterizer;
    // The texture is 64 x 32 texels, which gives the 63 and 31 in the pixel test.
    cRecordingTexture m_texture{64, 32, kTextureColour, 4};
};

tNames Repeat(const tNames& part, int times)
{
    tNames all;
    for (int i = 0; i < times; ++i)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

tNames Join(std::initializer_list<tNames> parts)
{
    tNames all;
    for (const tNames& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

TEST_F(Render, OneTextureIsSetOnceForAllItsPolygons)
{
    cQVObject3d mesh;
    AddTriangles(mesh, 10, &m_texture);
    Place(mesh, "M");
    // Render opens with an empty BeginScene/EndScene pair. The first texture change ends the
    // scene, sets the texture and begins a new one. Later polygons with the same texture only set
    // colour and blend before drawing.
    const tNames expected = Join({{"BeginScene", "EndScene", "SetTexture", "BeginScene"},
                                  Repeat({"SetColor", "SetBlendMode", "DrawPolygon"}, 10),
                                  {"EndScene"}});
    EXPECT_EQ(expected, Draw());
    EXPECT_EQ(&m_texture, m_rasterizer.CallsOf("SetTexture")[0].texture);
    const sRasterizerCall blend = m_rasterizer.CallsOf("SetBlendMode")[0];
    EXPECT_EQ((std::vector<int>{kSourceTexture, kSourceVertex, kSourceVertex, kBlendModulate}), blend.args);
    EXPECT_EQ(0x11223344u, m_rasterizer.CallsOf("SetColor")[0].colour);
}

TEST_F(Render, EveryUntexturedPolygonGetsAFreshScene)
{
    cQVObject3d mesh;
    AddTriangles(mesh, 10, nullptr);
    Place(mesh, "M");
    // A null texture never counts as already set. Every untextured polygon therefore ends the
    // scene, sets a null texture and begins again.
    const tNames expected = Join({{"BeginScene"},
                                  Repeat({"EndScene", "SetTexture", "BeginScene", "SetColor", "SetBlendMode",
                                          "DrawPolygon"},
                                         10),
                                  {"EndScene"}});
    EXPECT_EQ(expected, Draw());
    EXPECT_EQ(nullptr, m_rasterizer.CallsOf("SetTexture")[9].texture);
}

TEST_F(Render, InvisibleEmptyAndUnseenObjects)
{
    cQVObject3d empty, outside, visible;
    Place(empty, "EMPTY");
    AddTriangles(visible, 1, nullptr);
    Place(visible, "HIDDEN")->visible = false;
    AddTriangles(outside, 2, &m_texture);
    // Moving the triangles at z = -5 by +20 puts them at z = 15, behind the eye.
    Place(outside, "OUTSIDE")->GetTransform().Translate(0, 0, 20); // behind the eye
    // Only the two bare scene pairs remain: nothing is drawn, and the texture is never set because
    // no polygon reaches it.
    EXPECT_EQ((tNames{"BeginScene", "EndScene", "BeginScene", "EndScene"}), Draw());
    // Every push Render makes for an object is popped again, even for objects it skips.
    EXPECT_EQ(0, m_pipeline.GetLevel(cQVPipeline::kModelView));
    EXPECT_EQ(0, m_pipeline.GetLevel(cQVPipeline::kProjection));
}

TEST_F(Render, PolygonsReachTheRasterizerInPixelsAsTheVertexContractSays)
{
    cQVObject3d mesh;
    mesh.GetVertices() = {Position(0, 0, -5, 0, 0, 7), Position(1, 0, -5, 1, 0, 8), Position(0, 1, -5, 1, 1, 9)};
    mesh.GetPolygons().resize(1);
    mesh.GetPolygons()[0].vertexIndices = {0, 1, 2};
    mesh.GetPolygons()[0].material.texture = &m_texture;
    Place(mesh, "M");
    Draw();
    const std::vector<sRasterizerCall> draws = m_rasterizer.CallsOf("DrawPolygon");
    ASSERT_EQ(1u, draws.size());
    const std::vector<cQVVertex>& v = draws[0].vertices;
    ASSERT_EQ(3u, v.size());
    EXPECT_EQ(320.0f, v[0].x);
    EXPECT_EQ(240.0f, v[0].y);
    EXPECT_EQ(384.0f, v[1].x); // 640 x 1 / (2 x 5) + 320
    EXPECT_EQ(192.0f, v[2].y); // 240 - 480 x 1 / (2 x 5)
    // The frustum gives p[10] = -101/99 and p[14] = -200/99. At z = -5, clip z = (505 - 200)/99,
    // which divided by w = 5 is (505 - 200)/495, then depth maps it as 0.5 x ndc + 0.5.
    EXPECT_FLOAT_EQ(0.5f * (505.0f - 200.0f) / 495.0f + 0.5f, v[0].z);
    // w carries the eye depth 5 through to the rasterizer.
    EXPECT_EQ(5.0f, v[0].w);
    // Texels of the 64 x 32 texture: 1 becomes 63 and 31.
    EXPECT_EQ(0.0f, v[0].u);
    // Coordinates in 0..1 are scaled by width - 1 and height - 1: 1 x 63 and 1 x 31.
    EXPECT_EQ(63.0f, v[1].u);
    EXPECT_EQ(31.0f, v[2].v);
    // Lighting off: the positions' own colours.
    EXPECT_EQ(8u, v[1].colour);
}

TEST_F(Render, ClockwiseScreenPolygonsAreBackFacesUnlessTwoSided)
{
    cQVObject3d mesh;
    AddTriangles(mesh, 1, nullptr);
    // Swapping the second and third indices turns the triangle clockwise on screen.
    std::swap(mesh.GetPolygons()[0].vertexIndices[1], mesh.GetPolygons()[0].vertexIndices[2]);
    Place(mesh, "M");
    Draw();
    EXPECT_TRUE(m_rasterizer.CallsOf("DrawPolygon").empty());
    // The cull happens before any state is set, so not even SetColor is recorded.
    EXPECT_TRUE(m_rasterizer.CallsOf("SetColor").empty());
    mesh.GetPolygons()[0].material.twoSided = true;
    Draw();
    EXPECT_EQ(1u, m_rasterizer.CallsOf("DrawPolygon").size());
}

// Only a clockwise turn of the first three projected vertices makes a back
// face: when they lie on one line (no turn at all) the polygon is drawn, as a
// quad whose first corner lies on its first edge still covers its area.
TEST_F(Render, PolygonsWhoseFirstThreeVerticesLieOnALineAreDrawn)
{
    // The first list is a degenerate triangle. The second is a quad whose first three corners lie
    // on one line.
    const std::vector<cQVVertex> lines[] = {
        {Position(0, 0, -5), Position(0.5f, 0, -5), Position(1, 0, -5)},
        {Position(0, 0, -5), Position(0.5f, 0, -5), Position(1, 0, -5), Position(0, 1, -5)},
    };
    const char* names[] = {"LINE", "QUAD"};
    for (int k = 0; k < 2; ++k) {
        const std::vector<cQVVertex>& positions = lines[k];
        cQVObject3d mesh;
        mesh.GetVertices() = positions;
        mesh.GetPolygons().resize(1);
        for (int i = 0; i < static_cast<int>(positions.size()); ++i)
            mesh.GetPolygons()[0].vertexIndices.push_back(i);
        cQVSceneObject* object = Place(mesh, names[k]);
        Draw();
        // The object is removed so the next pass draws only its own mesh.
        m_scene.RemoveObject(object);
        const std::vector<sRasterizerCall> draws = m_rasterizer.CallsOf("DrawPolygon");
        ASSERT_EQ(1u, draws.size()) << positions.size() << " vertices";
        EXPECT_EQ(positions.size(), draws[0].vertices.size());
    }
}

TEST_F(Render, EnvironmentMappingTakesCoordinatesFromTheEyeNormals)
{
    cQVObject3d mesh;
    AddTriangles(mesh, 1, nullptr);
    // The camera is at identity, so eye normals equal these normals. The test expects u = 0.5 +
    // 0.5 nx and v = 0.5 + 0.5 ny, giving (0.5, 0.5), (1, 0.5) and v 0 for ny = -1.
    mesh.GetNormals() = {cQVVertex(0, 0, 1, 1, 0, 0), cQVVertex(1, 0, 0, 1, 0, 0), cQVVertex(0, -1, 0, 1, 0, 0)};
    mesh.GetPolygons()[0].material.envMapped = true;
    Place(mesh, "M");
    Draw();
    const std::vector<cQVVertex> v = m_rasterizer.CallsOf("DrawPolygon").at(0).vertices;
    // There is no texture, so the values are not scaled to texels.
    EXPECT_EQ(0.5f, v[0].u);
    EXPECT_EQ(0.5f, v[0].v);
    EXPECT_EQ(1.0f, v[1].u);
    EXPECT_EQ(0.5f, v[1].v);
    EXPECT_EQ(0.0f, v[2].v);
}

TEST_F(Render, FacesWithoutTheirOwnCoordinatesUseThePositions)
{
    cQVObject3d mesh;
    AddTriangles(mesh, 1, nullptr);
    mesh.GetTexCoords() = {{0.25f, 0.25f}, {0.5f, 0.5f}, {0.75f, 0.75f}};
    mesh.GetPolygons().push_back(mesh.GetPolygons()[0]);
    // Only polygon 0 has its own coordinate indices. Its first corner takes coordinate 2, which is
    // 0.75. The copy in polygon 1 falls back to the positions' u of 0 and 1.
    mesh.GetPolygons()[0].texCoordIndices = {2, 1, 0};
    Place(mesh, "M");
    Draw();
    const std::vector<sRasterizerCall> draws = m_rasterizer.CallsOf("DrawPolygon");
    ASSERT_EQ(2u, draws.size());
    EXPECT_EQ(0.75f, draws[0].vertices[0].u);
    EXPECT_EQ(0.0f, draws[1].vertices[0].u);
    EXPECT_EQ(1.0f, draws[1].vertices[1].u);
}

TEST_F(Render, LightingUsesTheNormalTurnedByTheObjectsRotation)
{
    cQVObject3d mesh;
    mesh.GetVertices() = {Position(0, 0, 0), Position(0.1f, 0, 0), Position(0, 0.1f, 0)};
    mesh.GetPolygons().resize(1);
    mesh.GetPolygons()[0].vertexIndices = {0, 1, 2};
    cQVMaterial& material = mesh.GetPolygons()[0].material;
    material.colors[cQVMaterial::kDiffuse] = MakeColor(255, 255, 255, 255);
    material.SplitColors();
    mesh.GetNormals().assign(3, cQVVertex(1, 0, 0, 1, 0, 0));
    cQVSceneObject* object = Place(mesh, "M");
    object->GetTransform().Translate(0, 0, -5);
    // A quarter turn about z takes the normal (1, 0, 0) to (0, 1, 0).
    object->GetTransform().RotateZ(1.5707964f);
    // Light travelling along +y: only the turned normal (0, 1, 0) meets it.
    m_scene.GetLights().emplace_back(cQVVector(0, 1, 0), MakeColor(255, 255, 255, 255), 0, 1, 0, 0, 0);
    m_scene.SetLighting(true);
    Draw();
    ASSERT_EQ(1u, m_rasterizer.CallsOf("DrawPolygon").size());
    const u32 lit = m_rasterizer.CallsOf("DrawPolygon")[0].vertices[0].colour;
    // 254 x the cosine between the turned normal and L, a hair below 1 after
    // the rotation went through the object's quaternion: 253 or 254.
    for (u32 channel : {GetRed(lit), GetGreen(lit), GetBlue(lit), GetAlpha(lit)}) {
        EXPECT_GE(channel & 255u, 253u);
        EXPECT_LE(channel & 255u, 254u);
    }
    // Turning back leaves the normal at right angles to the light, so the diffuse term is 0 and
    // the ambient is 0.
    object->GetTransform().RotateZ(-1.5707964f); // unturned, the normal is across the light
    Draw();
    EXPECT_EQ(MakeColor(0, 0, 0, 0), m_rasterizer.CallsOf("DrawPolygon").at(0).vertices[0].colour);

    // Normals that do not pair with the positions are not used: no light.
    mesh.GetNormals().resize(2);
    Draw();
    EXPECT_EQ(MakeColor(0, 0, 0, 0), m_rasterizer.CallsOf("DrawPolygon").at(0).vertices[0].colour);
}

TEST_F(Render, PolygonsAndMeshesBeyondTheFixedBuffersAreSkipped)
{
    cQVObject3d pentagon;
    for (int i = 0; i < 5; ++i) {
        const float angle = 6.2831853f * i / 5;
        pentagon.GetVertices().push_back(Position(0.3f * std::cos(angle), 0.3f * std::sin(angle), -5));
    }
    pentagon.GetPolygons().resize(1);
    // A five-corner polygon exceeds the per-polygon buffer and is skipped. The quad test above
    // shows four corners are drawn.
    pentagon.GetPolygons()[0].vertexIndices = {0, 1, 2, 3, 4};
    AddTriangles(pentagon, 1, nullptr);
    Place(pentagon, "PENTAGON");
    // The comma operator renders first and then counts the DrawPolygon calls of that frame.
    EXPECT_EQ(1u, (Draw(), m_rasterizer.CallsOf("DrawPolygon").size()));
    EXPECT_EQ(3u, m_rasterizer.CallsOf("DrawPolygon")[0].vertices.size());

    cQVObject3d huge;
    AddTriangles(huge, 1, nullptr);
    huge.GetVertices().resize(65537, Position(0, 0, -5));
    // Clearing the objects leaves only HUGE in the scene.
    m_scene.GetObjects().clear();
    Place(huge, "HUGE");
    // With 65537 positions the whole mesh is skipped, so not even a scene pair is recorded.
    EXPECT_TRUE(Draw().empty());
    // 65536 positions fit, and the mesh's triangle is drawn.
    huge.GetVertices().resize(65536);
    EXPECT_EQ(1u, (Draw(), m_rasterizer.CallsOf("DrawPolygon").size()));
}

// The hook records what Render passes it: how many times it is called, the model-view level during
// the call, the vertex count and the first eye-space vertex.
class cHook : public cIQVObjectRenderer
{
public:
    void Draw(cQVSceneObject* object, cIQVRasterizer* rasterizer, cQVPipeline* pipeline,
              std::vector<cQVVertex>* eyeVertices, int count) override
    {
        ++calls;
        level = pipeline->GetLevel(cQVPipeline::kModelView);
        seenCount = count;
        firstEye = (*eyeVertices)[0];
        // The push and pop are balanced, so the stack levels checked after Render are unaffected
        // by them.
        pipeline->Push(cQVPipeline::kModelView); // a hook's own pushes are its business
        pipeline->Pop(cQVPipeline::kModelView);
    }
    int calls = 0, level = -1, seenCount = 0;
    cQVVertex firstEye;
};

TEST_F(Render, RendererHooksDrawInPlaceOfTheScene)
{
    cQVObject3d mesh;
    AddTriangles(mesh, 2, nullptr);
    cHook hook;
    m_scene.AddModel("HOOKED", &mesh, &hook);
    m_scene.CreateObject("HOOKED")->GetTransform().Translate(0, 0, -10);
    m_pipeline.Translate(0, 0, -1); // the camera
    // A model with a hook is drawn only by the hook, so the rasterizer records nothing.
    EXPECT_TRUE(Draw().empty());
    EXPECT_EQ(1, hook.calls);
    // Level 1 shows that Render pushed once for the object before calling the hook.
    EXPECT_EQ(1, hook.level);
    // Two triangles of three positions each give 6 eye vertices.
    EXPECT_EQ(6, hook.seenCount);
    // Eye z = -5 from the mesh, -10 from the object and -1 from the camera, totalling -16.
    EXPECT_FLOAT_EQ(-16.0f, hook.firstEye.z);
    EXPECT_EQ(0, m_pipeline.GetLevel(cQVPipeline::kModelView));
}

TEST(RenderAllocations, NothingIsAllocatedAfterTheFirstFrame)
{
    UsePackedLayout(kPackedLayouts[1]);
    cCountingRasterizer rasterizer;
    cRecordingTexture texture(32, 32, kTextureColour, 4);
    cQVPipeline pipeline;
    pipeline.SetFrustum(-1, 1, -0.75f, 0.75f, 1, 100);
    pipeline.SetViewport(0, 0, 640, 480);
    cQVScene scene;
    scene.SetRasterizer(&rasterizer);
    scene.SetAmbient(MakeColor(40, 40, 40, 255));
    scene.SetLighting(true);
    // A light with attenuation factors makes the lighting path run during the counted frames.
    scene.GetLights().emplace_back(cQVVector(0, 0, 0), MakeColor(255, 200, 100, 255), MakeColor(90, 90, 90, 255),
                                   1.0f, 0.01f, 0.001f, 1);

    cQVObject3d plain, mapped;
    AddTriangles(plain, 12, &texture);
    AddTriangles(mapped, 12, nullptr);
    for (cQVPolygon& polygon : mapped.GetPolygons()) {
        polygon.material.envMapped = true;
        polygon.material.colors[cQVMaterial::kDiffuse] = MakeColor(200, 200, 200, 255);
        polygon.material.SplitColors();
    }
    // Smooth normals, one per position, give the lit meshes normals that pair with their
    // positions.
    plain.BuildSmoothNormals();
    mapped.BuildSmoothNormals();
    cHook hook;
    scene.AddModel("PLAIN", &plain, nullptr);
    scene.AddModel("MAPPED", &mapped, nullptr);
    scene.AddModel("HOOKED", &plain, &hook);
    for (int i = 0; i < 6; ++i) {
        cQVSceneObject* object = scene.CreateObject(i % 3 == 0 ? "PLAIN" : i % 3 == 1 ? "MAPPED" : "HOOKED");
        // The objects spread out and move back, so some are cut by the frustum and the counted
        // frames also exercise partial and skipped objects.
        object->GetTransform().Translate(0.4f * i - 1, 0, 0.5f * i); // some cut by the frustum
        object->GetTransform().RotateY(0.3f * i);
    }

    // The first frame may grow the scene's buffers. Only the frames after it must not allocate.
    scene.Render(&pipeline);
    const long long polygons = rasterizer.m_polygons;
    for (int frame = 0; frame < 3; ++frame) {
        StartCountingAllocations();
        scene.Render(&pipeline);
        EXPECT_EQ(0, StopCountingAllocations()) << "frame " << frame;
    }
    EXPECT_GT(polygons, 0);
    // Each counted frame draws as many polygons as the first, so four frames give four times its
    // count.
    EXPECT_EQ(4 * polygons, rasterizer.m_polygons);
}

} // namespace
