#pragma once
// The open flag and the mode that every data stream keeps.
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
