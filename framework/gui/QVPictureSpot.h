#pragma once
// An image shown at a position. It owns its image and never reports an id.
#include "framework/gui/QVHotSpot.h"
#include "platform/QVTypes.h"

class cIQVGraphicSurface;

class cQVPictureSpot : public cQVHotSpot
{
public:
    // An opaque image.
    cQVPictureSpot(int x, int y, const char* imageFile);
    // An image with a transparent colour.
    cQVPictureSpot(int x, int y, const char* imageFile, u32 colourKey);
    ~cQVPictureSpot() override;
    cQVPictureSpot(const cQVPictureSpot&) = delete;
    cQVPictureSpot& operator=(const cQVPictureSpot&) = delete;

    void Draw(cIQVPlatformWindow* window) override;

private:
    void MakeImage(int x, int y, const char* imageFile, const u32* colourKey);

    cIQVGraphicSurface* m_image = nullptr;
};
