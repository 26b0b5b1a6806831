/*
 * Shares size, key and a zeroed 256-entry palette with derived surfaces; LoadImage fills all of
 * them from the named BMP.
 */
#include "platform/core/QVGraphicSurface.h"

#include "platform/core/QVBMPBuilder.h"

cQVGraphicSurface::cQVGraphicSurface() : m_palette(new u32[kPaletteEntries]())
{
}

cQVGraphicSurface::~cQVGraphicSurface()
{
    delete[] m_palette;
}

void cQVGraphicSurface::SetDimensions(int width, int height, bool keyed)
{
    m_width = width;
    m_height = height;
    m_hasColorKey = keyed;
}

void cQVGraphicSurface::SetColorKey(u32 colour)
{
    m_colorKey = colour;
    m_hasColorKey = true;
}

void cQVGraphicSurface::LoadImage(const char* name)
{
    cQVBMPBuilder builder(name);
    builder.Build(this);
}
