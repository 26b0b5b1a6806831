#pragma once
// With the option "use_blit" every surface the program makes is one of
// these, and every OpenGL texture keeps its texels in one: RGBA bytes (the
// packed colours of this driver) with the rows stored bottom-up, as OpenGL
// wants them. Lock gives the image's top row, which is the last row in
// memory, and the pitch is negative, so that a writer that adds the pitch per
// row writes the image top-down.
#include <vector>

#include "platform/core/QVGraphicSurface.h"

class cQVOpenGLBuffer final : public cQVGraphicSurface
{
public:
    void SetDimensions(int width, int height, bool keyed) override;
    int GetSize() override { return m_width * m_height * 4; }
    void* Lock() override { return m_firstRow; }
    // Turns the colour key into alpha when the buffer has one.
    void Unlock() override;
    // The window draws the buffer.
    bool Draw(int, int, int, int, int, int) override { return false; }
    // Does nothing and has no caller: it holds the entry after the surface's
    // in the buffer's fixed virtual-table layout
    // (tests/drivers/opengl/GLSurfaceTests.cpp).
    virtual void Reserved2(int, int, int) {}

    // The start of memory: the image's bottom row.
    unsigned char* GetMemory() { return m_block.data(); }
    std::size_t GetPixelCount() const { return m_block.size() / 4; }

private:
    std::vector<unsigned char> m_block;
    unsigned char* m_firstRow = nullptr;
};

// Every pixel whose red, green and blue bytes equal those of the buffer's
// colour key gets alpha 0, every other pixel alpha 255.
void ApplyColorKeyAlpha(cQVOpenGLBuffer& buffer);
