/*
 * A window whose 2-D operations draw in pixel coordinates through the same GL device as its
 * rasterizer. Every 2-D operation calls the rasterizer's EnterScreenMode before changing GL state,
 * so the rasterizer can restore its 3-D state later. Surfaces are drawn as pixel rectangles from
 * their bottom-up RGBA buffers, and text is drawn with display lists indexed by character code.
 */
#include "drivers/opengl/QVOpenGLWindow.h"

#include <cstring>

#include "drivers/opengl/QVGLPixelTransfer.h"
#include "platform/IQVGraphicSurface.h"
#include "platform/QVWindowColour.h"
#include "platform/core/QVDisplayFormat.h"

namespace {

const DisplayRecord& Display()
{
    return *GetDriverDisplayRecord();
}

// Lines run through pixel centres, as the other drivers light them.
const float kPixelCentre = 0.5f;

} // namespace

// The rasterizer is built on m_gl and published through the base class's rasterizer pointer.
cQVOpenGLWindow::cQVOpenGLWindow() : m_glRasterizer(new cQVOpenGLRasterizer(m_gl))
{
    m_rasterizer = m_glRasterizer;
}

cQVOpenGLWindow::~cQVOpenGLWindow()
{
    // The rasterizer is deleted before its GL device, a member, goes away, and the base pointer is
    // cleared so that it does not keep the deleted object.
    delete m_glRasterizer;
    m_rasterizer = nullptr;
}

void cQVOpenGLWindow::InitGLState()
{
    m_gl.SetPixelProjection(Display().width, Display().height);
    // With the greater-than depth function, a cleared depth of 0 is the farthest value, so every
    // first point passes.
    m_gl.ClearDepth(0.0);
    m_gl.BlendFunc(kGLSrcAlpha, kGLOneMinusSrcAlpha);
    // Keyed pixels and texels have alpha 0, and this function drops them whenever the alpha test
    // is on.
    m_gl.AlphaFunc(kGLGreater, 0.0f);
    // Before any render state: a rasterizer line must not meet OpenGL's
    // default, which rejects nearer points.
    m_gl.DepthFunc(kGLGreater);
}

// Only blank glyphs get a list here, and each one moves the raster position on by the glyph's
// width.
void cQVOpenGLWindow::SetFontLists(unsigned base, const sGlyph* glyphs)
{
    m_listBase = base;
    for (unsigned i = 0; i < kGlyphCount; ++i)
        if (glyphs[i].blank) {
            m_gl.NewList(base + i);
            m_gl.BlankBitmap(static_cast<float>(glyphs[i].width), 0.0f);
            m_gl.EndList();
        }
}

void cQVOpenGLWindow::Refresh()
{
    DrawCursor();
}

void cQVOpenGLWindow::Blackout()
{
    // glClear honours the depth mask.
    m_gl.DepthMask(true);
    m_gl.Clear(kGLColorBufferBit | kGLDepthBufferBit);
    // Depth write returns to whatever the rasterizer's render state holds.
    m_gl.DepthMask(m_glRasterizer->GetRenderState(kRenderDepthWrite));
}

void cQVOpenGLWindow::SetColour(const u32* colour)
{
    const sWindowColour c = UnpackWindowColour(*colour);
    // Only red, green and blue are used; the colour stays current until the next colour call.
    m_gl.Color3ub(static_cast<unsigned char>(c.red), static_cast<unsigned char>(c.green), static_cast<unsigned char>(c.blue));
}

void cQVOpenGLWindow::PlaceRaster(int x, int y)
{
    const sGLRasterStart start = PlaceRasterPos(x, y, Display().width, Display().height);
    m_gl.RasterPos2i(start.rasterX, start.rasterY);
    // The extra move is sent only when PlaceRasterPos returns a nonzero offset.
    if (start.moveX != 0.0f || start.moveY != 0.0f)
        m_gl.MoveRasterPos(start.moveX, start.moveY);
}

