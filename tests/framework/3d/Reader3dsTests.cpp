#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "framework/3d/QV3DSObjectBuilder.h"
#include "framework/3d/QVMaterialLibrary.h"
#include "platform/QVLittleEndian.h"
#include "tests/framework/3d/PackedLayouts.h"
#include "tests/support/MemoryStream.h"
#include "tools/datatool/ByteWriter.h"
#include "tools/datatool/Writer3ds.h"

namespace {

const eStreamBehaviour kBehaviours[] = {eStreamBehaviour::kLooseFile, eStreamBehaviour::kArchiveMember};
const size_t kChunkHeader = 6; // id and length

// Where a read began and how many bytes it asked for.
struct sRead
{
    int at, bytes;
};

class cRecordingStream : public cMemoryStream
{
public:
    cRecordingStream(sMemoryFiles& files, std::vector<sRead>& reads) : cMemoryStream(files), m_reads(reads) {}

    int Read(void* buffer, int bytes, int* got) override
    {
        m_reads.push_back({GetPosition(), bytes});
        return cMemoryStream::Read(buffer, bytes, got);
    }

private:
    std::vector<sRead>& m_reads;
};

// Reads bytes as a model through a memory stream of the given behaviour,
// noting every read the reader makes.
cQVObject3d Read(const tFileBytes& bytes, eStreamBehaviour behaviour = eStreamBehaviour::kLooseFile,
                 cQVMaterialLibrary* library = nullptr, std::vector<sRead>* reads = nullptr)
{
    sMemoryFiles files;
    files.behaviour = behaviour;
    files.files["models\\model.3ds"] = bytes;
    std::vector<sRead> unused;
    cRecordingStream stream(files, reads ? *reads : unused);
    EXPECT_EQ(0, stream.Open("models\\model.3ds", cIQVDataStream::kRead));
    cQVObject3d mesh;
    cQV3DSObjectBuilder builder(&mesh);
    if (library)
        builder.SetMaterialLibrary(library);
    EXPECT_TRUE(builder.Build(&stream));
    stream.Close();
    return mesh;
}

// What every mesh the reader makes must satisfy, whatever the file.
void ExpectSound(const cQVObject3d& mesh)
{
    const size_t positions = mesh.GetVertices().size();
    ASSERT_EQ(positions, mesh.GetNormals().size());
    for (const cQVVertex& v : mesh.GetVertices()) {
        ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
        ASSERT_TRUE(v.u >= 0 && v.u <= 1 && v.v >= 0 && v.v <= 1);
    }
    for (const sTexCoord& t : mesh.GetTexCoords())
        ASSERT_TRUE(t.u >= 0 && t.u <= 1 && t.v >= 0 && t.v <= 1);
    for (const cQVPolygon& polygon : mesh.GetPolygons()) {
        ASSERT_EQ(3u, polygon.vertexIndices.size());
        for (int k : polygon.vertexIndices)
            ASSERT_TRUE(k >= 0 && static_cast<size_t>(k) < positions);
        ASSERT_TRUE(polygon.texCoordIndices.empty() || polygon.texCoordIndices.size() == 3);
        for (int t : polygon.texCoordIndices)
            ASSERT_TRUE(t >= 0 && static_cast<size_t>(t) < mesh.GetTexCoords().size());
    }
}

s3dsObject Cube(const std::string& name)
{
    s3dsObject cube;
    cube.name = name;
    for (int i = 0; i < 8; ++i)
        cube.vertices.push_back({float(i & 1), float((i >> 1) & 1), float((i >> 2) & 1)});
    cube.faces = {{0, 2, 1}, {1, 2, 3}, {4, 5, 6}, {5, 7, 6}, {0, 1, 4}, {1, 5, 4},
                  {2, 6, 3}, {3, 6, 7}, {0, 4, 2}, {2, 4, 6}, {1, 3, 5}, {3, 7, 5}};
    return cube;
}

tFileBytes Encode(const s3dsObject& object, std::vector<std::string> materials = {})
{
    s3dsModel model;
    model.materials = std::move(materials);
    model.objects.push_back(object);
    return Encode3ds(model);
}

tFileBytes ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in.good()) << path;
    return tFileBytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(Reader3ds, ReadsTheRealWorldModels)
{
    struct sCase
    {
        const char* file;
        size_t objects, vertices, faces;
    };
    const sCase cases[] = {
        {"CameraRollAnim.3ds", 1, 26, 12},   {"CameraRollAnimWithChildObject.3ds", 2, 52, 24},
        {"RotatingCube.3DS", 1, 26, 12},     {"TargetCameraAnim.3ds", 1, 26, 12},
        {"cube_with_diffuse_texture.3DS", 1, 32, 12}, {"cube_with_specular_texture.3DS", 1, 32, 12},
        {"cubes_with_alpha.3DS", 5, 130, 60}, {"fels.3ds", 1, 386, 768},
        {"test1.3ds", 9, 288, 108},
    };
    for (const sCase& c : cases) {
        const tFileBytes bytes = ReadFile(std::string(CORVANE_TESTDATA_DIR) + "/3ds/" + c.file);
        for (eStreamBehaviour behaviour : kBehaviours) {
            SCOPED_TRACE(c.file);
            const cQVObject3d mesh = Read(bytes, behaviour);
            ExpectSound(mesh);
            EXPECT_EQ(c.vertices, mesh.GetVertices().size());
            EXPECT_EQ(c.faces, mesh.GetPolygons().size());
            // Each object's faces use its own vertices, which follow those of
            // the objects before it.
            const size_t perObject = c.vertices / c.objects, facesPerObject = c.faces / c.objects;
            for (size_t f = 0; f < mesh.GetPolygons().size(); ++f)
                for (int k : mesh.GetPolygons()[f].vertexIndices)
                    ASSERT_EQ(f / facesPerObject, static_cast<size_t>(k) / perObject) << "face " << f;
            // Every vertex is used and so has a normal of roughly unit length.
            for (const cQVVertex& normal : mesh.GetNormals())
                ASSERT_GT(normal.colour, 0u);
        }
    }
}

