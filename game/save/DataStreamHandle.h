#pragma once
// A data stream made through the driver's factory for one reader or writer,
// closed and released through the factory on every way out.
#include "framework/app/QVGlobals.h"
#include "platform/IQVDataStream.h"
#include "platform/IQVPlatformFactory.h"

class cDataStreamHandle
{
public:
    cDataStreamHandle() : m_stream(gPlatformFactory->CreateDataStream()) {}
    ~cDataStreamHandle()
    {
        if (m_stream->IsOpen())
            m_stream->Close();
        gPlatformFactory->DestroyDataStream(m_stream);
    }
    cDataStreamHandle(const cDataStreamHandle&) = delete;
    cDataStreamHandle& operator=(const cDataStreamHandle&) = delete;

    cIQVDataStream& operator*() const { return *m_stream; }
    cIQVDataStream* operator->() const { return m_stream; }

private:
    cIQVDataStream* m_stream;
};
