/*
 * Serves a stream from one of two sources. A loose file made by the archive file creator is tried
 * first, in any mode, and every call is forwarded to it. Failing that, in read mode only, the
 * archive member of that name is used, read from memory with its own position. m_member points
 * into the driver-wide directory, so it is valid only while the archive stays loaded.
 */
#include "platform/core/QVBlobFile.h"

#include <algorithm>
#include <cstring>

#include "platform/core/QVDriverState.h"

cQVBlobFile::~cQVBlobFile()
{
    // The loose file belongs to this stream alone; its own destructor lets go
    // of the file.
    delete m_looseFile;
}

int cQVBlobFile::Open(const char* name, int mode)
{
    if (IsOpen())
        Close();
    SetMode(mode);
    m_member = nullptr;
    // Opening a loose file leaves m_position untouched; the loose file keeps its own position.
    if (OpenLooseFile(name, mode)) {
        SetOpen(true);
        return 0;
    }
    // Write or other modes never fall back to the archive, so without a loose file Open returns 1.
    if (mode == kRead)
        m_member = FindArchiveMember(name);
    m_position = 0;
    SetOpen(m_member != nullptr);
    return m_member ? 0 : 1;
}

bool cQVBlobFile::OpenLooseFile(const char* name, int mode)
{
    if (!gArchiveFileCreator)
        return false;
    m_looseFile = gArchiveFileCreator->Create();
    if (m_looseFile && m_looseFile->Open(name, mode) == 0 && m_looseFile->IsOpen())
        return true;
    delete m_looseFile;
    m_looseFile = nullptr;
    return false;
}

int cQVBlobFile::Close()
{
    if (m_looseFile) {
        m_looseFile->Close();
        delete m_looseFile;
        m_looseFile = nullptr;
    }
    m_member = nullptr;
    SetOpen(false);
    return 0;
}

int cQVBlobFile::Read(void* buffer, int bytes, int* got)
{
    if (m_looseFile)
        return m_looseFile->Read(buffer, bytes, got);
    if (got)
        *got = 0;
    if (!IsOpen() || !m_member || bytes <= 0 || GetMode() == kWrite)
        return 1;
    // Member of 10 bytes, position 8, read of 5: count 2, got 2, result 0; the next read gives
    // count 0 and still returns 0.
    const int count = std::min(bytes, MemberSize() - m_position);
    if (count > 0)
        std::memcpy(buffer, m_member->bytes.data() + m_position, static_cast<size_t>(count));
    m_position += count;
    if (got)
        *got = count;
    return 0;
}

int cQVBlobFile::Write(const void* buffer, int bytes, int* put)
{
    if (m_looseFile)
        return m_looseFile->Write(buffer, bytes, put);
    if (put)
        *put = 0;
    return 1;
}

// From the end, the offset counts backwards: Seek (3, from end) on a member
// of 10 bytes lands on 7. The position never leaves the member.
int cQVBlobFile::Seek(int offset, int origin)
{
    if (m_looseFile)
        return m_looseFile->Seek(offset, origin);
    if (!IsOpen() || !m_member || GetMode() == kWrite)
        return 1;
    long long position = m_position;
    // Any other origin leaves the position as it was and still returns 0.
    if (origin == kFromStart)
        position = offset;
    else if (origin == kFromEnd)
        position = static_cast<long long>(MemberSize()) - offset;
    else if (origin == kFromCurrent)
        position += offset;
    // Clamped to the member: from start -5 gives 0, and from end 15 on 10 bytes gives 0 too.
    m_position = static_cast<int>(std::min<long long>(std::max(position, 0LL), MemberSize()));
    return 0;
}

int cQVBlobFile::GetSize()
{
    if (m_looseFile)
        return m_looseFile->GetSize();
    if (!IsOpen() || !m_member || GetMode() != kRead)
        return 0;
    return MemberSize();
}

int cQVBlobFile::GetPosition()
{
    if (m_looseFile)
        return m_looseFile->GetPosition();
    if (!IsOpen() || !m_member || GetMode() != kRead)
        return 0;
    return m_position;
}

int cQVBlobFile::MemberSize() const
{
    return static_cast<int>(m_member->bytes.size());
}
