/*
 * Streams here count down a byte allowance: with a limit of 10, writes of 4, 4 and 4 bytes leave
 * 6, then 2, then the third write fails putting nothing.
 */
#include "tests/game/support/FailingFactory.h"

namespace {

class cFailingWriteStream : public cMemoryStream
{
public:
    cFailingWriteStream(sMemoryFiles& store, int limit) : cMemoryStream(store), m_left(limit) {}

    int Write(const void* buffer, int bytes, int* put) override
    {
        // A write that crosses the allowance also zeroes it, so every later write of one or more
        // bytes fails too.
        if (m_left >= 0 && bytes > m_left) {
            if (put)
                *put = 0;
            m_left = 0;
            return 1;
        }
        if (m_left >= 0)
            m_left -= bytes;
        return cMemoryStream::Write(buffer, bytes, put);
    }

private:
    int m_left;
};

} // namespace

cIQVDataStream* cFailingWriteFactory::CreateDataStream()
{
    ++m_liveStreams;
    return new cFailingWriteStream(m_files, m_writeLimit);
}
