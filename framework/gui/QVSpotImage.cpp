/*
 * Makes spot images through the process-wide factory and destroys them through it. A load failure
 * gives the surface back before the failure moves on.
 */
#include "framework/gui/QVSpotImage.h"

#include "framework/app/QVGlobals.h"
#include "platform/IQVGraphicSurface.h"
#include "platform/IQVPlatformFactory.h"
#include "platform/QVParamException.h"

cIQVGraphicSurface* LoadSpotImage(const char* imageFile, const u32* colourKey, const char* failureText)
{
    cIQVGraphicSurface* image = gPlatformFactory->CreateSurface();
    if (!image)
        throw cQVParamException("%s", failureText);
    try {
        if (colourKey)
            image->SetColorKey(*colourKey);
        image->LoadImage(imageFile);
    } catch (...) {
        // Destroys the half-made surface before rethrowing, so a failed load leaves no surface
        // behind.
        gPlatformFactory->DestroySurface(image);
        throw;
    }
    return image;
}

void DestroySpotImage(cIQVGraphicSurface* image)
{
    gPlatformFactory->DestroySurface(image);
}