class Reader3dsLayout : public PerPackedLayout
{
};

TEST_P(Reader3dsLayout, RoundTripsAModelOfTheDataTool)
{
    cQVMaterialLibrary library;
    cQVMaterial hull, glass;
    hull.colors[cQVMaterial::kAmbient] = MakeColor(10, 20, 30, 255);
    glass.colors[cQVMaterial::kAmbient] = MakeColor(90, 90, 200, 128);
    glass.twoSided = true;
    library.AddMaterial("HULL", hull);
    library.AddMaterial("GLASS", glass);

    s3dsObject cube = Cube("ship");
    cube.vertices[3] = {1, 2, 3};
    for (size_t f = 0; f < cube.faces.size(); ++f)
        for (int corner = 0; corner < 3; ++corner)
            cube.texCoords.push_back({float(f) / 12, float(corner) / 2});
    cube.faceGroups = {{"HULL", {0, 1, 2, 3, 4, 5, 6, 7}}, {"GLASS", {8, 9}}};
    const tFileBytes bytes = Encode(cube, {"HULL", "GLASS"});

    for (eStreamBehaviour behaviour : kBehaviours) {
        const cQVObject3d mesh = Read(bytes, behaviour, &library);
        ExpectSound(mesh);
        ASSERT_EQ(8u, mesh.GetVertices().size());
        // z up in the file, y up in the framework: (x, y, z) -> (x, z, -y).
        const cQVVertex& v3 = mesh.GetVertices()[3];
        EXPECT_EQ(1.0f, v3.x);
        EXPECT_EQ(3.0f, v3.y);
        EXPECT_EQ(-2.0f, v3.z);
        EXPECT_EQ(1.0f, v3.w);
        // The per-corner form: face 5 uses coordinates 15, 16 and 17, and the
        // vertices take the first eight as their own.
        ASSERT_EQ(36u, mesh.GetTexCoords().size());
        EXPECT_EQ((std::vector<int>{15, 16, 17}), mesh.GetPolygons()[5].texCoordIndices);
        EXPECT_EQ(5.0f / 12, mesh.GetTexCoords()[16].u);
        EXPECT_EQ(0.5f, mesh.GetTexCoords()[16].v);
        EXPECT_EQ(1.0f / 12, mesh.GetVertices()[4].u);
        EXPECT_EQ((std::vector<int>{3, 6, 7}), mesh.GetPolygons()[7].vertexIndices);
        // Materials from the library by face group, the ambient colour on
        // the vertices; vertex 6 is in both groups and keeps the last.
        EXPECT_EQ(hull.colors[0], mesh.GetPolygons()[0].material.colors[0]);
        EXPECT_EQ(10, mesh.GetPolygons()[0].material.Channel(0, cQVMaterial::kAmbient));
        EXPECT_TRUE(mesh.GetPolygons()[9].material.twoSided);
        EXPECT_EQ(glass.colors[0], mesh.GetVertices()[6].colour);
        EXPECT_EQ(hull.colors[0], mesh.GetVertices()[7].colour);
        EXPECT_EQ(&library, mesh.GetMaterialLibrary());
    }
}

