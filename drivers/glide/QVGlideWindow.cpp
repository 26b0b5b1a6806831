/*
 * Draws the window's 2-D output through Glide. Surface blits are linear-frame-buffer writes into
 * the back buffer; colour-keyed blits first read the back buffer into the scratch area and copy
 * only the non-key pixels over it. Rectangles, lines and text are Glide polygons, lines and
 * textured quads. Each sets depth, combine and blend state for itself and finally calls the
 * rasterizer's ApplyRasterState to put back the rasterizer's own settings. Refresh draws the
 * cursor, waits until at most one swap is pending and swaps. The mouse frame is a single
 * process-wide object that the window procedure moves.
 */
#include "drivers/glide/QVGlideWindow.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "drivers/glide2x/glide2x.h"
#include "platform/IQVGraphicSurface.h"
#include "platform/QVWindowColour.h"
#include "platform/core/QVDisplayFormat.h"

namespace {

// Glide takes 0xAABBGGRR.
GrColor_t OpaqueAbgr(u32 colour)
{
    const sWindowColour c = UnpackWindowColour(colour);
    // Example: red 0x12, green 0x34 and blue 0x56 give 0xFF563412.
    return 0xFF000000u | (c.blue << 16) | (c.green << 8) | c.red;
}

GrVertex FlatVertex(float x, float y)
{
    // The vertex is white at full intensity, with depth and w of 1, so the colour comes from the
    // constant colour chosen by the combine function.
    GrVertex v = {};
    v.x = x;
    v.y = y;
    v.z = 1.0f;
    v.r = v.g = v.b = v.a = 255.0f;
    v.ooz = 1.0f;
    v.oow = 1.0f;
    v.tmuvtx[0].oow = 1.0f;
    return v;
}

int DisplayWidth()
{
    return GetDriverDisplayRecord()->width;
}

int DisplayHeight()
{
    return GetDriverDisplayRecord()->height;
}

void WaitForOneSwap()
{
    // While more than one swap is pending, the loop idles the board.
    while (grBufferNumPending() > 1)
        grSstIdle();
}

} // namespace

void sGlideMouseFrame::Follow(int x, int y, int width, int height, int& outX, int& outY)
{
    if (x < left)
        left = x;
    // The bounds are inclusive. Example: left 0, width 640 and x 700 give left 60 and outX 640.
    if (x > left + width)
        left = x - width;
    if (y < top)
        top = y;
    if (y > top + height)
        top = y - height;
    outX = x - left;
    outY = y - top;
}

sGlideMouseFrame& GetGlideMouseFrame()
{
    // Created at its first call; the window procedure and the drawing code share this one frame.
    static sGlideMouseFrame frame;
    return frame;
}

cQVGlideWindow::cQVGlideWindow() : m_glide(new cQVGlideRasterizer)
{
    // The base class's rasterizer pointer and m_glide refer to the same object, which this class
    // owns.
    m_rasterizer = m_glide;
    try {
        m_font = m_glide->CreateTextureFromFile("bmp\\hfont.bmp", kTextureColour);
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the rasterizer is
        // freed here before the exception goes on.
        delete m_glide;
        throw;
    }
    m_scratch.assign(kGlideScratchBytes, 0);
}

cQVGlideWindow::~cQVGlideWindow()
{
    // The font texture belongs to the rasterizer, so it is destroyed before the rasterizer is.
    m_glide->DestroyTexture(m_font);
    delete m_glide;
    // Cleared so that the base class is not left pointing at the deleted rasterizer.
    m_rasterizer = nullptr;
}

void cQVGlideWindow::Refresh()
{
    // The cursor goes into the back buffer before the swap, so it appears in the frame being
    // shown.
    DrawCursor();
    WaitForOneSwap();
    grBufferSwap(1);
}

void cQVGlideWindow::Blackout()
{
    grBufferClear(0, 0, 0xFFFF);
}

void cQVGlideWindow::DrawSurface(int x, int y, cIQVGraphicSurface* surface, bool toBack)
{
    DrawSurfacePart(x, y, 0, 0, surface->GetWidth(), surface->GetHeight(), surface, toBack);
}