void cQVOpenGLWindow::DrawSurfacePart(int destX, int destY, int srcX, int srcY, int width, int height,
                                      cIQVGraphicSurface* surface, bool)
{
    m_glRasterizer->EnterScreenMode();
    // A surface that draws itself returns true; cQVOpenGLBuffer always returns false.
    if (surface->Draw(destX, destY, srcX, srcY, width, height))
        return;
    cQVOpenGLBuffer* buffer = dynamic_cast<cQVOpenGLBuffer*>(surface);
    sGLUnpack unpack;
    // Anything but a cQVOpenGLBuffer, or a part that DecideUnpack rejects, draws nothing.
    if (!buffer || !DecideUnpack(buffer->GetWidth(), buffer->GetHeight(), srcX, srcY, width, height, unpack))
        return;
    // The part's bottom-left corner on the screen; the pixels go upward from it.
    PlaceRaster(destX, destY + height);
    m_gl.PixelStore(kGLUnpackRowLength, unpack.rowLength);
    m_gl.PixelStore(kGLUnpackSkipRows, unpack.skipRows);
    m_gl.PixelStore(kGLUnpackSkipPixels, unpack.skipPixels);
    // Keyed pixels have alpha 0.
    const bool keyed = buffer->HasColorKey();
    if (keyed)
        m_gl.Enable(kGLAlphaTest);
    m_gl.DrawPixels(width, height, buffer->GetMemory());
    if (keyed)
        m_gl.Disable(kGLAlphaTest);
}

void cQVOpenGLWindow::DrawSurface(int x, int y, cIQVGraphicSurface* surface, bool toBack)
{
    DrawSurfacePart(x, y, 0, 0, surface->GetWidth(), surface->GetHeight(), surface, toBack);
}

void cQVOpenGLWindow::DrawRectangle(unsigned primitive, const int* rect, float offset, const u32* colour)
{
    m_glRasterizer->EnterScreenMode();
    SetColour(colour);
    // rect holds left, top, right and bottom.
    const float left = rect[0] + offset, top = rect[1] + offset;
    const float right = rect[2] + offset, bottom = rect[3] + offset;
    m_gl.Begin(primitive);
    m_gl.Vertex2f(left, top);
    m_gl.Vertex2f(right, top);
    m_gl.Vertex2f(right, bottom);
    m_gl.Vertex2f(left, bottom);
    m_gl.End();
}

void cQVOpenGLWindow::FillRect(const int* rect, const u32* colour, bool)
{
    // Whole pixels: the corners need no offset.
    DrawRectangle(kGLQuads, rect, 0.0f, colour);
}

void cQVOpenGLWindow::FrameRect(const int* rect, const u32* colour, bool)
{
    // The half-pixel offset puts the outline through pixel centres.
    DrawRectangle(kGLLineLoop, rect, kPixelCentre, colour);
}

void cQVOpenGLWindow::DrawLine(int x1, int y1, int x2, int y2, const u32* colour, bool)
{
    m_glRasterizer->EnterScreenMode();
    SetColour(colour);
    m_gl.Begin(kGLLines);
    m_gl.Vertex2f(x1 + kPixelCentre, y1 + kPixelCentre);
    m_gl.Vertex2f(x2 + kPixelCentre, y2 + kPixelCentre);
    m_gl.End();
}

void cQVOpenGLWindow::DrawTextInRect(const int* rect, const char* text, const u32* colour, bool toBack)
{
    DrawText(rect[0], rect[1], text, colour, toBack);
}

void cQVOpenGLWindow::DrawText(int x, int y, const char* text, const u32* colour, bool)
{
    m_glRasterizer->EnterScreenMode();
    // OpenGL takes the bitmaps' colour when the raster position is set.
    SetColour(colour);
    // The offset makes each character code index its own list: code kFirstGlyph calls list
    // m_listBase.
    m_gl.ListBase(m_listBase - kFirstGlyph);
    // Bitmaps are drawn upward from the raster position, so the text's lower edge is y plus its
    // height.
    PlaceRaster(x, y + GetTextHeight(text));
    m_gl.CallLists(static_cast<int>(std::strlen(text)), reinterpret_cast<const unsigned char*>(text));
}

int cQVOpenGLWindow::GetTextHeight(const char*)
{
    // Every text is 8 pixels high, whatever its characters.
    return 8;
}

int cQVOpenGLWindow::GetTextWidth(const char* text)
{
    // The width is 8 pixels per character: "abc" gives 24.
    return 8 * static_cast<int>(std::strlen(text));
}
