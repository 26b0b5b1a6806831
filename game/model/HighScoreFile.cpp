/*
 * Reads and writes the high-score table as ten records, each a name length, the name's bytes and a
 * score. Loading starts from the defaults and replaces them only when all ten records are read.
 * Saving writes a separate new file and counts its close like any write. Only then does it move
 * that file over the table's file, and on any failure it discards the new file.
 */
#include "game/model/HighScoreFile.h"

#include <cstring>

#include "game/save/DataStreamHandle.h"
#include "game/save/FileMove.h"
#include "platform/QVLittleEndian.h"
#include "platform/QVStreamBytes.h"

namespace {

const char kFileName[] = "hiscore.dat";
const char kNewFileName[] = "hiscore.new";
const int kMaxName = 255;

bool ReadInt(cIQVDataStream& stream, int& value)
{
    unsigned char bytes[4];
    if (!ReadExactly(stream, bytes, 4))
        return false;
    value = ReadS32LE(bytes);
    return true;
}

bool ReadEntry(cIQVDataStream& stream, sHighScore& entry)
{
    int length = 0;
    // A negative length, or one above 255, marks the record as damaged, so the name buffer below
    // can never overflow.
    if (!ReadInt(stream, length) || length < 0 || length > kMaxName)
        return false;
    // The buffer is one byte longer than the longest name and zeroed, so the copy below always
    // finds a terminating zero.
    char name[kMaxName + 1] = {};
    if (length > 0 && !ReadExactly(stream, name, length))
        return false;
    entry.name = name; // the text up to its first zero byte
    return ReadInt(stream, entry.score);
}

bool WriteInt(cIQVDataStream& stream, int value)
{
    unsigned char bytes[4];
    WriteU32LE(bytes, static_cast<std::uint32_t>(value));
    return WriteAll(stream, bytes, 4);
}

bool WriteEntries(cIQVDataStream& stream, const tHighScoreTable& table)
{
    for (const sHighScore& entry : table) {
        // Longer names are cut to 255 bytes, the most that ReadEntry accepts.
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
    // The caller's table changes only after all ten records have been read.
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
    bool written = false;
    {
        cDataStreamHandle stream;
        if (stream->Open(kNewFileName, cIQVDataStream::kWrite) != 0)
            return false;
        written = WriteEntries(*stream, table);
        // Closing flushes: its answer counts like every write's.
        written = stream->Close() == 0 && written;
    }
    if (written && MoveFileOver(kNewFileName, kFileName))
        return true;
    DiscardFile(kNewFileName);
    return false;
}
