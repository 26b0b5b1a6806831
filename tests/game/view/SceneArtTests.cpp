// The tactical view's art as the game loads it: every file the loaders
// open is one of the data tool's and reads; every model is closed, faces
// outwards, sits in its cell and names materials of the game's library.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "framework/app/QVRandom.h"
#include "game/view/SceneResources.h"
#include "platform/QVLittleEndian.h"
#include "tests/game/view/ViewFixture.h"

namespace {

// Records the name of every file a stream is opened on.
class cOpenRecordingStream : public cMemoryStream
{
public:
    // Shares the factory's file set with the base stream and keeps a reference to the caller's
    // name list, so that list must outlive every stream made on it.
    cOpenRecordingStream(sMemoryFiles& files, std::vector<std::string>& names) : cMemoryStream(files), m_names(names) {}
    // The name is recorded before the base open is tried, so a file that fails to open is still
    // listed.
    int Open(const char* name, int mode) override
    {
        m_names.push_back(name);
        return cMemoryStream::Open(name, mode);
    }

private:
    // Owned by the factory that made this stream; every stream from one factory appends to the
    // same list.
    std::vector<std::string>& m_names;
};

// Hands out recording streams that all write into m_opened, so every file any loader opens through
// this factory is noted. It deletes the streams it is given back.
class cOpenRecordingFactory : public cMemoryFactory
{
public:
    cIQVDataStream* CreateDataStream() override { return new cOpenRecordingStream(m_files, m_opened); }
    void DestroyDataStream(cIQVDataStream* stream) override { delete stream; }

    // Names in opening order, duplicates kept; the tests turn them into a set before counting.
    std::vector<std::string> m_opened;
};

// The fifteen model keys whose meshes these tests read back from the scene and check.
const char* const kModels[] = {"BASE",       "TYPE 1 PLANET",  "TYPE 1 STAR", "DEAD WORLD", "GAS GIANT",
                               "SHIP",       "SHIP SHIELD",    "BERG CUBE",   "PHOTON TORPEDO", "DEBRIS1",
                               "DEBRIS2",    "BERG WORLD",     "RED GIANT",   "BLACK HOLE", "WHITE DWARF"};

class SceneArt : public cViewFixture
{
protected:
    // The tool's files are installed before either loader runs, so every name they open is
    // recorded. Both the tactical loader and the inspector loader use the same factory and
    // rasterizer, so their names pile up together.
    SceneArt()
    {
        SeedRandom(3);
        m_files.m_files.files = ToolFiles();
        m_view.LoadSceneResources(&m_rasterizer, &m_files);
        LoadInspectorResources({m_inspector, m_inspectorLibrary, m_inspectorModels, m_files}, m_inspectorPipeline,
                               &m_rasterizer);
    }

    // Reaches a model's mesh through a throwaway instance. The mesh reference is read after the
    // probe has been removed from the scene.
    const cQVObject3d& Model(const char* key)
    {
        cQVSceneObject* probe = m_game.scene.CreateObject(key);
        EXPECT_TRUE(probe) << key;
        const cQVObject3d* mesh = probe->GetMesh();
        m_game.scene.RemoveObject(probe);
        return *mesh;
    }

    // Serves the tool's files to both loaders and keeps the list of names they opened.
    cOpenRecordingFactory m_files;
    // The inspector's own scene, lens, materials and model classes, filled in by
    // LoadInspectorResources.
    cQVScene m_inspector;
    cQVPipeline m_inspectorPipeline;
    cQVMaterialLibrary m_inspectorLibrary;
    cSceneModels m_inspectorModels;
};

// x & (x - 1) clears the lowest set bit, so it is zero only when one bit is set. For example 64 &
// 63 = 0 passes, but 96 & 95 = 64 fails. The side must also lie between 32 and 256.
bool IsPowerOfTwoSide(int side)
{
    return side >= 32 && side <= 256 && (side & (side - 1)) == 0;
}

TEST_F(SceneArt, EveryFileTheLoadersOpenIsTheToolsAndReads)
{
    // Texture files come through the rasterizer and the rest come through the streams. The set
    // drops repeats across both.
    std::set<std::string> names(m_rasterizer.m_files.begin(), m_rasterizer.m_files.end());
    names.insert(m_files.m_opened.begin(), m_files.m_opened.end());
    // 26 texture names and 15 names opened through streams, with none shared between them.
    EXPECT_EQ(26u + 15u, names.size());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const auto file = ToolFiles().find(name);
        ASSERT_NE(ToolFiles().end(), file);
        const tBytes& bytes = file->second;
        // rfind with start 0 only matches at position 0, so this is a prefix test for bitmap
        // paths.
        if (name.rfind("bmp\\", 0) == 0) {
            // 54 bytes is the BMP file header plus the info header. The width sits at offset 18
            // and the height at 22, both little-endian.
            ASSERT_GT(bytes.size(), 54u);
            EXPECT_EQ('B', bytes[0]);
            EXPECT_EQ('M', bytes[1]);
            EXPECT_TRUE(IsPowerOfTwoSide(static_cast<int>(ReadU32LE(&bytes[18]))));
            EXPECT_TRUE(IsPowerOfTwoSide(static_cast<int>(ReadU32LE(&bytes[22]))));
        }
    }
    // More than three faces shows the model file was really read, not left empty.
    for (const char* key : kModels)
        EXPECT_GT(Model(key).GetPolygons().size(), 3u) << key << " read";
}