void cQVGlideWindow::DrawSurfacePart(int destX, int destY, int srcX, int srcY, int width, int height,
                                     cIQVGraphicSurface* surface, bool)
{
    // A surface that draws itself reports true, and nothing more is done here.
    if (!surface || surface->Draw(destX, destY, srcX, srcY, width, height))
        return;
    WaitForOneSwap();
    const int displayWidth = DisplayWidth(), displayHeight = DisplayHeight();
    // The source stays inside the surface.
    if (srcX < 0) {
        // Example: srcX -10, destX 50 and width 100 become srcX 0, destX 60 and width 90.
        destX -= srcX;
        width += srcX;
        srcX = 0;
    }
    if (srcY < 0) {
        destY -= srcY;
        height += srcY;
        srcY = 0;
    }
    width = std::min(width, surface->GetWidth() - srcX);
    height = std::min(height, surface->GetHeight() - srcY);
    // A rectangle lying wholly off the display is dropped before any destination clipping.
    if (destX > displayWidth || destX + width <= 0 || destY > displayHeight || destY + height <= 0)
        return;
    if (destX < 0) {
        srcX -= destX;
        width += destX;
        destX = 0;
    }
    if (destY < 0) {
        srcY -= destY;
        height += destY;
        destY = 0;
    }
    if (destX + width >= displayWidth)
        width = displayWidth - destX;
    if (destY + height >= displayHeight)
        height = displayHeight - destY;
    if (width <= 0 || height <= 0)
        return;

    const unsigned char* pixels = static_cast<const unsigned char*>(surface->Lock());
    if (pixels) {
        const int pitch = surface->GetPitch();
        // Pixels are 2 bytes each, so a column offset is doubled and a row offset is srcY times
        // the pitch.
        const unsigned char* source = pixels + static_cast<std::size_t>(srcY) * pitch + 2 * srcX;
        if (surface->HasColorKey())
            BlitKeyed(destX, destY, width, height, source, pitch, surface->GetColorKey());
        else
            grLfbWriteRegion(GR_BUFFER_BACKBUFFER, destX, destY, GR_LFB_SRC_FMT_565, width, height, pitch, source);
    }
    // Unlock is called whether or not Lock returned pixels.
    surface->Unlock();
}

// The rectangle goes through the scratch area at its own width: rows of a
// wide surface's pitch would run past the area's end.
void cQVGlideWindow::BlitKeyed(int destX, int destY, int width, int height, const unsigned char* source, int pitch,
                               u32 key)
{
    const int stride = width * 2;
    // A rectangle larger than the scratch area is skipped without drawing.
    if (static_cast<std::size_t>(stride) * height > m_scratch.size())
        return;
    // Reading the back buffer first means that key pixels leave what is already drawn there.
    grLfbReadRegion(GR_BUFFER_BACKBUFFER, destX, destY, width, height, stride, m_scratch.data());
    const unsigned short keyPixel = static_cast<unsigned short>(key & 0xFFFF);
    for (int row = 0; row < height; ++row) {
        const unsigned char* from = source + static_cast<std::size_t>(row) * pitch;
        unsigned char* to = m_scratch.data() + static_cast<std::size_t>(row) * stride;
        for (int column = 0; column < width; ++column) {
            unsigned short pixel;
            // Pixels are copied byte-wise, which works for any alignment of the source and pitch.
            std::memcpy(&pixel, from + 2 * column, 2);
            if (pixel != keyPixel)
                std::memcpy(to + 2 * column, &pixel, 2);
        }
    }
    grLfbWriteRegion(GR_BUFFER_BACKBUFFER, destX, destY, GR_LFB_SRC_FMT_565, width, height, stride, m_scratch.data());
}

void cQVGlideWindow::FillRect(const int* rect, const u32* colour, bool toBack)
{
    grDepthBufferMode(GR_DEPTHBUFFER_DISABLE);
    grDepthMask(FXFALSE);
    // Black (the low 24 bits all zero) uses the zero combine, so no constant colour is set.
    if ((*colour & 0xFFFFFF) == 0) {
        guColorCombineFunction(GR_COLORCOMBINE_ZERO);
    } else {
        guColorCombineFunction(GR_COLORCOMBINE_CCRGB);
        grConstantColorValue(OpaqueAbgr(*colour));
    }
    const float left = static_cast<float>(rect[0]), top = static_cast<float>(rect[1]);
    const float right = static_cast<float>(rect[2]), bottom = static_cast<float>(rect[3]);
    // rect holds left, top, right and bottom; the four corners go round the rectangle, and the
    // polygon call fans them into two triangles.
    const GrVertex corners[4] = {FlatVertex(left, top), FlatVertex(right, top), FlatVertex(right, bottom),
                                 FlatVertex(left, bottom)};
    if (!toBack)
        grRenderBuffer(GR_BUFFER_FRONTBUFFER);
    grDrawPolygonVertexList(4, corners);
    if (!toBack)
        grRenderBuffer(GR_BUFFER_BACKBUFFER);
    m_glide->ApplyRasterState();
}

void cQVGlideWindow::FrameRect(const int* rect, const u32* colour, bool toBack)
{
    const int left = rect[0], top = rect[1], right = rect[2], bottom = rect[3];
    // The four lines share their corner pixels.
    DrawLine(left, top, right, top, colour, toBack);
    DrawLine(left, bottom, right, bottom, colour, toBack);
    DrawLine(left, top, left, bottom, colour, toBack);
    DrawLine(right, top, right, bottom, colour, toBack);
}

