#pragma once
// What every surface class shares: size, palette and colour key. The pixel
// block belongs to the derived class, which allocates it in SetDimensions and
// sets the pitch for its own pixel format.
#include "platform/IQVGraphicSurface.h"

class cQVGraphicSurface : public cIQVGraphicSurface
{
public:
    enum { kPaletteEntries = 256 };

    cQVGraphicSurface();
    ~cQVGraphicSurface() override;
    cQVGraphicSurface(const cQVGraphicSurface&) = delete;
    cQVGraphicSurface& operator=(const cQVGraphicSurface&) = delete;

    void SetDimensions(int width, int height, bool keyed) override;
    int GetWidth() override { return m_width; }
    int GetHeight() override { return m_height; }
    int GetPitch() override { return m_pitch; }
    int GetSize() override { return m_pitch * m_height; }
    void* Lock() override { return m_pixels; }
    void Unlock() override {}
    u32* GetPalette() override { return m_palette; }
    void Reserved(int) override {}
    void SetColorKey(u32 colour) override;
    u32 GetColorKey() override { return m_colorKey; }
    bool HasColorKey() override { return m_hasColorKey; }
    void LoadImage(const char* name) override;
    bool Draw(int, int, int, int, int, int) override { return false; }

protected:
    unsigned char* m_pixels = nullptr;
    int m_width = 0;
    int m_height = 0;
    u32 m_colorKey = 0;
    bool m_hasColorKey = false;
    // 0xAARRGGBB read as u32: blue, green, red, fourth byte in memory.
    u32* m_palette;
    int m_pitch = 0;
};
