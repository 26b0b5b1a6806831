#pragma once
// A 2-D image with a 256-entry palette and an optional transparent colour.
// Pixels are in the driver's display format (8-bit indices, 16-bit display
// pixels or 32-bit packed colours).
//
// Binary contract: the order of the virtual operations is the virtual-table
// layout the program and every driver share (tests/platform/ContractSlotTests.cpp);
// the Reserved slots have no caller and hold their places for the slots after them.
#include "platform/QVTypes.h"

class cIQVGraphicSurface
{
public:
    virtual ~cIQVGraphicSurface() {}
    virtual void SetDimensions(int width, int height, bool keyed) = 0;
    virtual int GetWidth() = 0;
    virtual int GetHeight() = 0;
    virtual int GetPitch() = 0;
    virtual int GetSize() = 0;
    virtual void* Lock() = 0;
    virtual void Unlock() = 0;
    virtual u32* GetPalette() = 0;
    virtual void Reserved(int) = 0;
    virtual void SetColorKey(u32 colour) = 0;
    virtual u32 GetColorKey() = 0;
    virtual bool HasColorKey() = 0;
    virtual void LoadImage(const char* name) = 0;
    // Draws the part of the image itself; false means the window must blit it.
    virtual bool Draw(int x, int y, int srcX, int srcY, int width, int height) = 0;
};

// Fills a surface from a file. Made as a local object, so no virtual destructor.
class cIQVGraphicSurfaceBuilder
{
public:
    virtual void Build(cIQVGraphicSurface* target) = 0;

protected:
    ~cIQVGraphicSurfaceBuilder() {}
};
