// Shows the board's front buffer in the window given to grSstWinOpen: the
// picture 1:1 at the client origin through SetDIBitsToDevice with 5-6-5 bit
// fields (GDI converts to whatever depth the desktop has), the rest of the
// client area black. The display mode is never touched.
#include <windows.h>

#include "drivers/glide2x/core/GlideBoard.h"

namespace {

class cGdiPresenter final : public cIGlidePresenter
{
public:
    cGdiPresenter() { cGlideBoard::Get().SetPresenter(this); }

    void Open(std::uintptr_t window, int width, int height) override
    {
        m_window = reinterpret_cast<HWND>(window);
        m_header = sHeader();
        m_header.info.biSize = sizeof(BITMAPINFOHEADER);
        m_header.info.biWidth = width;
        m_header.info.biHeight = -height; // top row first
        m_header.info.biPlanes = 1;
        m_header.info.biBitCount = 16;
        m_header.info.biCompression = BI_BITFIELDS;
        m_header.masks[0] = 0xF800;
        m_header.masks[1] = 0x07E0;
        m_header.masks[2] = 0x001F;
    }

    void Show(const std::uint16_t* pixels, int width, int height, int pitch) override
    {
        if (!m_window || !IsWindow(m_window))
            return;
        HDC dc = GetDC(m_window);
        if (!dc)
            return;
        m_header.info.biWidth = pitch / 2;
        SetDIBitsToDevice(dc, 0, 0, static_cast<DWORD>(width), static_cast<DWORD>(height), 0, 0, 0,
                          static_cast<UINT>(height), pixels, reinterpret_cast<BITMAPINFO*>(&m_header),
                          DIB_RGB_COLORS);
        RECT client;
        if (GetClientRect(m_window, &client)) {
            HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
            const RECT right = {width, 0, client.right, client.bottom};
            const RECT below = {0, height, width, client.bottom};
            if (right.left < right.right)
                FillRect(dc, &right, black);
            if (below.top < below.bottom)
                FillRect(dc, &below, black);
        }
        ReleaseDC(m_window, dc);
    }

    void Close() override { m_window = nullptr; }

private:
    struct sHeader
    {
        BITMAPINFOHEADER info;
        DWORD masks[3];
    };

    HWND m_window = nullptr;
    sHeader m_header = {};
};

cGdiPresenter g_presenter;

} // namespace
