/*
 * Turns a 3DS file into the target mesh in two passes. First, Build resets m_parse, keeping the
 * library, and nested parsers walk the chunk tree through one cChunkCursor; each level hands only
 * its known ids to the next parser, and every other chunk is skipped. Each trimesh is gathered
 * into an sMeshChunk in file numbering, and JoinMesh appends it to m_parse with its indices moved
 * past the objects before it. Only after the whole walk does ConvertToMesh replace the target's
 * vertices, corner coordinates and polygons, then ApplyFaceGroups sets materials from the library.
 */
#include "framework/3d/QV3DSObjectBuilder.h"

#include <cmath>
#include <cstring>
#include <functional>

#include "framework/3d/QVMaterialLibrary.h"
#include "platform/IQVDataStream.h"
#include "platform/QVLittleEndian.h"
#include "platform/QVStreamBytes.h"

namespace {

// The chunk ids this reader acts on; a chunk with any other id is stepped over by Walk, which
// seeks to its end.
enum : unsigned
{
    kChunkMain = 0x4D4D,
    kChunkEditor = 0x3D3D,
    kChunkObject = 0x4000,
    kChunkTrimesh = 0x4100,
    kChunkVertices = 0x4110,
    kChunkFaces = 0x4120,
    kChunkFaceGroup = 0x4130,
    kChunkTexCoords = 0x4140,
    kChunkMaterial = 0xAFFF,
    kChunkMaterialName = 0xA000
};

enum
{
    // A header is a u16 id and a u32 length that counts the header itself. A vertex is three
    // floats, a coordinate two, and a face four u16 values, of which only the first three are
    // read.
    kHeaderBytes = 6,
    kCountBytes = 2,
    kVertexBytes = 12,
    kTexCoordBytes = 8,
    kFaceBytes = 8,
    kFaceNumberBytes = 2
};

float ReadFloat(const unsigned char* p)
{
    // The four little-endian bytes are taken as the float's bit pattern; memcpy avoids the
    // undefined behaviour of casting the pointer.
    const std::uint32_t bits = ReadU32LE(p);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

float Clamp01(float value)
{
    // -0.25 gives 0 and 1.5 gives 1. Callers pass only finite values, because non-finite lists are
    // refused earlier.
    return value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
}

} // namespace

// Reads a stream chunk by chunk, checking the byte count of every read and
// moving only forward, by absolute position.
class cQV3DSObjectBuilder::cChunkCursor
{
public:
    typedef std::function<void(unsigned id, int dataStart, int end)> tHandler;

    // The size is read once, so every walk to the stream's end uses the size at construction.
    explicit cChunkCursor(cIQVDataStream* stream) : m_stream(stream), m_size(stream->GetSize()) {}

    int GetSize() const { return m_size; }
    int GetPosition() { return m_stream->GetPosition(); }

    bool Read(void* buffer, int bytes)
    {
        // A zero-byte read succeeds without touching the stream, so a list with count 0 still
        // parses.
        return bytes == 0 || ReadExactly(*m_stream, buffer, bytes);
    }

    bool ReadBytes(std::vector<unsigned char>& buffer, int bytes)
    {
        buffer.resize(static_cast<size_t>(bytes));
        return Read(buffer.data(), bytes);
    }

    bool SeekTo(int position)
    {
        // A seek counts only when the stream reports success and also ends at the exact position.
        return m_stream->Seek(position, cIQVDataStream::kFromStart) == 0 && m_stream->GetPosition() == position;
    }

    // Walks the chunks from the current position up to end, handing each
    // one's id, data start and end to the handler, then moving to the chunk's
    // end whatever the handler read. A chunk that does not fit in
    // [header, end] ends the walk.
    void Walk(int end, const tHandler& handler)
    {
        for (;;) {
            const int start = GetPosition();
            // The sum is taken in long long so that a start near the int limit cannot wrap past
            // end.
            if (start < 0 || static_cast<long long>(start) + kHeaderBytes > end)
                return;
            unsigned char header[kHeaderBytes];
            if (!Read(header, kHeaderBytes))
                return;
            const unsigned id = ReadU16LE(header);
            // Length is widened so that start + length cannot wrap. Start 100 with length 4 is
            // below the header size, and length 50 with end 140 reaches 150; either ends the walk.
            const unsigned long long length = ReadU32LE(header + 2);
            if (length < kHeaderBytes || start + length > static_cast<unsigned long long>(end))
                return;
            const int chunkEnd = start + static_cast<int>(length);
            // The handler may read all, part or none of the chunk; the seek below makes the next
            // header start at chunkEnd regardless.
            handler(id, start + kHeaderBytes, chunkEnd);
            if (!SeekTo(chunkEnd))
                return;
        }
    }

