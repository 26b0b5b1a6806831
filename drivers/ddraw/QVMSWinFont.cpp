/*
 * Owns one GDI font handle: Create deletes any previous font before making a new one, and the
 * destructor deletes the last.
 */
#include "drivers/ddraw/QVMSWinFont.h"

cQVMSWinFont::~cQVMSWinFont()
{
    DeleteFont();
}

void cQVMSWinFont::DeleteFont()
{
    if (m_font)
        DeleteObject(m_font);
    m_font = nullptr;
}

void cQVMSWinFont::Create(const char* face, int width, int height)
{
    DeleteFont();
    m_font = CreateFontA(height, width, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, MAC_CHARSET, 0, 0, 0, 0, face);
}