// A face whose group the library does not know keeps the reader's default
// material, which is none of the library's.
TEST_F(SceneArt, EveryModelFaceHasALibraryMaterial)
{
    // The nineteen material names of the game's library.
    const char* const keys[] = {"TYPE 1 STAR", "TORPEDO", "RED GIANT", "WHITE DWARF", "BLACK HOLE",
                                "TYPE 1 PLANET", "GAS GIANT", "DEAD WORLD", "BASE", "BERG1", "BERG2",
                                "BERG3", "BERG4", "BERG5", "BERG6", "DEBRIS", "ship", "BERG WORLD",
                                "SHIELDS"};
    // Each face is matched against every library material. When several match, the last one in
    // keys wins.
    for (const char* model : kModels) {
        std::set<std::string> used;
        for (const cQVPolygon& face : Model(model).GetPolygons()) {
            const char* found = nullptr;
            for (const char* key : keys) {
                const cQVMaterial& m = *m_game.materials.FindMaterial(key);
                // Only the texture and the four colours are compared. Two materials equal in both
                // would be indistinguishable here.
                if (m.texture == face.material.texture && std::equal(m.colors, m.colors + 4, face.material.colors))
                    found = key;
            }
            ASSERT_TRUE(found) << model;
            used.insert(found);
        }
        // BERG CUBE's faces use six distinct library materials; every other model uses exactly
        // one.
        EXPECT_EQ(std::string(model) == "BERG CUBE" ? 6u : 1u, used.size()) << model;
    }
}

// Starts inverted at plus and minus 1e9, so the first vertex sets both ends. A mesh with no
// vertices keeps low above high.
struct sBounds
{
    float low[3] = {1e9f, 1e9f, 1e9f};
    float high[3] = {-1e9f, -1e9f, -1e9f};
    float Size(int k) const { return high[k] - low[k]; }
    float Centre(int k) const { return (high[k] + low[k]) / 2; }
};

sBounds BoundsOf(const cQVObject3d& mesh)
{
    sBounds bounds;
    for (const cQVVertex& v : mesh.GetVertices()) {
        const float p[3] = {v.x, v.y, v.z};
        for (int k = 0; k < 3; ++k) {
            bounds.low[k] = std::min(bounds.low[k], p[k]);
            bounds.high[k] = std::max(bounds.high[k], p[k]);
        }
    }
    return bounds;
}

// Every edge, between positions welded by place, is crossed once in each
// direction: the surface is closed and consistently wound.
void ExpectClosed(const cQVObject3d& mesh)
{
    // Positions are rounded to thousandths, so duplicated vertices at one spot (for example at
    // texture seams) share an id. For instance, 1.0004 and 0.9996 both key to 1000.
    std::map<std::tuple<long, long, long>, int> welded;
    std::vector<int> id;
    for (const cQVVertex& v : mesh.GetVertices()) {
        const auto key = std::make_tuple(std::lround(v.x * 1000), std::lround(v.y * 1000), std::lround(v.z * 1000));
        // welded.size() is evaluated before the emplace, so a new position gets the next id. A
        // known position returns its existing id.
        id.push_back(welded.emplace(key, static_cast<int>(welded.size())).first->second);
    }
    // Counts each directed edge (from id a to id b) over all faces.
    std::map<std::pair<int, int>, int> edges;
    for (const cQVPolygon& face : mesh.GetPolygons())
        for (size_t k = 0; k < face.vertexIndices.size(); ++k) {
            const int a = id[face.vertexIndices[k]];
            // The modulo wraps the last corner back to the first, closing the polygon.
            const int b = id[face.vertexIndices[(k + 1) % face.vertexIndices.size()]];
            ASSERT_NE(a, b) << "a degenerate face";
            ++edges[{a, b}];
        }
    for (const auto& edge : edges) {
        // A directed edge met twice means two faces run the same way across it, so the winding is
        // inconsistent.
        ASSERT_EQ(1, edge.second) << "an edge used twice the same way";
        // The opposite edge must exist exactly once, so each edge borders one face on each side.
        ASSERT_EQ(1, edges.count({edge.first.second, edge.first.first})) << "an open edge";
    }
}

