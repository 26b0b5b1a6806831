/*
 * Writes a 3DS file as a tree of chunks. Each chunk is a 16-bit id and a 32-bit length that covers
 * its 6-byte header and everything nested inside it. Begin3dsChunk writes a zero length and
 * returns the chunk's offset; End3dsChunk later patches in the real length. Every Begin therefore
 * needs a matching End in nested order, or the enclosing lengths come out wrong. Encode3ds writes
 * the version, then an editor chunk holding the mesh version, each material with a fixed grey
 * diffuse colour, the master scale and the objects, then an empty keyframer. The objects' face
 * groups refer to the materials by name.
 */
#include "Writer3ds.h"

#include <cstring>
#include <stdexcept>

#include "ByteWriter.h"

namespace {

enum : unsigned
{
    kMain = 0x4D4D,
    kVersion = 0x0002,
    kEditor = 0x3D3D,
    kMeshVersion = 0x3D3E,
    kMasterScale = 0x0100,
    kMaterial = 0xAFFF,
    kMaterialName = 0xA000,
    kMaterialDiffuse = 0xA020,
    kColour24 = 0x0011,
    kObject = 0x4000,
    kTrimesh = 0x4100,
    kVertices = 0x4110,
    kFaces = 0x4120,
    kFaceGroup = 0x4130,
    kTexCoords = 0x4140,
    kSmoothing = 0x4150,
    kLocalAxes = 0x4160,
    kKeyframer = 0xB000
};

// Copies the float's bit pattern unchanged and writes it little-endian.
void PutFloat(tFileBytes& out, float value)
{
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    PutLE32(out, bits);
}

// Names are stored zero-terminated.
void PutName(tFileBytes& out, const std::string& name)
{
    PutText(out, name);
    out.push_back(0);
}

// List counts are 16-bit. A larger list throws rather than wrapping into a wrong count.
void PutCount(tFileBytes& out, std::size_t count)
{
    if (count > 0xFFFF)
        throw std::length_error("3DS lists hold at most 65535 entries");
    PutLE16(out, static_cast<std::uint32_t>(count));
}

void PutIndex(tFileBytes& out, unsigned index)
{
    if (index > 0xFFFF)
        throw std::length_error("3DS indices are 16-bit");
    PutLE16(out, index);
}

void PutMaterial(tFileBytes& out, const std::string& name)
{
    const std::size_t material = Begin3dsChunk(out, kMaterial);
    const std::size_t nameChunk = Begin3dsChunk(out, kMaterialName);
    PutName(out, name);
    End3dsChunk(out, nameChunk);
    const std::size_t diffuse = Begin3dsChunk(out, kMaterialDiffuse);
    const std::size_t colour = Begin3dsChunk(out, kColour24);
    // A 24-bit colour is three bytes, here light grey at 200 each.
    out.insert(out.end(), {200, 200, 200});
    End3dsChunk(out, colour);
    End3dsChunk(out, diffuse);
    End3dsChunk(out, material);
}

void PutFaces(tFileBytes& out, const s3dsObject& object)
{
    const std::size_t faces = Begin3dsChunk(out, kFaces);
    PutCount(out, object.faces.size());
    for (const auto& face : object.faces) {
        for (unsigned index : face)
            PutIndex(out, index);
        // Each face record is three indices plus this flag word, 8 bytes in all.
        PutLE16(out, 7); // edge visibility flags, as modelling programs write them
    }
    // Face groups sit inside the faces chunk after the face list. Each one names a material and
    // lists face numbers, which are also checked against the 16-bit limit.
    for (const s3dsFaceGroup& group : object.faceGroups) {
        const std::size_t chunk = Begin3dsChunk(out, kFaceGroup);
        PutName(out, group.material);
        PutCount(out, group.faces.size());
        for (unsigned face : group.faces)
            PutIndex(out, face);
        End3dsChunk(out, chunk);
    }
    const std::size_t smoothing = Begin3dsChunk(out, kSmoothing);
    // Writes one 32-bit mask per face, and every face gets the same mask of 1.
    for (std::size_t f = 0; f < object.faces.size(); ++f)
        PutLE32(out, 1);
    End3dsChunk(out, smoothing);
    End3dsChunk(out, faces);
}

void PutObject(tFileBytes& out, const s3dsObject& object)
{
    const std::size_t chunk = Begin3dsChunk(out, kObject);
    PutName(out, object.name);
    const std::size_t trimesh = Begin3dsChunk(out, kTrimesh);

    const std::size_t vertices = Begin3dsChunk(out, kVertices);
    PutCount(out, object.vertices.size());
    for (const auto& vertex : object.vertices)
        for (float value : vertex)
            PutFloat(out, value);
    End3dsChunk(out, vertices);

    // The texture-coordinate chunk is left out when there are none. Its count is that of
    // texCoords, not of the vertices.
    if (!object.texCoords.empty()) {
        const std::size_t texCoords = Begin3dsChunk(out, kTexCoords);
        PutCount(out, object.texCoords.size());
        for (const auto& coord : object.texCoords)
            for (float value : coord)
                PutFloat(out, value);
        End3dsChunk(out, texCoords);
    }

    const std::size_t axes = Begin3dsChunk(out, kLocalAxes);
    // A 4x3 matrix of three identity axis rows followed by a zero origin.
    const float identity[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    for (float value : identity)
        PutFloat(out, value);
    End3dsChunk(out, axes);

    PutFaces(out, object);
    End3dsChunk(out, trimesh);
    End3dsChunk(out, chunk);
}

} // namespace

std::size_t Begin3dsChunk(tFileBytes& out, unsigned id)
{
    const std::size_t start = out.size();
    PutLE16(out, id);
    PutLE32(out, 0);
    return start;
}

void End3dsChunk(tFileBytes& out, std::size_t start)
{
    // The length includes the header: a chunk with nothing written between Begin and End gets 6.
    const std::uint32_t length = static_cast<std::uint32_t>(out.size() - start);
    // Patches the length little-endian just after the 2-byte id.
    for (int i = 0; i < 4; ++i)
        out[start + 2 + i] = static_cast<unsigned char>(length >> (8 * i));
}

tFileBytes Encode3ds(const s3dsModel& model)
{
    tFileBytes out;
    const std::size_t main = Begin3dsChunk(out, kMain);
    const std::size_t version = Begin3dsChunk(out, kVersion);
    PutLE32(out, 3);
    End3dsChunk(out, version);

    const std::size_t editor = Begin3dsChunk(out, kEditor);
    const std::size_t meshVersion = Begin3dsChunk(out, kMeshVersion);
    PutLE32(out, 3);
    End3dsChunk(out, meshVersion);
    for (const std::string& material : model.materials)
        PutMaterial(out, material);
    const std::size_t scale = Begin3dsChunk(out, kMasterScale);
    PutFloat(out, 1.0f);
    End3dsChunk(out, scale);
    for (const s3dsObject& object : model.objects)
        PutObject(out, object);
    End3dsChunk(out, editor);

    // The keyframer is written as an empty chunk, its 6-byte header only.
    const std::size_t keyframer = Begin3dsChunk(out, kKeyframer);
    End3dsChunk(out, keyframer);
    End3dsChunk(out, main);
    return out;
}