    // Reads a NUL-terminated name that must end before end; the first
    // keep characters are stored. False when no NUL comes in time.
    bool ReadName(int end, std::string* name, size_t keep)
    {
        // Position only counts the bytes taken, one per pass, so at most end minus the starting
        // position bytes are read.
        for (int position = GetPosition(); position < end; ++position) {
            char c;
            if (!Read(&c, 1))
                return false;
            if (c == '\0')
                return true;
            if (name && name->size() < keep)
                name->push_back(c);
        }
        return false;
    }

    // A u16 count, clamped to the whole records of size recordBytes that
    // fit between the position after it and end; -1 when it cannot be read.
    int ReadCount(int end, int recordBytes)
    {
        unsigned char bytes[kCountBytes];
        if (GetPosition() + kCountBytes > end || !Read(bytes, kCountBytes))
            return -1;
        // Room is measured after the count is read. With end 100, the position 52 and 12-byte
        // records, room is 4, so a count of 10 gives 4.
        const int room = (end - GetPosition()) / recordBytes;
        const int count = static_cast<int>(ReadU16LE(bytes));
        return count < room ? count : room;
    }

private:
    cIQVDataStream* m_stream;
    int m_size;
};

cQV3DSObjectBuilder::cQV3DSObjectBuilder(cQVObject3d* target) : cQVObject3dBuilder(target)
{
}

cQV3DSObjectBuilder::~cQV3DSObjectBuilder() = default;

void cQV3DSObjectBuilder::SetMaterialLibrary(cQVMaterialLibrary* library)
{
    m_parse.library = library;
    GetTarget()->SetMaterialLibrary(library);
}

bool cQV3DSObjectBuilder::Build(cIQVDataStream* stream)
{
    // The library survives the reset because SetMaterialLibrary may come before Build.
    cQVMaterialLibrary* library = m_parse.library;
    m_parse = sParseData();
    m_parse.library = library;
    cChunkCursor cursor(stream);
    cursor.Walk(cursor.GetSize(), [&](unsigned id, int start, int) {
        if (id == kChunkMain)
            ParseMain(cursor, start);
    });
    ConvertToMesh();
    // Conversion runs even when no main chunk was found, and it leaves the target with an empty
    // mesh.
    return true;
}

// The main chunk's children are read to the end of the stream.
void cQV3DSObjectBuilder::ParseMain(cChunkCursor& cursor, int start)
{
    cursor.Walk(cursor.GetSize(), [&](unsigned id, int dataStart, int end) {
        if (id == kChunkEditor)
            ParseEditor(cursor, dataStart, end);
    });
}

void cQV3DSObjectBuilder::ParseEditor(cChunkCursor& cursor, int start, int end)
{
    cursor.Walk(end, [&](unsigned id, int dataStart, int chunkEnd) {
        if (id == kChunkObject)
            ParseObject(cursor, dataStart, chunkEnd);
        else if (id == kChunkMaterial)
            ParseMaterial(cursor, dataStart, chunkEnd);
    });
}

// Of a material only its name is read, and dropped: faces take their
// materials from the game's library by the names their groups give. The name
// is read no further than its own chunk, terminated or not.
void cQV3DSObjectBuilder::ParseMaterial(cChunkCursor& cursor, int start, int end)
{
    cursor.Walk(end, [&](unsigned id, int, int chunkEnd) {
        if (id == kChunkMaterialName)
            cursor.ReadName(chunkEnd, nullptr, 0);
    });
}

// The object's name is not used; only its end is needed.
void cQV3DSObjectBuilder::ParseObject(cChunkCursor& cursor, int start, int end)
{
    // The object's children follow its name, so the name must be passed first; a name with no NUL
    // inside the chunk drops the object.
    if (!cursor.ReadName(end, nullptr, 0))
        return;
    cursor.Walk(end, [&](unsigned id, int dataStart, int chunkEnd) {
        if (id == kChunkTrimesh)
            ParseTrimesh(cursor, dataStart, chunkEnd);
    });
}

void cQV3DSObjectBuilder::ParseTrimesh(cChunkCursor& cursor, int start, int end)
{
    // One object's data, still numbered as in the file. JoinMesh takes it even when no child chunk
    // filled it.
    sMeshChunk mesh;
    cursor.Walk(end, [&](unsigned id, int dataStart, int chunkEnd) {
        if (id == kChunkVertices)
            ParseVertices(cursor, dataStart, chunkEnd, mesh);
        else if (id == kChunkTexCoords)
            ParseTexCoords(cursor, dataStart, chunkEnd, mesh);
        else if (id == kChunkFaces)
            ParseFaces(cursor, dataStart, chunkEnd, mesh);
    });
    JoinMesh(mesh);
}

void cQV3DSObjectBuilder::ParseVertices(cChunkCursor& cursor, int start, int end, sMeshChunk& mesh)
{
    const int count = cursor.ReadCount(end, kVertexBytes);
    std::vector<unsigned char> bytes;
    // Count is at most 65535, so count * 12 fits an int.
    if (count < 0 || !cursor.ReadBytes(bytes, count * kVertexBytes))
        return;
    std::vector<sPosition> positions(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const unsigned char* p = &bytes[static_cast<size_t>(i) * kVertexBytes];
        positions[i] = {ReadFloat(p), ReadFloat(p + 4), ReadFloat(p + 8)};
        // Returning before the insert refuses the whole list, and no part of it reaches the mesh.
        if (!std::isfinite(positions[i].x) || !std::isfinite(positions[i].y) || !std::isfinite(positions[i].z))
            return;
    }
    // Appended, so several vertex chunks in one trimesh join in file order.
    mesh.positions.insert(mesh.positions.end(), positions.begin(), positions.end());
}

void cQV3DSObjectBuilder::ParseTexCoords(cChunkCursor& cursor, int start, int end, sMeshChunk& mesh)
{
    const int count = cursor.ReadCount(end, kTexCoordBytes);
    std::vector<unsigned char> bytes;
    if (count < 0 || !cursor.ReadBytes(bytes, count * kTexCoordBytes))
        return;
    std::vector<sTexCoord> coords(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const unsigned char* p = &bytes[static_cast<size_t>(i) * kTexCoordBytes];
        coords[i] = {ReadFloat(p), ReadFloat(p + 4)};
        if (!std::isfinite(coords[i].u) || !std::isfinite(coords[i].v))
            return;
    }
    mesh.texCoords.insert(mesh.texCoords.end(), coords.begin(), coords.end());
}

// The face list, then its children: the face-material groups, whose face
// numbers count from this list's first face.
void cQV3DSObjectBuilder::ParseFaces(cChunkCursor& cursor, int start, int end, sMeshChunk& mesh)
{
    const int count = cursor.ReadCount(end, kFaceBytes);
    std::vector<unsigned char> bytes;
    if (count < 0 || !cursor.ReadBytes(bytes, count * kFaceBytes))
        return;
    // Offsets this list's group face numbers past faces from earlier face chunks of the same
    // object.
    const int firstFace = static_cast<int>(mesh.faces.size());
    for (int f = 0; f < count; ++f) {
        const unsigned char* p = &bytes[static_cast<size_t>(f) * kFaceBytes];
        // Indices are not checked here; JoinMesh drops faces that name a missing vertex. The -1
        // means no corner coordinates yet.
        mesh.faces.push_back({static_cast<int>(ReadU16LE(p)), static_cast<int>(ReadU16LE(p + 2)),
                              static_cast<int>(ReadU16LE(p + 4)), -1});
    }
    // The walk starts after the face records, where the group subchunks lie.
    cursor.Walk(end, [&](unsigned id, int dataStart, int chunkEnd) {
        if (id == kChunkFaceGroup)
            ParseFaceGroup(cursor, dataStart, chunkEnd, firstFace, count, mesh);
    });
}

void cQV3DSObjectBuilder::ParseFaceGroup(cChunkCursor& cursor, int start, int end, int firstFace, int faceCount,
                                         sMeshChunk& mesh)
{
    sFaceGroup group;
    // The name is kept to at most the chunk's size in characters.
    if (!cursor.ReadName(end, &group.materialName, static_cast<size_t>(end - start)))
        return;
    const int count = cursor.ReadCount(end, kFaceNumberBytes);
    std::vector<unsigned char> bytes;
    if (count < 0 || !cursor.ReadBytes(bytes, count * kFaceNumberBytes))
        return;
    for (int i = 0; i < count; ++i) {
        const int face = static_cast<int>(ReadU16LE(&bytes[static_cast<size_t>(i) * kFaceNumberBytes]));
        // With a list of 4 faces, the numbers 2 and 7 keep only firstFace + 2.
        if (face < faceCount)
            group.faceNumbers.push_back(firstFace + face);
    }
    mesh.faceGroups.push_back(std::move(group));
}

void cQV3DSObjectBuilder::JoinMesh(const sMeshChunk& mesh)
{
    const int vertexCount = static_cast<int>(mesh.positions.size());
    const size_t texCount = mesh.texCoords.size();
    // With 4 vertices, 2 faces and 6 coordinates, 6 > 4 and 6 >= 6, so the per-corner form is
    // used. With 3 faces, 6 >= 9 fails and only the per-vertex coordinates are used.
    const bool perCorner = texCount > mesh.positions.size() && texCount >= 3 * mesh.faces.size();
    const int firstVertex = static_cast<int>(m_parse.positions.size());
    const int firstCorner = static_cast<int>(m_parse.cornerTexCoords.size());

    m_parse.positions.insert(m_parse.positions.end(), mesh.positions.begin(), mesh.positions.end());
    for (int i = 0; i < vertexCount; ++i) {
        // Every vertex gets a coordinate, even in the per-corner form, so vertexTexCoords stays
        // one per position.
        const sTexCoord coord = static_cast<size_t>(i) < texCount ? mesh.texCoords[i] : sTexCoord{0, 0};
        m_parse.vertexTexCoords.push_back({Clamp01(coord.u), Clamp01(coord.v)});
    }
    if (perCorner) {
        for (const sTexCoord& coord : mesh.texCoords)
            m_parse.cornerTexCoords.push_back({Clamp01(coord.u), Clamp01(coord.v)});
    }

    // Where each of this object's faces lands in the joined list; -1: dropped.
    std::vector<int> joined(mesh.faces.size(), -1);
    for (size_t f = 0; f < mesh.faces.size(); ++f) {
        const sFace& face = mesh.faces[f];
        // The indices are u16 values and never negative, so only the upper bound needs checking.
        if (face.i0 >= vertexCount || face.i1 >= vertexCount || face.i2 >= vertexCount)
            continue;
        joined[f] = static_cast<int>(m_parse.faces.size());
        // The corner follows the face's file position f, not its joined position, matching the
        // order in which the coordinates were pushed; perCorner guarantees 3 * f + 2 lies within
        // them.
        const int corner = perCorner ? firstCorner + 3 * static_cast<int>(f) : -1;
        m_parse.faces.push_back({firstVertex + face.i0, firstVertex + face.i1, firstVertex + face.i2, corner});
    }
    for (const sFaceGroup& group : mesh.faceGroups) {
        sFaceGroup kept;
        kept.materialName = group.materialName;
        for (int face : group.faceNumbers) {
            // Group numbers were already limited to this object's faces, so joined[face] is in
            // range; it is -1 only for a dropped face.
            if (joined[face] >= 0)
                kept.faceNumbers.push_back(joined[face]);
        }
        // A group left with no faces is still kept, though it then changes nothing.
        m_parse.faceGroups.push_back(std::move(kept));
    }
}

void cQV3DSObjectBuilder::ConvertToMesh()
{
    cQVObject3d* target = GetTarget();
    std::vector<cQVVertex>& positions = target->GetVertices();
    positions.clear();
    for (size_t i = 0; i < m_parse.positions.size(); ++i) {
        const sPosition& p = m_parse.positions[i];
        const sTexCoord& coord = m_parse.vertexTexCoords[i];
        // The file's (x, y, z) becomes (x, z, -y), with w 1 and colour 0.
        positions.emplace_back(p.x, p.z, -p.y, 1.0f, coord.u, coord.v, 0);
    }
    // The joined corner coordinates replace whatever the target held.
    GetTargetTexCoords() = m_parse.cornerTexCoords;

    std::vector<cQVPolygon>& polygons = GetTargetPolygons();
    polygons.clear();
    polygons.resize(m_parse.faces.size());
    for (size_t f = 0; f < m_parse.faces.size(); ++f) {
        const sFace& face = m_parse.faces[f];
        polygons[f].vertexIndices = {face.i0, face.i1, face.i2};
        // Faces without corners keep the texCoordIndices they had after resize.
        if (face.firstCorner >= 0)
            polygons[f].texCoordIndices = {face.firstCorner, face.firstCorner + 1, face.firstCorner + 2};
    }
    target->BuildSmoothNormals();
    ApplyFaceGroups();
}

// A group whose material the library does not know, or any group when there
// is no library, leaves its faces with their default material.
void cQV3DSObjectBuilder::ApplyFaceGroups()
{
    if (!m_parse.library)
        return;
    std::vector<cQVVertex>& positions = GetTarget()->GetVertices();
    std::vector<cQVPolygon>& polygons = GetTargetPolygons();
    for (const sFaceGroup& group : m_parse.faceGroups) {
        const cQVMaterial* found = m_parse.library->FindMaterial(group.materialName.c_str());
        if (!found)
            continue;
        // The material is copied once per group and assigned to each of its faces.
        const cQVMaterial material = *found;
        for (int face : group.faceNumbers) {
            polygons[face].material = material;
            for (int k : polygons[face].vertexIndices)
                positions[k].colour = material.colors[cQVMaterial::kAmbient];
        }
    }
}
