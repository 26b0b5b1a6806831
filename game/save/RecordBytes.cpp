/*
 * Packs a record's data into bytes and back. The writer appends little-endian ints and raw string
 * bytes to its own vector. The reader moves a position through a vector it only refers to, so that
 * vector must outlive it.
 */
#include "game/save/RecordBytes.h"

#include "game/save/ChunkFile.h"
#include "platform/QVLittleEndian.h"

bool ReadRecordBytes(cChunkFile& file, tRecordBytes& data)
{
    // The chunk file guarantees the length fits in what is left of the file.
    data.assign(file.CurrentChunkLength(), 0);
    return file.ReadChunkData(data.data());
}

void cRecordWriter::PutInt(int value)
{
    unsigned char bytes[4];
    // The cast keeps the bits, so -1 is written as four 0xFF bytes.
    WriteU32LE(bytes, static_cast<std::uint32_t>(value));
    m_bytes.insert(m_bytes.end(), bytes, bytes + 4);
}

void cRecordWriter::PutBytes(const std::string& text)
{
    m_bytes.insert(m_bytes.end(), text.begin(), text.end());
}

bool cRecordReader::GetInt(int& value)
{
    if (BytesLeft() < 4)
        return false;
    value = ReadS32LE(m_data.data() + m_position);
    m_position += 4;
    return true;
}

bool cRecordReader::GetBytes(int count, std::string& text)
{
    if (count < 0 || static_cast<std::size_t>(count) > BytesLeft())
        return false;
    const char* start = reinterpret_cast<const char*>(m_data.data() + m_position);
    text.assign(start, static_cast<std::size_t>(count));
    m_position += static_cast<std::size_t>(count);
    return true;
}
