/*
 * Wraps a Win32 file handle as a data stream. Open replaces any earlier handle. Read and Write
 * report the bytes they moved and fail on a short transfer. Seek, GetSize and GetPosition work
 * through the file pointer. A null handle means closed.
 */
#include "platform/win32/QVMSDataFile.h"

cQVMSDataFile::~cQVMSDataFile()
{
    // Callers close before they destroy; a handle left open would keep the
    // unshared file locked until the process ends.
    Close();
}

int cQVMSDataFile::Open(const char* name, int mode)
{
    // Closing first means reopening an open stream does not leave the earlier handle behind.
    Close();
    const bool writing = mode == kWrite;
    // Share mode 0 keeps other openers out until Close. CREATE_ALWAYS empties an existing file,
    // and OPEN_EXISTING fails on a missing one.
    HANDLE file = CreateFileA(name, writing ? GENERIC_WRITE : GENERIC_READ, 0, nullptr,
                              writing ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 1;
    m_file = file;
    SetOpen(true);
    SetMode(mode);
    return 0;
}

int cQVMSDataFile::Close()
{
    if (m_file) {
        CloseHandle(m_file);
        m_file = nullptr;
    }
    SetOpen(false);
    return 0;
}

int cQVMSDataFile::Read(void* buffer, int bytes, int* got)
{
    DWORD done = 0;
    // A negative count fails before the cast to DWORD could turn it into a huge size, and got then
    // receives 0.
    const BOOL ok = m_file && bytes >= 0 && ReadFile(m_file, buffer, static_cast<DWORD>(bytes), &done, nullptr);
    if (got)
        *got = static_cast<int>(done);
    // Example: asking for 100 bytes with 40 left sets *got to 40 and returns 1.
    return ok && done == static_cast<DWORD>(bytes) ? 0 : 1;
}

int cQVMSDataFile::Write(const void* buffer, int bytes, int* put)
{
    DWORD done = 0;
    const BOOL ok = m_file && bytes >= 0 && WriteFile(m_file, buffer, static_cast<DWORD>(bytes), &done, nullptr);
    if (put)
        *put = static_cast<int>(done);
    return ok && done == static_cast<DWORD>(bytes) ? 0 : 1;
}

int cQVMSDataFile::Seek(int offset, int origin)
{
    DWORD method;
    switch (origin) {
    case kFromStart: method = FILE_BEGIN; break;
    case kFromEnd: method = FILE_END; break;
    case kFromCurrent: method = FILE_CURRENT; break;
    default: return 1;
    }
    if (!m_file)
        return 1;
    // SetFilePointer returns INVALID_SET_FILE_POINTER both on failure and for a valid position of
    // that value, so only a last error that is set marks a failure.
    SetLastError(NO_ERROR);
    const DWORD result = SetFilePointer(m_file, offset, nullptr, method);
    return result == INVALID_SET_FILE_POINTER && GetLastError() != NO_ERROR ? 1 : 0;
}

int cQVMSDataFile::GetSize()
{
    return m_file ? static_cast<int>(GetFileSize(m_file, nullptr)) : 0;
}

int cQVMSDataFile::GetPosition()
{
    // Moving 0 bytes from the current position returns the position without changing it.
    return m_file ? static_cast<int>(SetFilePointer(m_file, 0, nullptr, FILE_CURRENT)) : 0;
}
