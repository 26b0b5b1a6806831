#pragma once
// Binary contract: the order of the virtual operations is the virtual-table
// layout the program and every driver share (tests/platform/ContractSlotTests.cpp).

// A font a window can be told to draw text with.
class cIQVFont
{
public:
    virtual ~cIQVFont() {}
    virtual int GetWidth() = 0;
    virtual int GetHeight() = 0;
    virtual void Create(const char* face, int width, int height) = 0;
};
