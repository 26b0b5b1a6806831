#pragma once
// A data stream made through the driver's factory for one reader, closed and
// destroyed through the factory when the reader is done, also when it throws.
#include "platform/IQVDataStream.h"
#include "platform/IQVPlatformFactory.h"
#include "platform/core/QVDriverState.h"

class cQVFactoryStream
{
public:
    cQVFactoryStream() : m_stream(gDriverFactory->CreateDataStream()) {}
    ~cQVFactoryStream() { Release(); }
    cQVFactoryStream(const cQVFactoryStream&) = delete;
    cQVFactoryStream& operator=(const cQVFactoryStream&) = delete;

    // Opens the name for reading; false when no stream could be made or opened.
    bool OpenForReading(const char* name)
    {
        if (!m_stream)
            return false;
        m_stream->Open(name, cIQVDataStream::kRead);
        return m_stream->IsOpen();
    }

    cIQVDataStream& Get() { return *m_stream; }

    void Release()
    {
        if (!m_stream)
            return;
        if (m_stream->IsOpen())
            m_stream->Close();
        gDriverFactory->DestroyDataStream(m_stream);
        m_stream = nullptr;
    }

private:
    cIQVDataStream* m_stream;
};
