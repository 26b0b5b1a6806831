// The 2-D drawing of the DirectDraw window: colour fills, GDI lines, frames
// and text on a surface's device context, and blits of sprite buffers. None
// of these operations throws; a failure draws nothing or is traced.
#include "drivers/ddraw/QVDirectDrawBuffer.h"
#include "drivers/ddraw/QVDirectDrawWindow.h"
#include "drivers/ddraw/QVPixelFormat.h"
#include "drivers/ddraw/QVResultCodeNames.h"
#include "platform/QVWindowColour.h"
#include "platform/core/QVDisplayFormat.h"
#include "platform/core/QVDriverState.h"

namespace {

// Unpacks the packed window colour into its red, green and blue channels and rebuilds them as a
// GDI COLORREF; the colour pointer is read without a check, so it must not be null.
COLORREF GdiColour(const u32* colour)
{
    const sWindowColour c = UnpackWindowColour(*colour);
    return RGB(c.red, c.green, c.blue);
}

// Returns the driver's display record without a null check, so the record must exist before any
// drawing runs; its width and height bound the fills and blits below.
const DisplayRecord& Display()
{
    return *GetDriverDisplayRecord();
}

RECT MakeRect(const int* rect)
{
    // Reads four ints in the order left, top, right, bottom, so the rect pointer must reach four
    // values.
    const RECT area = {rect[0], rect[1], rect[2], rect[3]};
    return area;
}

bool IsBusy(HRESULT result)
{
    // Only these two results count as busy and lead to a retry; any other failure is returned at
    // once.
    return result == DDERR_SURFACEBUSY || result == DDERR_WASSTILLDRAWING;
}

// Issues a blit again while the surface is busy, a few times at most.
template <class tBlit>
HRESULT BlitWhileBusy(tBlit blit)
{
    // One first call plus at most eight retries, so nine calls in all; if every call is busy, the
    // ninth busy result is returned to the caller.
    enum { kBusyTries = 8 };
    HRESULT result = blit();
    for (int tries = 0; IsBusy(result) && tries < kBusyTries; ++tries)
        result = blit();
    return result;
}

// The depth of "far" for a Z buffer of the given bit depth: all its bits set.
DWORD FarDepth(IDirectDrawSurface4* depthBuffer)
{
    DDPIXELFORMAT format = {};
    format.dwSize = sizeof format;
    // A failed query, a zero depth or a depth of 32 or more gives all 32 bits set; this also keeps
    // the shift below 32 bits.
    if (FAILED(depthBuffer->GetPixelFormat(&format)) || format.dwZBufferBitDepth == 0 ||
        format.dwZBufferBitDepth >= 32)
        return 0xFFFFFFFFu;
    // Example: a 16-bit Z buffer gives (1 << 16) - 1 = 0xFFFF.
    return (1u << format.dwZBufferBitDepth) - 1u;
}

// Keeps a GDI object selected into a device context for the scope.
class cSelection
{
public:
    // The object that was selected before is kept so that the destructor can put it back; GDI does
    // not delete a pen while it is still selected.
    cSelection(HDC context, HGDIOBJ object) : m_context(context), m_previous(SelectObject(context, object)) {}
    ~cSelection() { SelectObject(m_context, m_previous); }
    // Copying is deleted so that the earlier object is put back only once.
    cSelection(const cSelection&) = delete;
    cSelection& operator=(const cSelection&) = delete;

private:
    HDC m_context;
    HGDIOBJ m_previous;
};

// Text in the colour, over a transparent background, in the window's font
// when it has one.
template <class tWrite>
void WriteText(HDC context, HFONT font, const u32* colour, tWrite write)
{
    // The transparent mode leaves the surface's pixels behind the glyphs.
    SetBkMode(context, TRANSPARENT);
    SetTextColor(context, GdiColour(colour));
    // Without a font of its own, the text uses the context's current font.
    if (!font) {
        write();
        return;
    }
    cSelection selection(context, font);
    write();
}

} // namespace

template <class tDraw>
void cQVDirectDrawWindow::DrawWithContext(bool toBack, tDraw draw)
{
    // A missing surface or a failed GetDC draws nothing, and no DC is left to release.
    IDirectDrawSurface4* surface = TargetOf(toBack);
    HDC context = nullptr;
    if (!surface || FAILED(surface->GetDC(&context)))
        return;
    draw(context);
    // The DC is released before returning, and DirectDraw holds the surface while its DC is out.
    surface->ReleaseDC(context);
}

POINT cQVDirectDrawWindow::ClientOriginFor(bool toBack) const
{
    // The back buffer's origin is the client area's own, because PresentBlit copies it there. The
    // primary covers the whole screen, so it needs the client origin in screen coordinates.
    if (toBack)
        return POINT{0, 0};
    return ClientOrigin();
}

void cQVDirectDrawWindow::Paint()
{
    // Begin and end with nothing in between: this validates the update region so that WM_PAINT is
    // not sent again, and it paints nothing itself.
    PAINTSTRUCT paint;
    BeginPaint(GetWindowHandle(), &paint);
    EndPaint(GetWindowHandle(), &paint);
}

