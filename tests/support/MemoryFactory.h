#pragma once
// A factory whose data streams work over a store of files in memory: enough
// for a reader that opens its file through a factory.
#include "platform/QVFactoryT.h"
#include "tests/support/MemoryStream.h"
#include "tests/support/NullPlatform.h"

// A creator of streams over one store, to stand in for the driver's archive
// file creator.
class cMemoryStreamCreator : public cIQVAbstractFactoryT<cIQVDataStream>
{
public:
    explicit cMemoryStreamCreator(sMemoryFiles& files) : m_files(files) {}
    cIQVDataStream* Create() override { return new cMemoryStream(m_files); }

private:
    sMemoryFiles& m_files;
};

class cMemoryFactory : public cNullFactory
{
public:
    cIQVDataStream* CreateDataStream() override;
    void DestroyDataStream(cIQVDataStream* stream) override;

    sMemoryFiles m_files;
    // Streams made so far: how often a reader went to its file.
    int m_streamsMade = 0;
    // Streams made and not yet destroyed: a reader must leave none behind.
    int m_liveStreams = 0;
    // Streams destroyed while still open: a reader must close what it opens.
    int m_destroyedOpen = 0;
};
