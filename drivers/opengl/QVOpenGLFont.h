#pragma once
// glowplex's font makes nothing: text is always drawn with the window's
// display lists of the system font.
#include "platform/win32/QVFont.h"

class cQVOpenGLFont final : public cQVFont
{
public:
    void Create(const char*, int, int) override {}
};
