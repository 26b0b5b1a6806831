#pragma once
// The open flag and the mode that every data stream keeps, and the checked
// read that every reader of untrusted files uses.
#include "platform/IQVDataStream.h"

class cQVDataStream : public cIQVDataStream
{
public:
    bool IsOpen() override { return m_open; }
    void SetOpen(bool open) override { m_open = open; }
    int GetMode() override { return m_mode; }
    void SetMode(int mode) override { m_mode = mode; }

private:
    bool m_open = false;
    int m_mode = kRead;
};

// True only when all the bytes arrived. A loose file fails a read across its
// end while an archive member succeeds short; this treats both alike.
inline bool ReadExactly(cIQVDataStream& stream, void* buffer, int bytes)
{
    int got = 0;
    const int result = stream.Read(buffer, bytes, &got);
    return result == 0 && got == bytes;
}
