#pragma once
// The GDI font of drawplex: a font handle that the window selects into its
// device contexts when it draws text.
#include "platform/IQVFont.h"
#include "platform/win32/QVWindows.h"

class cQVMSWinFont final : public cIQVFont
{
public:
    cQVMSWinFont() = default;
    ~cQVMSWinFont() override;
    cQVMSWinFont(const cQVMSWinFont&) = delete;
    cQVMSWinFont& operator=(const cQVMSWinFont&) = delete;

    // This class never sets the sizes: both read 0.
    int GetWidth() override { return m_width; }
    int GetHeight() override { return m_height; }
    // A face of null lets GDI choose; a failed creation leaves no font, and
    // the window then draws with the default one.
    void Create(const char* face, int width, int height) override;

    HFONT GetHandle() const { return m_font; }

private:
    void DeleteFont();

    int m_width = 0;
    int m_height = 0;
    HFONT m_font = nullptr;
};
