#pragma once
// The saved-game file: a flat sequence of tagged records (a 32-bit length, a
// 32-bit tag, the data), read front to back with one record of look-ahead so
// that readers dispatch on the current tag.
#include "platform/QVTypes.h"

class cIQVDataStream;

// A four-letter record name as a tag, the first letter in the high byte.
constexpr u32 ChunkTag(const char (&name)[5])
{
    return (u32(static_cast<unsigned char>(name[0])) << 24) |
           (u32(static_cast<unsigned char>(name[1])) << 16) |
           (u32(static_cast<unsigned char>(name[2])) << 8) | u32(static_cast<unsigned char>(name[3]));
}

class cChunkFile
{
public:
    // A chunk file with a new, closed stream from the driver's factory.
    static cChunkFile* Create();
    // Closes the stream if it is still open, releases it through the factory
    // and frees the chunk file.
    void Destroy();

    bool OpenRead(const char* name);
    bool OpenWrite(const char* name);
    bool Close();

    // 0 when there is no current record: readers loop while it is not 0.
    u32 CurrentChunkLength();
    u32 CurrentChunkId() const { return m_tag; }
    // Reads the current record's data into a buffer of at least
    // CurrentChunkLength bytes and makes the next record current.
    bool ReadChunkData(void* buffer);
    bool SkipChunk();
    // True once reading has stopped exactly at the end of the file, after a
    // whole record; false while a record is current, and after a torn header,
    // a record that runs past the end or a record of length 0.
    bool EndedCleanly() const { return m_cleanEnd; }
    // Writes nothing and answers false when length is 0.
    bool WriteChunk(u32 tag, const void* data, u32 length);

private:
    explicit cChunkFile(cIQVDataStream* stream) : m_stream(stream) {}
    ~cChunkFile() = default;

    bool IsReading();
    void ReadChunkHeader();
    void EndOfFile(bool clean);
    bool WriteAll(const void* data, u32 length);

    cIQVDataStream* m_stream;
    u32 m_tag = 0;
    u32 m_length = 0;
    bool m_cleanEnd = false;
};

// Holds a chunk file for one save or load and destroys it on every way out.
class cChunkFileHandle
{
public:
    cChunkFileHandle() : m_file(cChunkFile::Create()) {}
    ~cChunkFileHandle() { m_file->Destroy(); }
    cChunkFileHandle(const cChunkFileHandle&) = delete;
    cChunkFileHandle& operator=(const cChunkFileHandle&) = delete;

    cChunkFile* operator->() const { return m_file; }
    cChunkFile& operator*() const { return *m_file; }

private:
    cChunkFile* m_file;
};
