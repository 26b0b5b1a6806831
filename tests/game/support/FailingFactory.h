#pragma once
// A memory factory whose streams stop writing after a number of bytes, as a
// full disk does: the write that crosses the limit fails having put nothing.
#include "tests/support/MemoryFactory.h"

class cFailingWriteFactory : public cMemoryFactory
{
public:
    cIQVDataStream* CreateDataStream() override;

    // Bytes a stream may write before its writes fail; negative for no limit.
    int m_writeLimit = -1;
};