INSTANTIATE_TEST_SUITE_P(Drivers, Reader3dsLayout, ::testing::ValuesIn(kPackedLayouts), LayoutName);

TEST(Reader3ds, TextureCoordinatesPerVertexClampedOrMissing)
{
    s3dsObject cube = Cube("box");
    // As many as vertices: the vertices' own, no shared array.
    for (int i = 0; i < 8; ++i)
        cube.texCoords.push_back({i == 0 ? -0.25f : 0.125f * i, i == 0 ? 1.5f : 0.0f});
    cQVObject3d mesh = Read(Encode(cube));
    EXPECT_TRUE(mesh.GetTexCoords().empty());
    EXPECT_TRUE(mesh.GetPolygons()[0].texCoordIndices.empty());
    EXPECT_EQ(0.0f, mesh.GetVertices()[0].u);
    EXPECT_EQ(1.0f, mesh.GetVertices()[0].v);
    EXPECT_EQ(0.875f, mesh.GetVertices()[7].u);

    // Fewer than vertices: the rest take 0, 0.
    cube.texCoords.resize(3);
    mesh = Read(Encode(cube));
    EXPECT_EQ(0.25f, mesh.GetVertices()[2].u);
    EXPECT_EQ(0.0f, mesh.GetVertices()[5].u);

    // More than vertices but fewer than three per face: not the per-corner form.
    cube.texCoords.assign(20, {0.5f, 0.5f});
    mesh = Read(Encode(cube));
    ExpectSound(mesh);
    EXPECT_TRUE(mesh.GetTexCoords().empty());
    EXPECT_TRUE(mesh.GetPolygons()[11].texCoordIndices.empty());
    EXPECT_EQ(0.5f, mesh.GetVertices()[7].v);
}

TEST(Reader3ds, FacesAndFaceNumbersOutsideTheirListsAreDropped)
{
    cQVMaterialLibrary library;
    cQVMaterial red;
    red.colors[cQVMaterial::kAmbient] = 0xFF0000FF;
    library.AddMaterial("RED", red);
    s3dsObject cube = Cube("box");
    cube.faces[1] = {1, 8, 3};
    cube.faces[4] = {60000, 0, 1};
    cube.faceGroups = {{"RED", {0, 1, 2, 12, 65535}}, {"UNKNOWN", {3}}};
    const cQVObject3d mesh = Read(Encode(cube, {"RED"}), eStreamBehaviour::kLooseFile, &library);
    ExpectSound(mesh);
    ASSERT_EQ(10u, mesh.GetPolygons().size());
    // Face 2 of the file is face 1 of the mesh now, and still red.
    EXPECT_EQ((std::vector<int>{4, 5, 6}), mesh.GetPolygons()[1].vertexIndices);
    EXPECT_EQ(0xFF0000FFu, mesh.GetPolygons()[1].material.colors[0]);
    // An unknown material leaves the default: no texture, zero colours.
    EXPECT_EQ(0u, mesh.GetPolygons()[2].material.colors[0]);
    EXPECT_EQ(nullptr, mesh.GetPolygons()[2].material.texture);
    EXPECT_EQ(0u, mesh.GetVertices()[7].colour);

    // Without a library every face keeps its default material.
    const cQVObject3d plain = Read(Encode(cube, {"RED"}));
    EXPECT_EQ(0u, plain.GetPolygons()[0].material.colors[0]);
}

