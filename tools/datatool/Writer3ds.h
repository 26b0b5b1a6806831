#pragma once
// 3DS model files as the game reads them: the main, editor, object, mesh,
// vertex, texture-coordinate, face and face-material chunks, together with
// the chunks a modelling program writes beside them and the reader must
// skip (versions, scale, material definitions, local axes, smoothing groups
// and an empty keyframer). Coordinates are in the file's axes, z up.
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "Asset.h"

struct s3dsFaceGroup
{
    std::string material;
    std::vector<unsigned> faces; // numbers into the object's face list
};

struct s3dsObject
{
    std::string name;
    std::vector<std::array<float, 3>> vertices;
    std::vector<std::array<float, 2>> texCoords; // none, one per vertex, or three per face
    std::vector<std::array<unsigned, 3>> faces;  // vertex indices, counter-clockwise seen from outside
    std::vector<s3dsFaceGroup> faceGroups;
};

struct s3dsModel
{
    std::vector<std::string> materials; // written as material definitions
    std::vector<s3dsObject> objects;
};

// Throws std::length_error when a list or an index does not fit in 16 bits.
tFileBytes Encode3ds(const s3dsModel& model);

// For hand-made chunk trees: opens a chunk (id and a length to be filled)
// and returns where it starts; closing it writes the length of everything
// appended since.
std::size_t Begin3dsChunk(tFileBytes& out, unsigned id);
void End3dsChunk(tFileBytes& out, std::size_t start);
