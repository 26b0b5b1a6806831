// The galaxy's GXDT record: for each quadrant in index order, visited (0 or
// 1), the object count N, then N groups of x, y, type, subtype, value.
#include "game/model/Galaxy.h"

#include "game/save/ChunkFile.h"
#include "game/save/RecordBytes.h"
#include "game/save/SaveFormat.h"

namespace {

constexpr int kIntsPerObject = 5;

bool IsSector(int value)
{
    return value >= 0 && value < 8;
}

bool InRange(int value, int low, int high)
{
    return value >= low && value <= high;
}

// Only objects that can stand in a quadrant, with a kind their type knows and
// a value the rules can work with: a cube's strength, a station's friendliness,
// a planet's disposition or gas stage.
bool IsValidObject(const sSectorObject& object)
{
    if (!IsSector(object.x) || !IsSector(object.y))
        return false;
    switch (object.type) {
    case Cube:
        return InRange(object.value, 1, 299);
    case Station:
        return InRange(object.value, 0, 1);
    case Planet:
        return object.subtype >= Inhabited && object.subtype <= Cyberworld && InRange(object.value, 0, 2);
    case Star:
        return object.subtype >= YellowSun && object.subtype <= BlackHole;
    default:
        return false;
    }
}

bool ReadObject(cRecordReader& reader, sSectorObject& object)
{
    return reader.GetInt(object.x) && reader.GetInt(object.y) && reader.GetInt(object.type) &&
           reader.GetInt(object.subtype) && reader.GetInt(object.value) && IsValidObject(object);
}

bool ReadQuadrant(cRecordReader& reader, cQuadrant& quadrant)
{
    int visited = 0;
    int count = 0;
    if (!reader.GetInt(visited) || !reader.GetInt(count))
        return false;
    quadrant.visited = visited != 0;
    if (count > 0 && static_cast<std::size_t>(count) > reader.BytesLeft() / (4 * kIntsPerObject))
        return false;
    for (int i = 0; i < count; ++i) {
        sSectorObject object;
        // One object a sector: the rules find objects by their sector.
        if (!ReadObject(reader, object) || quadrant.TypeAt(object.x, object.y) != NoObject)
            return false;
        quadrant.objects.push_back(object);
    }
    return true;
}

// The whole record is checked before any of it replaces the galaxy.
bool ReadGalaxy(const tRecordBytes& data, cQuadrant (&quadrants)[64])
{
    cRecordReader reader(data);
    for (cQuadrant& quadrant : quadrants) {
        if (!ReadQuadrant(reader, quadrant))
            return false;
    }
    return true;
}

} // namespace

bool cGalaxy::Write(cChunkFile& file) const
{
    cRecordWriter writer;
    for (const cQuadrant& quadrant : quadrants) {
        writer.PutInt(quadrant.visited ? 1 : 0);
        writer.PutInt(static_cast<int>(quadrant.objects.size()));
        for (const sSectorObject& object : quadrant.objects) {
            writer.PutInt(object.x);
            writer.PutInt(object.y);
            writer.PutInt(object.type);
            writer.PutInt(object.subtype);
            writer.PutInt(object.value);
        }
    }
    const tRecordBytes& data = writer.Bytes();
    return file.WriteChunk(kGalaxyTag, data.data(), static_cast<u32>(data.size()));
}

bool cGalaxy::Read(cChunkFile& file)
{
    bool read = false;
    while (file.CurrentChunkLength() != 0 && file.CurrentChunkId() == kGalaxyTag) {
        tRecordBytes data;
        cQuadrant loaded[64];
        if (!ReadRecordBytes(file, data) || !ReadGalaxy(data, loaded))
            return false;
        for (int i = 0; i < 64; ++i)
            quadrants[i] = std::move(loaded[i]);
        read = true;
    }
    return read;
}
