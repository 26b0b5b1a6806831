#pragma once
// Whole reads and writes on a data stream: every reader of a file checks that
// all the bytes it asked for arrived, and every writer that all were put.
#include "platform/IQVDataStream.h"

// True only when all the bytes arrived. A loose file fails a read across its
// end while an archive member succeeds short; this treats both alike.
inline bool ReadExactly(cIQVDataStream& stream, void* buffer, int bytes)
{
    int got = 0;
    return stream.Read(buffer, bytes, &got) == 0 && got == bytes;
}

// True only when all the bytes were put; writing none succeeds without a call.
inline bool WriteAll(cIQVDataStream& stream, const void* data, int bytes)
{
    int put = 0;
    return bytes == 0 || (stream.Write(data, bytes, &put) == 0 && put == bytes);
}
