#pragma once
// A byte stream over a loose file or an archive member. Results: 0 success,
// 1 failure. A read from an archive member that reaches the end succeeds with
// fewer bytes; a read from a loose file that reaches the end fails.
//
// Binary contract: the order of the virtual operations is the virtual-table
// layout the program and every driver share (tests/platform/ContractSlotTests.cpp).

class cIQVDataStream
{
public:
    enum eMode { kRead = 0, kWrite = 1 };
    enum eOrigin { kFromStart = 0, kFromEnd = 1, kFromCurrent = 2 };

    // Deletes the object; it does not close the stream (callers close first).
    virtual ~cIQVDataStream() {}
    virtual int Read(void* buffer, int bytes, int* got) = 0;
    virtual int Write(const void* buffer, int bytes, int* put) = 0;
    virtual int Open(const char* name, int mode) = 0;
    virtual int Close() = 0;
    virtual int Seek(int offset, int origin) = 0;
    virtual int GetSize() = 0;
    virtual int GetPosition() = 0;
    virtual bool IsOpen() = 0;
    virtual void SetOpen(bool open) = 0;
    virtual int GetMode() = 0;
    virtual void SetMode(int mode) = 0;
};