// Ends with the rasterizer's own depth, blending and filtering.
void cQVGlideWindow::DrawLine(int x1, int y1, int x2, int y2, const u32* colour, bool toBack)
{
    grDepthMask(FXFALSE);
    if (!toBack)
        grRenderBuffer(GR_BUFFER_FRONTBUFFER);
    GrVertex a = FlatVertex(static_cast<float>(x1), static_cast<float>(y1));
    GrVertex b = FlatVertex(static_cast<float>(x2), static_cast<float>(y2));
    guColorCombineFunction(GR_COLORCOMBINE_CCRGB);
    grConstantColorValue(OpaqueAbgr(*colour));
    // One/zero blending replaces the pixels below with the line's colour.
    grAlphaBlendFunction(GR_BLEND_ONE, GR_BLEND_ZERO, GR_BLEND_ONE, GR_BLEND_ZERO);
    // A line that ClipLine finds wholly off the display is not drawn.
    if (ClipLine(a.x, a.y, b.x, b.y, static_cast<float>(DisplayWidth()), static_cast<float>(DisplayHeight())))
        grDrawLine(&a, &b);
    // The back buffer is restored even when toBack was set and nothing was changed.
    grRenderBuffer(GR_BUFFER_BACKBUFFER);
    m_glide->ApplyRasterState();
}

void cQVGlideWindow::DrawText(int x, int y, const char* text, const u32* colour, bool toBack)
{
    grDepthBufferMode(GR_DEPTHBUFFER_DISABLE);
    grRenderBuffer(toBack ? GR_BUFFER_BACKBUFFER : GR_BUFFER_FRONTBUFFER);
    // The caller's texture is saved and set again at the end, so text does not change what later
    // triangles sample.
    cQVGlideRasterizer::GlideTexture* saved = m_glide->GetGlideTexture();
    m_glide->SetTexture(m_font);
    guColorCombineFunction(GR_COLORCOMBINE_TEXTURE_TIMES_CCRGB);
    grConstantColorValue(OpaqueAbgr(*colour));
    grTexMipMapMode(GR_TMU0, GR_MIPMAP_DISABLE, FXFALSE);
    guTexCombineFunction(GR_TMU0, GR_TEXTURECOMBINE_DECAL);
    grTexFilterMode(GR_TMU0, GR_TEXTUREFILTER_POINT_SAMPLED, GR_TEXTUREFILTER_POINT_SAMPLED);
    grChromakeyMode(GR_CHROMAKEY_ENABLE);
    // Texels of value 0 are keyed out, so black parts of a 16-pixel cell do not cover the
    // neighbouring characters, which are only 8 pixels apart.
    grChromakeyValue(0);
    grAlphaBlendFunction(GR_BLEND_ONE, GR_BLEND_ZERO, GR_BLEND_ONE, GR_BLEND_ZERO);
    for (int i = 0; text[i]; ++i) {
        // The font holds 16 cells of 16 x 16 per row, starting at character 32. Example: 'A' (65)
        // gives k 33, so u is 16 and v is 32.
        const int k = static_cast<signed char>(text[i]) - 32;
        const float u = static_cast<float>(16 * (k % 16)), v = static_cast<float>(16 * (k / 16));
        const float left = static_cast<float>(x + 8 * i), top = static_cast<float>(y);
        // Top-left, top-right, bottom-left, bottom-right: DrawQuad's two
        // triangles then cover the cell.
        const cQVVertex cell[4] = {cQVVertex(left, top, 1.0f, 1.0f, u, v),
                                   cQVVertex(left + 16, top, 1.0f, 1.0f, u + 16, v),
                                   cQVVertex(left, top + 16, 1.0f, 1.0f, u, v + 16),
                                   cQVVertex(left + 16, top + 16, 1.0f, 1.0f, u + 16, v + 16)};
        m_glide->DrawQuad(cell);
    }
    grRenderBuffer(GR_BUFFER_BACKBUFFER);
    m_glide->SetTexture(saved);
    m_glide->ApplyRasterState();
}

// The caller's text is never written; a rectangle narrower than nothing
// draws nothing.
void cQVGlideWindow::DrawTextInRect(const int* rect, const char* text, const u32* colour, bool toBack)
{
    // Room is counted in 8-pixel characters. Example: a rect from 0 to 100 wide shows at most 12
    // characters.
    const int room = (rect[2] - rect[0]) / 8;
    if (room <= 0)
        return;
    std::size_t length = 0;
    while (length < static_cast<std::size_t>(room) && text[length])
        ++length;
    // The prefix is copied so that DrawText gets a terminated string.
    const std::string shown(text, length);
    DrawText(rect[0], rect[1], shown.c_str(), colour, toBack);
}

int cQVGlideWindow::GetTextWidth(const char* text)
{
    // Uses the same 8-pixel advance that DrawText uses; the result does not depend on the font.
    return 8 * static_cast<int>(std::strlen(text));
}
