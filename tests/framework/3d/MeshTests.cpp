/*
 * Tests mesh data and scene registration. Smooth normals are checked as the average of unit face
 * normals, with the face count in each normal's colour. The tests also cover the base builder,
 * material defaults and case-sensitive material and model names. On the scene side, AddModel drops
 * faces whose indices fall outside the mesh, and the first model under a name wins. Objects share
 * that model's mesh but each keeps its own transform and visibility. RemoveObject ignores objects
 * of other scenes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/3d/IQVObjectRenderer.h"
#include "framework/3d/QVObject3d.h"
#include "framework/3d/QVObject3dBuilder.h"
#include "framework/3d/QVMaterialLibrary.h"
#include "framework/3d/QVScene.h"
#include "tests/framework/3d/PackedLayouts.h"

namespace {

// Builds a polygon with vertex indices only and no texture-coordinate indices.
cQVPolygon Face(std::vector<int> indices)
{
    cQVPolygon polygon;
    polygon.vertexIndices = std::move(indices);
    return polygon;
}

cQVVertex Position(float x, float y, float z)
{
    return cQVVertex(x, y, z, 1, 0, 0, 0);
}

TEST(Mesh, SmoothNormalsAverageTheUnitFaceNormals)
{
    cQVObject3d mesh;
    // Vertex 3 at z = 2 makes face 1's raw normal longer than 1; vertex 4 is used by no face.
    mesh.GetVertices() = {Position(0, 0, 0), Position(1, 0, 0), Position(0, 1, 0), Position(0, 0, 2),
                          Position(5, 5, 5)};
    mesh.GetPolygons() = {Face({0, 1, 2}), Face({0, 3, 1})};
    mesh.BuildSmoothNormals();
    const std::vector<cQVVertex>& n = mesh.GetNormals();
    ASSERT_EQ(5u, n.size());
    // Face 0 alone: (0, 0, -1), pointing into a counter-clockwise face.
    EXPECT_EQ(0.0f, n[2].x);
    EXPECT_EQ(0.0f, n[2].y);
    EXPECT_EQ(-1.0f, n[2].z);
    EXPECT_EQ(1.0f, n[2].w);
    // The colour holds the number of faces sharing the vertex.
    EXPECT_EQ(1u, n[2].colour);
    // Shared by faces with unit normals (0, 0, -1) and (0, -1, 0).
    EXPECT_EQ(0.0f, n[0].x);
    EXPECT_EQ(-0.5f, n[0].y);
    // (0, 0, -1) and (0, -1, 0) average to (0, -0.5, -0.5), which is not renormalised to unit
    // length.
    EXPECT_EQ(-0.5f, n[0].z);
    EXPECT_EQ(2u, n[0].colour);
    // A position no face uses.
    EXPECT_EQ(0.0f, n[4].x + n[4].y + n[4].z);
    EXPECT_EQ(0u, n[4].colour);
}

TEST(Mesh, DegenerateAndRepeatedFacesStillCount)
{
    cQVObject3d mesh;
    mesh.GetVertices() = {Position(0, 0, 0), Position(1, 0, 0), Position(0, 1, 0), Position(2, 0, 0)};
    // A zero-area face and the same face twice, plus faces without an edge.
    mesh.GetPolygons() = {Face({0, 1, 3}), Face({0, 1, 2}), Face({0, 1, 2}), Face({2}), Face({})};
    mesh.BuildSmoothNormals();
    const cQVVertex& n0 = mesh.GetNormals()[0];
    EXPECT_EQ(3u, n0.colour);
    EXPECT_FLOAT_EQ(-2.0f / 3.0f, n0.z);
    EXPECT_EQ(2u, mesh.GetNormals()[2].colour);
}

TEST(Mesh, TheBaseBuilderReadsNothing)
{
    cQVObject3d mesh;
    cQVObject3dBuilder builder(&mesh);
    // With no source, Build still succeeds and adds no vertices.
    EXPECT_TRUE(builder.Build(nullptr));
    EXPECT_TRUE(mesh.GetVertices().empty());
}

TEST(Material, StartsZeroed)
{
    const cQVMaterial material;
    EXPECT_EQ(nullptr, material.texture);
    EXPECT_FALSE(material.envMapped);
    EXPECT_FALSE(material.twoSided);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(0u, material.colors[i]);
        EXPECT_EQ(0, material.blend[i]);
    }
    for (int channel : material.channels)
        EXPECT_EQ(0, channel);
}

class MaterialLayout : public PerPackedLayout
{
};

TEST_P(MaterialLayout, LibraryKeepsFirstMaterialPerNameAndSplitsChannels)
{
    cQVMaterialLibrary library;
    cQVMaterial a, b;
    a.colors[cQVMaterial::kDiffuse] = MakeColor(10, 20, 30, 40);
    b.colors[cQVMaterial::kDiffuse] = MakeColor(1, 2, 3, 4);
    EXPECT_EQ(0, library.AddMaterial("hull", a));
    EXPECT_EQ(1, library.AddMaterial("Hull", b));
    // Each add returns a new index even under a name already present, yet FindMaterial keeps
    // returning the first material for that name.
    EXPECT_EQ(2, library.AddMaterial("hull", b));
    const cQVMaterial* hull = library.FindMaterial("hull");
    ASSERT_NE(nullptr, hull);
    // Channel i follows MakeColor's argument order, 10, 20, 30, 40, in every packed layout.
    EXPECT_EQ(10, hull->Channel(0, cQVMaterial::kDiffuse));
    EXPECT_EQ(20, hull->Channel(1, cQVMaterial::kDiffuse));
    EXPECT_EQ(30, hull->Channel(2, cQVMaterial::kDiffuse));
    EXPECT_EQ(40, hull->Channel(3, cQVMaterial::kDiffuse));
    EXPECT_EQ(1, library.FindMaterial("Hull")->Channel(0, cQVMaterial::kDiffuse));
    // Lookup is case-sensitive: "HULL" matches neither entry.
    EXPECT_EQ(nullptr, library.FindMaterial("HULL"));
}

INSTANTIATE_TEST_SUITE_P(Drivers, MaterialLayout, ::testing::ValuesIn(kPackedLayouts), LayoutName);

TEST(Scene, ObjectsShareTheirModelAndNothingElse)
{
    cQVScene scene;
    cQVObject3d first, second;
    scene.AddModel("CUBE", &first, nullptr);
    // The second mesh under "CUBE" is ignored, so both objects get the first mesh.
    scene.AddModel("CUBE", &second, nullptr);
    cQVSceneObject* a = scene.CreateObject("CUBE");
    cQVSceneObject* b = scene.CreateObject("CUBE");
    ASSERT_NE(nullptr, a);
    ASSERT_NE(nullptr, b);
    EXPECT_EQ(&first, a->GetMesh());
    EXPECT_EQ(&first, b->GetMesh());
    EXPECT_TRUE(a->visible);
    EXPECT_EQ(0, a->GetUserValue());
    a->GetTransform().Translate(1, 2, 3);
    a->visible = false;
    // Translating a leaves b's matrix at element 12 untouched, so each object has its own
    // transform.
    EXPECT_EQ(0.0f, b->GetTransform().GetMatrix()[12]);
    EXPECT_TRUE(b->visible);

    // "cube" is not "CUBE": no object is made and the list stays at two.
    EXPECT_EQ(nullptr, scene.CreateObject("cube"));
    EXPECT_EQ(2u, scene.GetObjects().size());
    // The scene draws in list order: a new object (an explosion) is drawn
    // after, and so over, the objects made before it.
    EXPECT_EQ(a, &scene.GetObjects().front());
    EXPECT_EQ(b, &scene.GetObjects().back());
}

// The render lights, textures and clips by the faces' indices unchecked.
TEST(Scene, AModelKeepsOnlyTheFacesWithinItsPositionsAndTextureCoordinates)
{
    cQVObject3d mesh;
    mesh.GetVertices() = {Position(0, 0, 0), Position(1, 0, 0), Position(0, 1, 0)};
    mesh.GetTexCoords() = {{0, 0}, {1, 0}, {0, 1}};
    cQVPolygon textured = Face({2, 1, 0});
    textured.texCoordIndices = {0, 1, 2};
    cQVPolygon pastTexCoords = Face({0, 1, 2});
    pastTexCoords.texCoordIndices = {0, 1, 3};
    mesh.GetPolygons() = {Face({0, 1, 2}), Face({0, 1, 3}), Face({0, -1, 2}), textured, pastTexCoords};
    cQVScene scene;
    scene.AddModel("M", &mesh, nullptr);
    // Face {0, 1, 3} and face {0, -1, 2} index outside the three positions, and pastTexCoords uses
    // texture coordinate 3 of three, so only the first face and textured remain.
    ASSERT_EQ(2u, mesh.GetPolygons().size());
    EXPECT_EQ((std::vector<int>{0, 1, 2}), mesh.GetPolygons()[0].vertexIndices);
    EXPECT_EQ((std::vector<int>{2, 1, 0}), mesh.GetPolygons()[1].vertexIndices);

    // Index 4 is outside the mesh; BuildSmoothNormals must drop this face, bringing the count back
    // to 2.
    mesh.GetPolygons().push_back(Face({0, 4, 1}));
    mesh.BuildSmoothNormals();
    EXPECT_EQ(2u, mesh.GetPolygons().size()) << "the normals take no face outside the mesh";
}

// Lists each polygon's vertex indices followed by its texture-coordinate indices, so two snapshots
// of a mesh can be compared whole.
std::vector<std::vector<int>> FaceIndices(const cQVObject3d& mesh)
{
    std::vector<std::vector<int>> faces;
    for (const cQVPolygon& polygon : mesh.GetPolygons()) {
        faces.push_back(polygon.vertexIndices);
        faces.push_back(polygon.texCoordIndices);
    }
    return faces;
}

// A renderer that draws nothing, only so the second AddModel has a non-null hook.
class cNoDrawing : public cIQVObjectRenderer
{
public:
    void Draw(cQVSceneObject*, cIQVRasterizer*, cQVPipeline*, std::vector<cQVVertex>*, int) override {}
};

// A name keeps its first model, and the meshes of both calls stay as they
// were: faces outside a mesh are dropped only from a mesh the scene enters.
TEST(Scene, AddModelUnderARegisteredNameChangesNothing)
{
    enum eSecond { kOtherMesh, kRegisteredMeshAgain, kNoMesh };
    struct sCase
    {
        const char* what;
        eSecond second;
    };
    const sCase cases[] = {
        {"another mesh with a face outside it", kOtherMesh},
        {"the registered mesh, given a face outside it since", kRegisteredMeshAgain},
        {"no mesh", kNoMesh},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.what);
        cQVObject3d registered, other;
        for (cQVObject3d* mesh : {&registered, &other}) {
            mesh->GetVertices() = {Position(0, 0, 0), Position(1, 0, 0), Position(0, 1, 0)};
            mesh->GetPolygons() = {Face({0, 1, 2})};
        }
        other.GetPolygons().push_back(Face({0, 1, 3}));
        cQVScene scene;
        scene.AddModel("SHIP", &registered, nullptr);
        cQVObject3d* second = nullptr;
        if (c.second == kOtherMesh)
            second = &other;
        if (c.second == kRegisteredMeshAgain) {
            // Index 5 is outside the registered mesh and is added after registration, so only a
            // new registration could drop it.
            registered.GetPolygons().push_back(Face({2, 1, 5}));
            second = &registered;
        }
        const std::vector<std::vector<int>> registeredFaces = FaceIndices(registered);
        const std::vector<std::vector<int>> otherFaces = FaceIndices(other);

        cNoDrawing hook;
        // The second add under "SHIP" must touch neither mesh and must not install the hook.
        scene.AddModel("SHIP", second, &hook);
        EXPECT_EQ(registeredFaces, FaceIndices(registered));
        EXPECT_EQ(otherFaces, FaceIndices(other));
        const cQVSceneObject* object = scene.CreateObject("SHIP");
        ASSERT_NE(nullptr, object);
        EXPECT_EQ(&registered, object->GetMesh());
        EXPECT_EQ(nullptr, object->GetRenderer());
    }
}

TEST(Scene, RemoveObjectFreesOnlyAnObjectOfItsList)
{
    cQVScene scene, other;
    cQVObject3d mesh;
    scene.AddModel("A", &mesh, nullptr);
    other.AddModel("A", &mesh, nullptr);
    cQVSceneObject* a = scene.CreateObject("A");
    cQVSceneObject* b = scene.CreateObject("A");
    cQVSceneObject* stranger = other.CreateObject("A");
    // The stranger belongs to the other scene, so the list keeps both of its objects.
    scene.RemoveObject(stranger);
    EXPECT_EQ(2u, scene.GetObjects().size());
    scene.RemoveObject(a);
    ASSERT_EQ(1u, scene.GetObjects().size());
    // Removing a leaves b as the only object.
    EXPECT_EQ(b, &scene.GetObjects().front());
}

} // namespace
