#pragma once
// What every driver's font shares: a width and a height that no driver
// changes, so both read 0. Each driver makes its own face in Create.
#include "platform/IQVFont.h"

class cQVFont : public cIQVFont
{
public:
    int GetWidth() override { return m_width; }
    int GetHeight() override { return m_height; }

protected:
    int m_width = 0;
    int m_height = 0;
};
