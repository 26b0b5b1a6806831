#pragma once
// Fills a mesh from a model file in the 3DS chunk format, read through a data
// stream: vertex positions, texture coordinates, triangles and the names of
// the materials that groups of faces use. The file's z axis becomes y and
// its y axis -z; face materials come from the game's material library, so of
// the file's own materials only the names are read, and dropped. Everything
// else in the file (lights, cameras, animation) is skipped.
//
// Several objects in one file are joined into the one mesh: each object's
// faces and face groups number the vertices and faces of their own object,
// and are renumbered to where those land in the mesh. Texture coordinates
// belong to their object too: a vertex takes its object's coordinate of the
// same index (0, 0 when the object gives fewer), and an object that gives at
// least three per face and more than it has vertices is read in the
// per-corner form (three per face, in face order).
//
// A damaged file never takes the reader outside the file or its buffers:
// a chunk shorter than its header or longer than its parent ends its level,
// counts are clamped to what their chunk holds, a short read ends the chunk,
// faces and face numbers outside their lists are dropped, and a vertex or
// texture-coordinate list with a non-finite value is refused whole.
#include <string>
#include <vector>

#include "framework/3d/QVObject3dBuilder.h"

class cQVMaterialLibrary;

class cQV3DSObjectBuilder : public cQVObject3dBuilder
{
public:
    explicit cQV3DSObjectBuilder(cQVObject3d* target);
    ~cQV3DSObjectBuilder() override;

    // Reads from the stream's current position and converts; true in every
    // case. The stream is neither opened nor closed.
    bool Build(cIQVDataStream* stream) override;
    // Kept for the faces' materials and stored in the target mesh.
    void SetMaterialLibrary(cQVMaterialLibrary* library) override;

private:
    class cChunkCursor;

    struct sPosition
    {
        float x, y, z;
    };

    struct sFace
    {
        int i0, i1, i2;
        int firstCorner; // the face's first per-corner coordinate, or -1
    };

    struct sFaceGroup
    {
        std::string materialName;
        std::vector<int> faceNumbers;
    };

    // One object's triangle mesh, numbered as in the file.
    struct sMeshChunk
    {
        std::vector<sPosition> positions;
        std::vector<sTexCoord> texCoords;
        std::vector<sFace> faces;
        std::vector<sFaceGroup> faceGroups;
    };

    // Every object read so far, joined.
    struct sParseData
    {
        std::vector<sPosition> positions;
        std::vector<sTexCoord> vertexTexCoords; // one per position
        std::vector<sTexCoord> cornerTexCoords; // the per-corner form
        std::vector<sFace> faces;
        std::vector<sFaceGroup> faceGroups;
        cQVMaterialLibrary* library = nullptr; // not owned
    };

    void ParseMain(cChunkCursor& cursor, int start);
    void ParseEditor(cChunkCursor& cursor, int start, int end);
    void ParseObject(cChunkCursor& cursor, int start, int end);
    void ParseMaterial(cChunkCursor& cursor, int start, int end);
    void ParseTrimesh(cChunkCursor& cursor, int start, int end);
    void ParseVertices(cChunkCursor& cursor, int start, int end, sMeshChunk& mesh);
    void ParseTexCoords(cChunkCursor& cursor, int start, int end, sMeshChunk& mesh);
    void ParseFaces(cChunkCursor& cursor, int start, int end, sMeshChunk& mesh);
    void ParseFaceGroup(cChunkCursor& cursor, int start, int end, int firstFace, int faceCount, sMeshChunk& mesh);
    void JoinMesh(const sMeshChunk& mesh);
    void ConvertToMesh();
    void ApplyFaceGroups();

    sParseData m_parse;
};