void cQVDirectDrawWindow::FillSurface(IDirectDrawSurface4* surface, RECT area, DWORD value)
{
    DDBLTFX effects = {};
    effects.dwSize = sizeof effects;
    effects.dwFillColor = value;
    const HRESULT result =
        BlitWhileBusy([&] { return surface->Blt(&area, nullptr, nullptr, DDBLT_COLORFILL, &effects); });
    if (FAILED(result))
        DriverTrace("Blackout - %s", ResultCodeName(result));
}

// The back buffer takes display pixels; the primary of a window on a desktop
// that is not 16 bits deep takes pixels of its own format.
void cQVDirectDrawWindow::FillRect(const int* rect, const u32* colour, bool toBack)
{
    IDirectDrawSurface4* surface = TargetOf(toBack);
    if (!surface)
        return;
    RECT area = MakeRect(rect);
    const POINT origin = ClientOriginFor(toBack);
    OffsetRect(&area, origin.x, origin.y);
    const sWindowColour c = UnpackWindowColour(*colour);
    // The packed value is cut to its low 16 bits, the width of a 16-bit display pixel.
    DWORD value = static_cast<DWORD>(PackColor(c.red, c.green, c.blue, 255)) & 0xFFFFu;
    if (!toBack && GetOffscreenPixelFormat())
        value = PixelForSurface(surface, c.red, c.green, c.blue);
    FillSurface(surface, area, value);
}

void cQVDirectDrawWindow::Blackout()
{
    // The fill covers the whole display and goes only to the back buffer, so the primary is left
    // as it is.
    const int all[4] = {0, 0, Display().width, Display().height};
    const u32 black = 0;
    FillRect(all, &black, true);
    // Without a Z buffer only the colour is cleared.
    if (!m_depthBuffer)
        return;
    DDBLTFX effects = {};
    effects.dwSize = sizeof effects;
    effects.dwFillDepth = FarDepth(m_depthBuffer);
    const HRESULT result =
        BlitWhileBusy([&] { return m_depthBuffer->Blt(nullptr, nullptr, nullptr, DDBLT_DEPTHFILL, &effects); });
    if (FAILED(result))
        DriverTrace("Blackout failed Z- %s", ResultCodeName(result));
}

void cQVDirectDrawWindow::FrameRect(const int* rect, const u32* colour, bool toBack)
{
    RECT area = MakeRect(rect);
    const POINT origin = ClientOriginFor(toBack);
    OffsetRect(&area, origin.x, origin.y);
    DrawWithContext(toBack, [&](HDC context) {
        // A new pen is made for each call. The inner braces end the selection, which puts the old
        // pen back before DeleteObject runs.
        HPEN pen = CreatePen(PS_SOLID, 1, GdiColour(colour));
        {
            cSelection selection(context, pen);
            MoveToEx(context, area.left, area.top, nullptr);
            // LineTo leaves out its end point, but the last segment ends at the start, which the
            // first segment already drew. So for {0,0,10,5} the frame is closed and includes x=10
            // and y=5.
            LineTo(context, area.right, area.top);
            LineTo(context, area.right, area.bottom);
            LineTo(context, area.left, area.bottom);
            LineTo(context, area.left, area.top);
        }
        DeleteObject(pen);
    });
}

void cQVDirectDrawWindow::DrawLine(int x1, int y1, int x2, int y2, const u32* colour, bool toBack)
{
    DrawWithContext(toBack, [&](HDC context) {
        HPEN pen = CreatePen(PS_SOLID, 1, GdiColour(colour));
        {
            cSelection selection(context, pen);
            MoveToEx(context, x1, y1, nullptr);
            LineTo(context, x2, y2);
        }
        DeleteObject(pen);
    });
}

void cQVDirectDrawWindow::DrawText(int x, int y, const char* text, const u32* colour, bool toBack)
{
    DrawWithContext(toBack, [&](HDC context) {
        // The length comes from lstrlenA, so the text must be zero-terminated; the position is
        // used as given, with no client origin added.
        WriteText(context, m_font, colour, [&] { TextOutA(context, x, y, text, lstrlenA(text)); });
    });
}

void cQVDirectDrawWindow::DrawTextInRect(const int* rect, const char* text, const u32* colour, bool toBack)
{
    RECT area = MakeRect(rect);
    DrawWithContext(toBack, [&](HDC context) {
        // DT_WORDBREAK wraps lines at word breaks inside the rectangle, which is not offset by the
        // client origin.
        WriteText(context, m_font, colour, [&] { DrawTextA(context, text, lstrlenA(text), &area, DT_WORDBREAK); });
    });
}

int cQVDirectDrawWindow::GetTextHeight(const char*)
{
    // If the DC or the metrics fail, the height stays 20. The text argument is not read: the
    // height is that of the font the primary's context currently holds.
    int height = 20;
    DrawWithContext(false, [&](HDC context) {
        TEXTMETRICA metrics;
        if (GetTextMetricsA(context, &metrics))
            height = metrics.tmHeight;
    });
    return height;
}

