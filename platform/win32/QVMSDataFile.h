#pragma once
// A data stream over a Win32 file. A read or write that moves fewer bytes
// than asked, as at the end of the file, is a failure.
#include "platform/core/QVDataStream.h"
#include "platform/win32/QVWindows.h"

class cQVMSDataFile : public cQVDataStream
{
public:
    cQVMSDataFile() = default;
    ~cQVMSDataFile() override;
    cQVMSDataFile(const cQVMSDataFile&) = delete;
    cQVMSDataFile& operator=(const cQVMSDataFile&) = delete;

    int Read(void* buffer, int bytes, int* got) override;
    int Write(const void* buffer, int bytes, int* put) override;
    // Mode 1 creates or empties the file for writing; any other mode opens
    // an existing file for reading. No other opener may share it meanwhile.
    int Open(const char* name, int mode) override;
    int Close() override;
    int Seek(int offset, int origin) override;
    int GetSize() override;
    int GetPosition() override;

private:
    HANDLE m_file = nullptr;
};
