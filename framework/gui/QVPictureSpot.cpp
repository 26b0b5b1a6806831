/*
 * A picture spot loads its image through the shared spot loader, sizes its rectangle to the whole
 * image, and draws the image at its top-left corner.
 */
#include "framework/gui/QVPictureSpot.h"

#include "framework/gui/QVSpotImage.h"
#include "platform/IQVGraphicSurface.h"
#include "platform/IQVPlatformWindow.h"

cQVPictureSpot::cQVPictureSpot(int x, int y, const char* imageFile)
{
    // A null key means no colour key is set, so the image stays opaque.
    MakeImage(x, y, imageFile, nullptr);
}

cQVPictureSpot::cQVPictureSpot(int x, int y, const char* imageFile, u32 colourKey)
{
    MakeImage(x, y, imageFile, &colourKey);
}

void cQVPictureSpot::MakeImage(int x, int y, const char* imageFile, const u32* colourKey)
{
    m_image = LoadSpotImage(imageFile, colourKey, "CPictureSpot failed to create image");
    m_rect[0] = x;
    m_rect[1] = y;
    // Unlike a button's, the rectangle covers the whole image width.
    m_rect[2] = x + m_image->GetWidth();
    m_rect[3] = y + m_image->GetHeight();
}

cQVPictureSpot::~cQVPictureSpot()
{
    DestroySpotImage(m_image);
}

void cQVPictureSpot::Draw(cIQVPlatformWindow* window)
{
    window->DrawSurface(m_rect[0], m_rect[1], m_image, true);
}
