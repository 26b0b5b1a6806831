/*
 * Builds and tears down the twenty surfaces that the cockpit panels share in gPanelImages.
 * MakePanelImages walks the slots in enum order and loads a bitmap for each slot that has a file
 * name. It fills each of the three slots without one with a new surface of random bytes.
 * DestroyPanelImages walks a fixed order that names every slot once, hands each surface back to
 * the factory and nulls the slot. PanelImagesExist tests only the first slot, which is made first
 * and nulled on any teardown.
 */
#include "game/bridge/PanelImages.h"

#include <cstddef>
#include <cstdlib>

#include "framework/app/QVGlobals.h"
#include "platform/QVParamException.h"
#include "framework/app/QVRandom.h"
#include "framework/gui/QVSpotImage.h"
#include "platform/IQVGraphicSurface.h"
#include "platform/IQVPlatformFactory.h"

cIQVGraphicSurface* gPanelImages[kPanelImageCount] = {};

namespace {

// The size of each noise picture in pixels.
enum { kNoiseWidth = 320, kNoiseHeight = 164 };

const char* const kFailure = "Control panel failed to create image";

// The files of the loaded images by ePanelImage; null for the noise pictures.
const char* const kImageFiles[kPanelImageCount] = {
    "bmp\\digits.bmp",   "bmp\\navpanel.bmp", "bmp\\status.bmp",   "bmp\\torpanel.bmp", "bmp\\phasers.bmp",
    "bmp\\shields.bmp",  "bmp\\phaschek.bmp", "bmp\\computer.bmp", "bmp\\mappanel.bmp", "bmp\\navlite.bmp",
    "bmp\\torplite.bmp", "bmp\\phaslite.bmp", "bmp\\phasbut.bmp",  "bmp\\shldlite.bmp", "bmp\\complite.bmp",
    nullptr,             nullptr,             nullptr,             "bmp\\condlite.bmp", "bmp\\msgpanel.bmp",
};

// Every ePanelImage value appears here exactly once, so one pass nulls all twenty slots whatever
// order they were made in.
const ePanelImage kDestroyOrder[kPanelImageCount] = {
    kImageDigits,    kImageNav,      kImageTorpedoes, kImageStatus,          kImagePhasers,
    kImageShields,   kImageTick,     kImageNoise1,    kImageNoise2,          kImageNoise3,
    kImageConditionLights, kImageMessages, kImageComputer, kImageMap,   kImageNavLite,
    kImagePhasLite,  kImagePhasBut,  kImageTorpLite,  kImageShldLite,        kImageCompLite,
};

// A surface that fails to load is destroyed again before the failure goes on.
cIQVGraphicSurface* Load(const char* file)
{
    return LoadSpotImage(file, nullptr, kFailure);
}

cIQVGraphicSurface* MakeNoise()
{
    // The noise surface is made directly through the factory, not loaded, so its failure is
    // reported here with the same message a failed load gives.
    cIQVGraphicSurface* surface = gPlatformFactory->CreateSurface();
    if (!surface)
        throw cQVParamException("%s", kFailure);
    surface->SetDimensions(kNoiseWidth, kNoiseHeight, false);
    // If the lock yields no pixels, the surface is still returned and kept, only without its
    // random fill.
    if (void* pixels = surface->Lock()) {
        FillRandomBytes(static_cast<unsigned char*>(pixels), surface->GetHeight(), surface->GetPitch());
        surface->Unlock();
    }
    return surface;
}

} // namespace

void MakePanelImages()
{
    try {
        // A slot whose file is null is one of the three noise pictures, at indexes 15 to 17.
        for (int i = 0; i < kPanelImageCount; ++i)
            gPanelImages[i] = kImageFiles[i] ? Load(kImageFiles[i]) : MakeNoise();
    } catch (...) {
        // Slots filled before the failure are destroyed and nulled, so PanelImagesExist answers
        // false afterwards.
        DestroyPanelImages();
        throw;
    }
}

void DestroyPanelImages()
{
    for (ePanelImage image : kDestroyOrder) {
        // Slots that are already null are skipped, so the call can be repeated and is safe to run
        // after a partial build.
        if (gPanelImages[image])
            gPlatformFactory->DestroySurface(gPanelImages[image]);
        gPanelImages[image] = nullptr;
    }
}

bool PanelImagesExist()
{
    // Digits is slot 0, made first and nulled on every teardown, so it stands for the whole set.
    return gPanelImages[kImageDigits] != nullptr;
}

void FillRandomBytes(unsigned char* pixels, int rows, int pitch)
{
    // The whole stride is filled, padding included, so no byte of a row stays stale whatever the
    // surface's row alignment.
    const int rowBytes = std::abs(pitch);
    for (int row = 0; row < rows; ++row) {
        // With a pitch of -640, row 2 starts 1280 bytes before pixels, which walks a bottom-up
        // surface from the pointer the lock returned.
        unsigned char* line = pixels + static_cast<std::ptrdiff_t>(row) * pitch;
        for (int i = 0; i < rowBytes; ++i)
            line[i] = static_cast<unsigned char>(Random());
    }
}
