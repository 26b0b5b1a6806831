#include "game/model/HighScoreFile.h"

#include <cstring>

#include "game/save/DataStreamHandle.h"
#include "game/save/FileMove.h"
#include "game/save/RecordBytes.h"

namespace {

const char kFileName[] = "hiscore.dat";
const char kNewFileName[] = "hiscore.new";
const int kMaxName = 255;

// A read counts only when every byte arrives: an archive member answers a
// read past its end with fewer bytes and success.
bool ReadExactly(cIQVDataStream& stream, void* buffer, int bytes)
{
    int got = 0;
    return stream.Read(buffer, bytes, &got) == 0 && got == bytes;
}

bool ReadInt(cIQVDataStream& stream, int& value)
{
    unsigned char bytes[4];
    if (!ReadExactly(stream, bytes, 4))
        return false;
    value = GetLittleEndian32(bytes);
    return true;
}

bool ReadEntry(cIQVDataStream& stream, sHighScore& entry)
{
    int length = 0;
    if (!ReadInt(stream, length) || length < 0 || length > kMaxName)
        return false;
    char name[kMaxName + 1] = {};
    if (length > 0 && !ReadExactly(stream, name, length))
        return false;
    entry.name = name; // the text up to its first zero byte
    return ReadInt(stream, entry.score);
}

bool WriteAll(cIQVDataStream& stream, const void* data, int bytes)
{
    int put = 0;
    return bytes == 0 || (stream.Write(data, bytes, &put) == 0 && put == bytes);
}

bool WriteInt(cIQVDataStream& stream, int value)
{
    unsigned char bytes[4];
    PutLittleEndian32(bytes, value);
    return WriteAll(stream, bytes, 4);
}

bool WriteEntries(cIQVDataStream& stream, const tHighScoreTable& table)
{
    for (const sHighScore& entry : table) {
        const int length = entry.name.size() > kMaxName ? kMaxName : static_cast<int>(entry.name.size());
        if (!WriteInt(stream, length) || !WriteAll(stream, entry.name.data(), length) || !WriteInt(stream, entry.score))
            return false;
    }
    return true;
}

} // namespace

bool ReadHighScoreRecords(cIQVDataStream& stream, tHighScoreTable& table)
{
    tHighScoreTable read;
    for (int i = 0; i < kHighScoreCount; ++i) {
        sHighScore entry;
        if (!ReadEntry(stream, entry))
            return false;
        read.push_back(entry);
    }
    table.swap(read);
    return true;
}

tHighScoreTable LoadHighScores()
{
    tHighScoreTable table = DefaultHighScores();
    cDataStreamHandle stream;
    if (stream->Open(kFileName, cIQVDataStream::kRead) == 0)
        ReadHighScoreRecords(*stream, table);
    return table;
}

bool SaveHighScores(const tHighScoreTable& table)
{
    {
        cDataStreamHandle stream;
        if (stream->Open(kNewFileName, cIQVDataStream::kWrite) != 0)
            return false;
        const bool written = WriteEntries(*stream, table);
        // Closing flushes: its answer counts like every write's.
        if (stream->Close() != 0 || !written)
            return false;
    }
    return MoveFileOver(kNewFileName, kFileName);
}