TEST(Reader3ds, NonFiniteListsAreRefusedWhole)
{
    s3dsObject cube = Cube("box");
    cube.texCoords.assign(8, {0.5f, 0.5f});
    cube.texCoords[2][1] = std::nanf("");
    cQVObject3d mesh = Read(Encode(cube));
    ExpectSound(mesh);
    EXPECT_EQ(8u, mesh.GetVertices().size());
    EXPECT_EQ(0.0f, mesh.GetVertices()[1].u); // the coordinates went, the vertices stay

    cube.vertices[5][2] = INFINITY;
    mesh = Read(Encode(cube));
    ExpectSound(mesh);
    EXPECT_TRUE(mesh.GetVertices().empty());
    EXPECT_TRUE(mesh.GetPolygons().empty()); // their faces point nowhere now
}

TEST(Reader3ds, LargeIndicesAndLongNames)
{
    s3dsObject big;
    big.name = std::string(300, 'N');
    for (int i = 0; i < 40000; ++i)
        big.vertices.push_back({float(i), 0, float(i % 7)});
    big.faces = {{39999, 32768, 0}, {1, 2, 3}};
    const cQVObject3d mesh = Read(Encode(big));
    ASSERT_EQ(2u, mesh.GetPolygons().size());
    EXPECT_EQ((std::vector<int>{39999, 32768, 0}), mesh.GetPolygons()[0].vertexIndices);
    EXPECT_EQ(40000u, mesh.GetVertices().size());
}

// One triangle, written chunk by chunk: an unknown chunk before the vertex
// list, three bytes after its vertices, a face list with a smoothing child,
// and optionally a chunk claiming 2 bytes after the face list.
tFileBytes TriangleFile(bool shortChunkAtEnd)
{
    tFileBytes file;
    const size_t main = Begin3dsChunk(file, 0x4D4D);
    const size_t editor = Begin3dsChunk(file, 0x3D3D);
    const size_t object = Begin3dsChunk(file, 0x4000);
    PutText(file, "o");
    file.push_back(0);
    const size_t trimesh = Begin3dsChunk(file, 0x4100);
    const size_t unknown = Begin3dsChunk(file, 0x4111);
    file.insert(file.end(), 5, 0xFF);
    End3dsChunk(file, unknown);
    const size_t vertices = Begin3dsChunk(file, 0x4110);
    PutLE16(file, 3);
    for (unsigned bits : {0u, 0u, 0u, 0x3F800000u, 0u, 0u, 0u, 0x3F800000u, 0u})
        PutLE32(file, bits);
    file.insert(file.end(), 3, 0xAB);
    End3dsChunk(file, vertices);
    const size_t faces = Begin3dsChunk(file, 0x4120);
    PutLE16(file, 1);
    for (unsigned value : {0u, 1u, 2u, 7u})
        PutLE16(file, value);
    End3dsChunk(file, Begin3dsChunk(file, 0x4150));
    End3dsChunk(file, faces);
    if (shortChunkAtEnd) {
        PutLE16(file, 0x4110);
        PutLE32(file, 2);
        file.insert(file.end(), 8, 0);
    }
    End3dsChunk(file, trimesh);
    End3dsChunk(file, object);
    End3dsChunk(file, editor);
    End3dsChunk(file, main);
    return file;
}

TEST(Reader3ds, ChunksAreWalkedByTheirLengthsWhateverTheirHandlersRead)
{
    // A stream without a main chunk: an empty mesh, and still true.
    tFileBytes other;
    End3dsChunk(other, Begin3dsChunk(other, 0x1234));
    cQVObject3d mesh;
    mesh.GetVertices().resize(5);
    mesh.GetPolygons().resize(2);
    {
        sMemoryFiles files;
        files.files["m"] = other;
        cMemoryStream stream(files);
        stream.Open("m", cIQVDataStream::kRead);
        cQV3DSObjectBuilder builder(&mesh);
        EXPECT_TRUE(builder.Build(&stream));
    }
    EXPECT_TRUE(mesh.GetVertices().empty());
    EXPECT_TRUE(mesh.GetPolygons().empty());
    EXPECT_TRUE(mesh.GetNormals().empty());

    // Unknown chunks, and a vertex list with trailing bytes, do not disturb
    // their siblings.
    mesh = Read(TriangleFile(false));
    ASSERT_EQ(3u, mesh.GetVertices().size());
    ASSERT_EQ(1u, mesh.GetPolygons().size());
    EXPECT_EQ(1.0f, mesh.GetVertices()[1].x);
    EXPECT_EQ(-1.0f, mesh.GetNormals()[0].y); // (0, 0, 1) up in the file, turned

    // A chunk whose length is below its header ends its level; what the
    // level read before it stays.
    mesh = Read(TriangleFile(true));
    ExpectSound(mesh);
    EXPECT_EQ(3u, mesh.GetVertices().size());
    EXPECT_EQ(1u, mesh.GetPolygons().size());
}

