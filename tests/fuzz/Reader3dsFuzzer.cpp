// The 3DS model reader over any bytes: it ends, stays inside the file and its
// buffers, and leaves a mesh whose every index points into its arrays.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "framework/3d/QV3DSObjectBuilder.h"
#include "framework/3d/QVMaterialLibrary.h"
#include "tests/fuzz/FuzzStreams.h"

namespace {

// Aborting makes the fuzzer keep the input as a crash.
void Check(bool condition)
{
    if (!condition)
        std::abort();
}

// Normals must match positions one for one, and positions must be finite with u between 0 and 1.
// Every polygon must be a triangle, with each vertex and texture index inside its array.
void CheckMesh(const cQVObject3d& mesh)
{
    const size_t positions = mesh.GetVertices().size();
    Check(mesh.GetNormals().size() == positions);
    for (const cQVVertex& v : mesh.GetVertices())
        Check(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z) && v.u >= 0 && v.u <= 1);
    for (const cQVPolygon& polygon : mesh.GetPolygons()) {
        Check(polygon.vertexIndices.size() == 3);
        for (int k : polygon.vertexIndices)
            Check(k >= 0 && static_cast<size_t>(k) < positions);
        for (int t : polygon.texCoordIndices)
            Check(t >= 0 && static_cast<size_t>(t) < mesh.GetTexCoords().size());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // These persist across inputs, so the library is filled only on the first run.
    static cMemoryFactory factory;
    static cQVMaterialLibrary library;
    static bool filled = false;
    if (!filled) {
        // The names the seeds' face groups use.
        for (const char* name : {"HULL", "GLASS", "Default", "1 - Default", "01 - Default"})
            library.AddMaterial(name, cQVMaterial());
        filled = true;
    }
    ForBothStreams(factory, "model.3ds", data, size, [] {
        cIQVDataStream* stream = factory.CreateDataStream();
        Check(stream->Open("model.3ds", cIQVDataStream::kRead) == 0);
        cQVObject3d mesh;
        cQV3DSObjectBuilder builder(&mesh);
        builder.SetMaterialLibrary(&library);
        // Build must succeed for any bytes. The stream is closed and destroyed before the mesh is
        // checked, so a failed check leaves no stream open.
        Check(builder.Build(stream));
        stream->Close();
        factory.DestroyDataStream(stream);
        CheckMesh(mesh);
    });
    return 0;
}
