#pragma once
// The machine-independent half of glowplex's window: the OpenGL state it
// starts with and every 2-D operation, drawn with OpenGL itself into the
// back buffer (toBack is ignored). It owns the rasterizer and the state cache
// through which both reach OpenGL. cQVOpenGLWindowWin32 adds the
// operating-system window, the rendering context, the font and the input.
#include "drivers/opengl/QVGLStateCache.h"
#include "drivers/opengl/QVOpenGLRasterizer.h"
#include "platform/core/QVPlatformWindow.h"

class cQVOpenGLWindow : public cQVPlatformWindow
{
public:
    enum
    {
        kFirstGlyph = 32, // the font's display lists draw the characters 32 to 127
        kGlyphCount = 96
    };

    // What the font tells of one of its glyphs.
    struct sGlyph
    {
        bool blank; // it has no pixels
        int width;  // how far it moves the raster position across
    };

    // Makes the rasterizer, which the window owns.
    cQVOpenGLWindow();
    ~cQVOpenGLWindow() override;

    // Only draws the cursor; the Win32 window presents the picture too.
    void Refresh() override;
    // Colour and depth buffers cleared, whatever the depth mask holds.
    void Blackout() override;
    void DrawSurfacePart(int destX, int destY, int srcX, int srcY, int width, int height, cIQVGraphicSurface* surface,
                         bool toBack) override;
    void DrawSurface(int x, int y, cIQVGraphicSurface* surface, bool toBack) override;
    void FillRect(const int* rect, const u32* colour, bool toBack) override;
    void FrameRect(const int* rect, const u32* colour, bool toBack) override;
    // Text is always drawn with the window's display lists.
    void SetFont(cIQVFont*) override {}
    // At the rectangle's top-left corner, not wrapped.
    void DrawTextInRect(const int* rect, const char* text, const u32* colour, bool toBack) override;
    // The glyphs stand on a baseline GetTextHeight below y.
    void DrawText(int x, int y, const char* text, const u32* colour, bool toBack) override;
    void DrawLine(int x1, int y1, int x2, int y2, const u32* colour, bool toBack) override;
    // A cell of 8 x 8 for every character, until a font answers.
    int GetTextHeight(const char* text) override;
    int GetTextWidth(const char* text) override;

    cQVGLStateCache& GetGL() { return m_gl; }
    cQVOpenGLRasterizer& GetGLRasterizer() { return *m_glRasterizer; }

protected:
    // The pixel projection over the display record's size, the depth test
    // and its buffer for nearer-is-larger depths, blending by source alpha
    // and an alpha test that drops alpha 0.
    void InitGLState();
    // The font's display lists, one a glyph from base on. A blank glyph's
    // list is made again to only move the raster position by its width:
    // OpenGL may have compiled nothing into it (Mesa refuses a bitmap without
    // pixels in a list), and the blank would vanish from the text.
    void SetFontLists(unsigned base, const sGlyph* glyphs);

private:
    // Sets the raster position to (x, y), even outside the window.
    void PlaceRaster(int x, int y);
    void SetColour(const u32* colour);
    // The rectangle's corners, moved by offset, as one primitive.
    void DrawRectangle(unsigned primitive, const int* rect, float offset, const u32* colour);

    cQVGLStateCache m_gl;
    cQVOpenGLRasterizer* m_glRasterizer;
    unsigned m_listBase = 0;
};
