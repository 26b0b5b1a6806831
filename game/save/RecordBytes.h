#pragma once
// The data of one record as little-endian int32 values and byte strings,
// built for writing and taken apart for reading without ever reading past
// the bytes that are there.
#include <cstddef>
#include <string>
#include <vector>

class cChunkFile;

typedef std::vector<unsigned char> tRecordBytes;

// Reads the chunk file's current record whole; false when the read failed.
bool ReadRecordBytes(cChunkFile& file, tRecordBytes& data);

class cRecordWriter
{
public:
    void PutInt(int value);
    void PutBytes(const std::string& text);

    const tRecordBytes& Bytes() const { return m_bytes; }

private:
    tRecordBytes m_bytes;
};

class cRecordReader
{
public:
    explicit cRecordReader(const tRecordBytes& data) : m_data(data) {}

    // Each answers false, taking nothing, when too few bytes are left.
    bool GetInt(int& value);
    bool GetBytes(int count, std::string& text);

    std::size_t BytesLeft() const { return m_data.size() - m_position; }

private:
    const tRecordBytes& m_data;
    std::size_t m_position = 0;
};