void SetChunkLength(tFileBytes& file, size_t chunk, std::uint32_t length)
{
    WriteU32LE(&file[chunk + 2], length);
}

// A material chunk: a name chunk holding the given bytes and claiming the
// given length (0: its true one), then a diffuse colour. nameAt is where the
// name chunk starts in it.
tFileBytes MaterialChunk(const std::string& nameBytes, std::uint32_t claimedLength, size_t* nameAt)
{
    tFileBytes chunk;
    const size_t material = Begin3dsChunk(chunk, 0xAFFF);
    *nameAt = Begin3dsChunk(chunk, 0xA000);
    PutText(chunk, nameBytes);
    End3dsChunk(chunk, *nameAt);
    if (claimedLength)
        SetChunkLength(chunk, *nameAt, claimedLength);
    const size_t diffuse = Begin3dsChunk(chunk, 0xA020);
    const size_t colour = Begin3dsChunk(chunk, 0x0011);
    chunk.insert(chunk.end(), {200, 200, 200});
    End3dsChunk(chunk, colour);
    End3dsChunk(chunk, diffuse);
    End3dsChunk(chunk, material);
    return chunk;
}

// Puts a chunk first among the editor chunk's children of a well-formed
// file, growing the main and editor chunks to hold it; returns where it went.
size_t PutFirstInEditor(tFileBytes& file, const tFileBytes& chunk)
{
    size_t editor = kChunkHeader;
    while (ReadU16LE(&file[editor]) != 0x3D3D)
        editor += ReadU32LE(&file[editor + 2]);
    for (size_t at : {size_t(0), editor})
        SetChunkLength(file, at, ReadU32LE(&file[at + 2]) + static_cast<std::uint32_t>(chunk.size()));
    file.insert(file.begin() + static_cast<long>(editor + kChunkHeader), chunk.begin(), chunk.end());
    return editor + kChunkHeader;
}

// Everything the reader fills in a mesh, as numbers, to compare two readings.
std::vector<double> Contents(const cQVObject3d& mesh)
{
    std::vector<double> out;
    for (const std::vector<cQVVertex>* vertices : {&mesh.GetVertices(), &mesh.GetNormals()}) {
        out.push_back(vertices->size());
        for (const cQVVertex& v : *vertices)
            out.insert(out.end(), {v.x, v.y, v.z, v.w, v.u, v.v, double(v.colour)});
    }
    out.push_back(mesh.GetTexCoords().size());
    for (const sTexCoord& t : mesh.GetTexCoords())
        out.insert(out.end(), {t.u, t.v});
    out.push_back(mesh.GetPolygons().size());
    for (const cQVPolygon& polygon : mesh.GetPolygons()) {
        for (const std::vector<int>* indices : {&polygon.vertexIndices, &polygon.texCoordIndices}) {
            out.push_back(indices->size());
            out.insert(out.end(), indices->begin(), indices->end());
        }
        const cQVMaterial& m = polygon.material;
        out.insert(out.end(), {double(m.colors[0]), double(m.colors[1]), double(m.colors[2]), double(m.colors[3]),
                               double(m.twoSided), double(m.envMapped), double(m.texture != nullptr)});
    }
    return out;
}

