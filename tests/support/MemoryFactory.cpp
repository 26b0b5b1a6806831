/*
 * Every stream shares m_files. Destroying null changes no count, and destroying an open stream
 * also counts it in m_destroyedOpen.
 */
#include "tests/support/MemoryFactory.h"

cIQVDataStream* cMemoryFactory::CreateDataStream()
{
    ++m_streamsMade;
    ++m_liveStreams;
    return new cMemoryStream(m_files);
}

void cMemoryFactory::DestroyDataStream(cIQVDataStream* stream)
{
    if (!stream)
        return;
    --m_liveStreams;
    if (stream->IsOpen())
        ++m_destroyedOpen;
    delete stream;
}
