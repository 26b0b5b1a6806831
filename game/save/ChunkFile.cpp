#include "game/save/ChunkFile.h"

#include "framework/app/QVGlobals.h"
#include "platform/IQVDataStream.h"
#include "platform/IQVPlatformFactory.h"
#include "platform/QVLittleEndian.h"
#include "platform/QVStreamBytes.h"

cChunkFile* cChunkFile::Create()
{
    return new cChunkFile(gPlatformFactory->CreateDataStream());
}

void cChunkFile::Destroy()
{
    if (m_stream->IsOpen())
        m_stream->Close();
    gPlatformFactory->DestroyDataStream(m_stream);
    delete this;
}

bool cChunkFile::OpenRead(const char* name)
{
    m_tag = 0;
    m_length = 0;
    if (m_stream->Open(name, cIQVDataStream::kRead) != 0)
        return false;
    ReadChunkHeader();
    return true;
}

bool cChunkFile::OpenWrite(const char* name)
{
    m_tag = 0;
    m_length = 0;
    return m_stream->Open(name, cIQVDataStream::kWrite) == 0;
}

bool cChunkFile::Close()
{
    return m_stream->Close() == 0;
}

bool cChunkFile::IsReading()
{
    return m_stream->IsOpen() && m_stream->GetMode() == cIQVDataStream::kRead;
}

u32 cChunkFile::CurrentChunkLength()
{
    return IsReading() ? m_length : 0;
}

bool cChunkFile::ReadChunkData(void* buffer)
{
    if (!IsReading())
        return false;
    const bool read = m_length == 0 || ReadExactly(*m_stream, buffer, static_cast<int>(m_length));
    ReadChunkHeader();
    return read;
}

bool cChunkFile::SkipChunk()
{
    if (!IsReading())
        return false;
    const bool moved = m_stream->Seek(static_cast<int>(m_length), cIQVDataStream::kFromCurrent) == 0;
    ReadChunkHeader();
    return moved;
}

// A header counts only when all eight bytes arrive (an archive member's short
// read at its end is the end of the file, not a header), and a record whose
// data would run past the end of the stream ends the file. So every current
// length fits in the bytes that are left: readers may size buffers by it and
// skipping always moves forwards.
void cChunkFile::ReadChunkHeader()
{
    const bool atEnd = m_stream->GetPosition() >= m_stream->GetSize();
    unsigned char header[8];
    if (!ReadExactly(*m_stream, header, 8)) {
        EndOfFile(atEnd);
        return;
    }
    const u32 length = ReadU32LE(header);
    const long long left = static_cast<long long>(m_stream->GetSize()) - m_stream->GetPosition();
    if (static_cast<long long>(length) > left) {
        EndOfFile(false);
        return;
    }
    m_cleanEnd = false;
    m_length = length;
    m_tag = ReadU32LE(header + 4);
}

void cChunkFile::EndOfFile(bool clean)
{
    m_cleanEnd = clean;
    m_stream->Close();
    m_length = 0;
    m_tag = 0;
}

bool cChunkFile::WriteChunk(u32 tag, const void* data, u32 length)
{
    if (length == 0)
        return false;
    unsigned char header[8];
    WriteU32LE(header, length);
    WriteU32LE(header + 4, tag);
    return WriteAll(header, 4) && WriteAll(header + 4, 4) && WriteAll(data, length);
}

bool cChunkFile::WriteAll(const void* data, u32 length)
{
    // The stream counts bytes in an int.
    if (length > 0x7FFFFFFFu)
        return false;
    return ::WriteAll(*m_stream, data, static_cast<int>(length));
}