// A material's name, well formed or not, gives the model read without it,
// and its reading stays within the name's own chunk: of the bytes after it
// in the material only the next chunk's header is read.
TEST(Reader3ds, AMaterialsNameIsReadWithinItsChunkAndChangesNothing)
{
    cQVMaterialLibrary library;
    cQVMaterial hull;
    hull.colors[cQVMaterial::kAmbient] = MakeColor(10, 20, 30, 255);
    library.AddMaterial("HULL", hull);
    s3dsObject cube = Cube("box");
    cube.faceGroups = {{"HULL", {0, 1, 2}}};
    const tFileBytes plain = Encode(cube);

    struct sCase
    {
        const char* what;
        std::string nameBytes;
        std::uint32_t claimedLength; // 0: the true one
        bool nameRead;               // false: no name bytes, or a chunk that does not fit
    };
    const sCase cases[] = {
        {"well formed", std::string("HULL\0", 5), 0, true},
        {"without its NUL", "HULL", 0, true},
        {"empty", "", 0, false},
        {"longer than its material", std::string("HULL\0", 5), 0x40, false},
        {"shorter than its header", std::string("HULL\0", 5), 3, false},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.what);
        size_t nameAt;
        const tFileBytes material = MaterialChunk(c.nameBytes, c.claimedLength, &nameAt);
        tFileBytes file = plain;
        const size_t materialAt = PutFirstInEditor(file, material);
        const int nameStart = static_cast<int>(materialAt + nameAt + kChunkHeader);
        const int nameEnd = nameStart + static_cast<int>(c.nameBytes.size());
        const int materialEnd = static_cast<int>(materialAt + material.size());
        for (eStreamBehaviour behaviour : kBehaviours) {
            std::vector<sRead> reads;
            const cQVObject3d mesh = Read(file, behaviour, &library, &reads);
            EXPECT_EQ(Contents(Read(plain, behaviour, &library)), Contents(mesh));
            bool nameRead = false;
            for (const sRead& read : reads) {
                if (read.at + read.bytes <= nameStart || read.at >= materialEnd)
                    continue;
                const bool inName = read.at >= nameStart && read.at + read.bytes <= nameEnd;
                const bool nextHeader = read.at == nameEnd && read.bytes == static_cast<int>(kChunkHeader);
                ASSERT_TRUE(inName || nextHeader) << read.bytes << " bytes at " << read.at;
                nameRead = nameRead || inName;
            }
            EXPECT_EQ(c.nameRead, nameRead);
        }
    }
}

// Lengths that lie: four bytes at every offset (every chunk length among
// them) set to lengths below the header, just above it and the largest u32.
TEST(Reader3ds, LyingLengthsEndTheirLevelSafely)
{
    s3dsObject cube = Cube("box");
    cube.texCoords.assign(36, {0.5f, 0.5f});
    cube.faceGroups = {{"X", {0, 1, 2}}};
    const tFileBytes good = Encode(cube, {"X", "Y"});
    for (size_t at = 0; at + 6 <= good.size(); ++at) {
        for (unsigned length : {0u, 5u, 7u, 0xFFFFFFFFu}) {
            tFileBytes bad = good;
            for (int i = 0; i < 4; ++i)
                bad[at + 2 + i] = static_cast<unsigned char>(length >> (8 * i));
            for (eStreamBehaviour behaviour : kBehaviours) {
                const cQVObject3d mesh = Read(bad, behaviour);
                ASSERT_NO_FATAL_FAILURE(ExpectSound(mesh)) << "at " << at << " length " << length;
            }
        }
    }
}

TEST(Reader3ds, CutAndScrambledFilesReadSafely)
{
    const tFileBytes real = ReadFile(std::string(CORVANE_TESTDATA_DIR) + "/3ds/test1.3ds");
    for (size_t size = 0; size < real.size(); size += 7) {
        const tFileBytes cut(real.begin(), real.begin() + static_cast<long>(size));
        for (eStreamBehaviour behaviour : kBehaviours)
            ASSERT_NO_FATAL_FAILURE(ExpectSound(Read(cut, behaviour))) << "cut at " << size;
    }
    std::mt19937 random(5);
    for (int round = 0; round < 300; ++round) {
        tFileBytes scrambled = real;
        for (int flips = 0; flips < 1 + round % 20; ++flips)
            scrambled[random() % scrambled.size()] = static_cast<unsigned char>(random());
        for (eStreamBehaviour behaviour : kBehaviours)
            ASSERT_NO_FATAL_FAILURE(ExpectSound(Read(scrambled, behaviour))) << "round " << round;
    }
}

} // namespace
