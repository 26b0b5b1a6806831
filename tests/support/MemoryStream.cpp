/*
 * A stream is a pointer to one file in the store's map plus a 64-bit position, and each call
 * returns 0 on success and 1 on failure. Open closes first, so a stream can be reopened by name.
 * The store's behaviour is read on every call, so changing it while a stream is open changes how
 * that stream acts.
 */
#include "tests/support/MemoryStream.h"

#include <algorithm>
#include <cstring>

int cMemoryStream::Open(const char* name, int mode)
{
    Close();
    m_mode = mode;
    m_position = 0;
    if (mode == kWrite) {
        if (IsMember())
            return 1;
        // operator[] creates a missing file, and clear empties an existing one; map nodes are
        // stable, so the pointer stays valid as other files are added.
        m_file = &m_store.files[name];
        m_file->clear();
    } else {
        auto found = m_store.files.find(name);
        if (found == m_store.files.end())
            return 1;
        m_file = &found->second;
    }
    m_open = true;
    return 0;
}

int cMemoryStream::Close()
{
    m_file = nullptr;
    m_open = false;
    return 0;
}

int cMemoryStream::Read(void* buffer, int bytes, int* got)
{
    if (got)
        *got = 0;
    // A zero-byte read fails on an archive member but succeeds on a loose file.
    if (!m_open || m_mode == kWrite || bytes < 0 || (IsMember() && bytes == 0))
        return 1;
    const long long size = static_cast<long long>(m_file->size());
    // Clamps to the bytes left, and to 0 after a seek past the end: a 10-byte file at position 8
    // asked for 5 copies 2.
    const long long count = std::max(0LL, std::min<long long>(bytes, size - m_position));
    if (count > 0)
        std::memcpy(buffer, m_file->data() + m_position, static_cast<size_t>(count));
    m_position += count;
    if (got)
        *got = static_cast<int>(count);
    // A loose file returns 1 for that short read of 2 of 5, with *got still 2; a member returns 0.
    return IsMember() || count == bytes ? 0 : 1;
}

int cMemoryStream::Write(const void* buffer, int bytes, int* put)
{
    if (put)
        *put = 0;
    if (!m_open || m_mode != kWrite || bytes < 0)
        return 1;
    const size_t end = static_cast<size_t>(m_position) + static_cast<size_t>(bytes);
    // A write after a seek past the end grows the file, and resize zero-fills the gap.
    if (m_file->size() < end)
        m_file->resize(end);
    if (bytes > 0)
        std::memcpy(m_file->data() + m_position, buffer, static_cast<size_t>(bytes));
    m_position += bytes;
    if (put)
        *put = bytes;
    return 0;
}

int cMemoryStream::Seek(int offset, int origin)
{
    if (!m_open)
        return 1;
    return IsMember() ? SeekMember(offset, origin) : SeekLoose(offset, origin);
}

// An archive member counts an offset from the end backwards and clamps the
// position to the member.
int cMemoryStream::SeekMember(int offset, int origin)
{
    if (m_mode == kWrite)
        return 1;
    const long long size = static_cast<long long>(m_file->size());
    if (origin == kFromStart)
        m_position = offset;
    else if (origin == kFromEnd)
        m_position = size - offset;
    else if (origin == kFromCurrent)
        m_position += offset;
    // A 10-byte member seeked 3 from the end lands at 7 and 15 from the end at 0; an unknown
    // origin only clamps the current position.
    m_position = std::min(std::max(m_position, 0LL), size);
    return 0;
}

// A loose file moves its pointer like SetFilePointer: past the end is
// allowed, before the start is not.
int cMemoryStream::SeekLoose(int offset, int origin)
{
    long long base = 0;
    if (origin == kFromEnd)
        base = static_cast<long long>(m_file->size());
    else if (origin == kFromCurrent)
        base = m_position;
    else if (origin != kFromStart)
        return 1;
    // A failed seek leaves the position where it was.
    if (base + offset < 0)
        return 1;
    m_position = base + offset;
    return 0;
}

int cMemoryStream::GetSize()
{
    // SetMode can change the mode after Open, so a member switched off kRead reports 0 here.
    if (!m_open || (IsMember() && m_mode != kRead))
        return 0;
    return static_cast<int>(m_file->size());
}

int cMemoryStream::GetPosition()
{
    if (!m_open || (IsMember() && m_mode != kRead))
        return 0;
    return static_cast<int>(m_position);
}