int cQVDirectDrawWindow::GetTextWidth(const char* text)
{
    const int length = lstrlenA(text);
    // Fallback when the measurement fails: 16 pixels for each character, for example 48 for "abc".
    int width = 16 * length;
    DrawWithContext(false, [&](HDC context) {
        SIZE size;
        if (GetTextExtentPoint32A(context, text, length, &size))
            width = size.cx;
    });
    return width;
}

void cQVDirectDrawWindow::BlitBuffer(cIQVGraphicSurface* surface, RECT destination, RECT source, bool toBack,
                                     bool restoreBackBuffer)
{
    // Only cQVDirectDrawBuffer sources can be blitted; any other surface type, or a buffer without
    // a DirectDraw surface, draws nothing.
    cQVDirectDrawBuffer* buffer = dynamic_cast<cQVDirectDrawBuffer*>(surface);
    IDirectDrawSurface4* target = TargetOf(toBack);
    if (!buffer || !buffer->GetSurface() || !target)
        return;
    DDBLTFX effects = {};
    effects.dwSize = sizeof effects;
    effects.dwROP = SRCCOPY;
    // The source colour key is used only when the buffer has one, so its keyed pixels are left
    // out.
    const DWORD flags = DDBLT_WAIT | DDBLT_ROP | (buffer->HasColorKey() ? DDBLT_KEYSRC : 0);
    if (SUCCEEDED(target->Blt(&destination, buffer->GetSurface(), &source, flags, &effects)))
        return;
    // After a failed blit the surfaces are restored, the sprite is reloaded and the blit is tried
    // once more; the result of that last try is not checked.
    m_primary->Restore();
    // DrawSurface passes true here and DrawSurfacePart passes false.
    if (restoreBackBuffer)
        m_backBuffer->Restore();
    buffer->RestoreSprite();
    target->Blt(&destination, buffer->GetSurface(), &source, flags, &effects);
}

void cQVDirectDrawWindow::DrawSurface(int x, int y, cIQVGraphicSurface* surface, bool toBack)
{
    const int w = surface->GetWidth();
    const int h = surface->GetHeight();
    // The surface's own Draw is tried first; if it returns true, no blit is made.
    if (surface->Draw(x, y, 0, 0, w, h))
        return;
    const int width = Display().width;
    const int height = Display().height;
    // A sprite lying wholly off the display draws nothing.
    if (x > width || x + w < 0 || y > height || y + h < 0)
        return;
    RECT destination = {x, y, x + w, y + h};
    RECT source = {0, 0, w, h};
    if (destination.left < 0) {
        // Example: x=-5, w=20 gives a destination of 0..15 and a source of 5..20, both 15 pixels
        // wide.
        source.left -= destination.left;
        destination.left = 0;
    }
    if (destination.top < 0) {
        source.top -= destination.top;
        destination.top = 0;
    }
    if (destination.right > width) {
        // Example: x=630, w=20 on a display 640 wide gives a source right edge of 20-10=10 and a
        // destination right edge of 640.
        source.right -= destination.right - width;
        destination.right = width;
    }
    if (destination.bottom > height) {
        source.bottom -= destination.bottom - height;
        destination.bottom = height;
    }
    // For example x=640 on a display 640 wide passes the earlier test but clips to zero width, so
    // nothing is drawn.
    if (destination.left >= destination.right || destination.top >= destination.bottom)
        return;
    BlitBuffer(surface, destination, source, toBack, true);
}

void cQVDirectDrawWindow::DrawSurfacePart(int destX, int destY, int srcX, int srcY, int width, int height,
                                          cIQVGraphicSurface* surface, bool toBack)
{
    if (surface->Draw(destX, destY, srcX, srcY, width, height))
        return;
    // Parts are not clipped: a part that does not fit wholly inside the display draws nothing.
    if (destX + width > Display().width || destX < 0 || destY + height > Display().height || destY < 0)
        return;
    RECT destination = {destX, destY, destX + width, destY + height};
    RECT source = {srcX, srcY, srcX + width, srcY + height};
    BlitBuffer(surface, destination, source, toBack, false);
}

void cQVDirectDrawWindow::SetPalette(const u32* colours)
{
    if (!m_primary)
        return;
    IDirectDrawPalette* palette = nullptr;
    // A primary without a palette attached leaves SetPalette with nothing to do.
    if (FAILED(m_primary->GetPalette(&palette)) || !palette)
        return;
    // The colours must hold 256 entries, one for each palette slot.
    PALETTEENTRY entries[256];
    for (int i = 0; i < 256; ++i) {
        const sWindowColour c = UnpackWindowColour(colours[i]);
        entries[i].peRed = static_cast<BYTE>(c.red);
        entries[i].peGreen = static_cast<BYTE>(c.green);
        entries[i].peBlue = static_cast<BYTE>(c.blue);
        entries[i].peFlags = 0;
    }
    // The 256 entries are written from index 0, and the same palette is then attached to both
    // surfaces.
    palette->SetEntries(0, 0, 256, entries);
    m_backBuffer->SetPalette(palette);
    m_primary->SetPalette(palette);
    // GetPalette added a reference to the palette; this Release drops it again.
    palette->Release();
}
