#pragma once
// The machine-independent half of fxplex's window: 2-D drawing through
// Glide's linear frame buffer and triangles, the bitmap font, presentation,
// and the mouse frame that its window procedure keeps. The operating-system
// window is QVGlideWindowWin32's.
#include <vector>

#include "drivers/glide/QVGlideRasterizer.h"
#include "platform/core/QVPlatformWindow.h"

// The part of the desktop that the display shows, moved along when the
// pointer leaves it, and the pointer's position inside it.
struct sGlideMouseFrame
{
    int left = 0;
    int top = 0;
    // Moves the frame so that (x, y) lies inside [left, left + width] x
    // [top, top + height]; returns the position within the frame.
    void Follow(int x, int y, int width, int height, int& outX, int& outY);
};
sGlideMouseFrame& GetGlideMouseFrame();

// The keyed-blit scratch area: 800 x 600 pixels of 16 bits.
enum { kGlideScratchBytes = 960000 };

class cQVGlideWindow : public cQVPlatformWindow
{
public:
    // Makes the rasterizer, loads the font texture "bmp\hfont.bmp" and the
    // blit scratch area.
    cQVGlideWindow();
    // Releases the font texture and the rasterizer with the scratch area.
    ~cQVGlideWindow() override;

    void Refresh() override;
    void Blackout() override;
    void DrawSurface(int x, int y, cIQVGraphicSurface* surface, bool toBack) override;
    // Blits always go to the back buffer; the source is clipped to the
    // surface as well as the display.
    void DrawSurfacePart(int destX, int destY, int srcX, int srcY, int width, int height,
                         cIQVGraphicSurface* surface, bool toBack) override;
    void FillRect(const int* rect, const u32* colour, bool toBack) override;
    void FrameRect(const int* rect, const u32* colour, bool toBack) override;
    void SetFont(cIQVFont*) override {}
    void DrawTextInRect(const int* rect, const char* text, const u32* colour, bool toBack) override;
    void DrawText(int x, int y, const char* text, const u32* colour, bool toBack) override;
    void DrawLine(int x1, int y1, int x2, int y2, const u32* colour, bool toBack) override;
    int GetTextHeight(const char*) override { return 16; }
    int GetTextWidth(const char* text) override;
    void SetPalette(const u32*) override {}

protected:
    cQVGlideRasterizer& Rasterizer() { return *m_glide; }

private:
    void BlitKeyed(int destX, int destY, int width, int height, const unsigned char* source, int pitch, u32 key);

    cQVGlideRasterizer* m_glide;
    cIQVRasterizer::cIQVTexture* m_font = nullptr;
    std::vector<unsigned char> m_scratch;
};