// Sums a · (b × c) over each face's first three vertices and divides by 6, giving the signed
// volume of the tetrahedra the faces form with the origin. For a closed mesh the result does not
// depend on the origin. It is positive when the winding, by the right-hand rule, points out of the
// enclosed volume.
double SignedVolume(const cQVObject3d& mesh)
{
    double sum = 0;
    for (const cQVPolygon& face : mesh.GetPolygons()) {
        const cQVVertex& a = mesh.GetVertices()[face.vertexIndices[0]];
        const cQVVertex& b = mesh.GetVertices()[face.vertexIndices[1]];
        const cQVVertex& c = mesh.GetVertices()[face.vertexIndices[2]];
        sum += a.x * (b.y * c.z - b.z * c.y) - a.y * (b.x * c.z - b.z * c.x) + a.z * (b.x * c.y - b.y * c.x);
    }
    return sum / 6;
}

TEST_F(SceneArt, AreClosedOutwardFacingAndSmall)
{
    for (const char* model : kModels) {
        SCOPED_TRACE(model);
        const cQVObject3d& mesh = Model(model);
        ASSERT_GT(mesh.GetPolygons().size(), 3u);
        EXPECT_LT(mesh.GetPolygons().size(), 1000u);
        // Exactly three texture coordinates per face, matching the three-vertex faces SignedVolume
        // assumes.
        EXPECT_EQ(3 * mesh.GetPolygons().size(), mesh.GetTexCoords().size()) << "three coordinates a face";
        ExpectClosed(mesh);
        EXPECT_GT(SignedVolume(mesh), 0.0);
        const sBounds bounds = BoundsOf(mesh);
        // Only x and z are bounded. Plus or minus 5 is half the grid's 10-unit spacing, so the
        // model stays within its cell; height is free.
        for (int k : {0, 2}) {
            EXPECT_GE(bounds.low[k], -5.0f) << "inside its cell";
            EXPECT_LE(bounds.high[k], 5.0f);
        }
    }
}

TEST_F(SceneArt, SpheresAreCentredOnTheOrigin)
{
    // All eight spherical bodies have radius 2.5. Every vertex must lie within 0.01 of that.
    for (const char* model : {"TYPE 1 PLANET", "TYPE 1 STAR", "DEAD WORLD", "GAS GIANT", "BERG WORLD", "RED GIANT",
                              "BLACK HOLE", "WHITE DWARF"}) {
        SCOPED_TRACE(model);
        const cQVObject3d& mesh = Model(model);
        for (const cQVVertex& v : mesh.GetVertices()) {
            const float radius = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
            ASSERT_NEAR(2.5f, radius, 0.01f);
        }
    }
}

TEST_F(SceneArt, StandingModelsAndShipHaveTheirShapes)
{
    // A cube 6 on every side, resting on y = 0.
    const sBounds cube = BoundsOf(Model("BERG CUBE"));
    EXPECT_NEAR(0.0f, cube.low[1], 1e-4f) << "on the ground plane";
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(6.0f, cube.Size(k), 1e-4f);

    const sBounds base = BoundsOf(Model("BASE"));
    EXPECT_NEAR(0.0f, base.low[1], 1e-4f);
    EXPECT_NEAR(8.0f, base.Size(0), 0.6f);
    EXPECT_NEAR(8.0f, base.Size(2), 0.6f);

    // A copy of the mesh, so the vertex loop below keeps its own data after the probe has gone.
    const cQVObject3d shipMesh = Model("SHIP");
    const sBounds ship = BoundsOf(shipMesh);
    EXPECT_NEAR(7.0f, ship.Size(2), 0.5f) << "about 7 long";
    float noseWidth = 0, tailWidth = 0; // the saucer is at the nose, along -z
    for (const cQVVertex& v : shipMesh.GetVertices()) {
        // Vertices in front of the ship's z centre count towards the nose width, the rest towards
        // the tail width.
        float& width = v.z < ship.Centre(2) ? noseWidth : tailWidth;
        width = std::max(width, std::fabs(v.x));
    }
    EXPECT_GT(noseWidth, 1.9f);
    EXPECT_LT(tailWidth, noseWidth);

    const sBounds shield = BoundsOf(Model("SHIP SHIELD"));
    for (int k = 0; k < 3; ++k) {
        // Strictly larger on every axis and both ends, so the shield shell clears the hull.
        EXPECT_LT(shield.low[k], ship.low[k]) << "the shell encloses the ship";
        EXPECT_GT(shield.high[k], ship.high[k]);
    }

    const sBounds torpedo = BoundsOf(Model("PHOTON TORPEDO"));
    for (int k = 0; k < 3; ++k) {
        // About 1.4 across on each axis and centred on the origin, within 0.05.
        EXPECT_NEAR(1.4f, torpedo.Size(k), 0.05f);
        EXPECT_NEAR(0.0f, torpedo.Centre(k), 0.05f);
    }
    for (const char* shard : {"DEBRIS1", "DEBRIS2"}) {
        const sBounds debris = BoundsOf(Model(shard));
        // The longest side of each shard lies between 1 and 1.5, with the centre within 0.3 of the
        // origin.
        const float longest = std::max({debris.Size(0), debris.Size(1), debris.Size(2)});
        EXPECT_GE(longest, 1.0f) << shard;
        EXPECT_LE(longest, 1.5f) << shard;
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(0.0f, debris.Centre(k), 0.3f) << shard;
    }
}

} // namespace
