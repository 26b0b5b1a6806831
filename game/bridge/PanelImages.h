#pragma once
// The twenty surfaces every cockpit panel shares: the digit strip, the eight
// backgrounds, the tick, the lit controls, the condition lights and three
// pictures of static. The first panel makes them and the last one destroys
// them, both through the factory, so they live while any panel does.

class cIQVGraphicSurface;

enum ePanelImage
{
    kImageDigits,
    kImageNav,
    kImageStatus,
    kImageTorpedoes,
    kImagePhasers,
    kImageShields,
    kImageTick,
    kImageComputer,
    kImageMap,
    kImageNavLite,
    kImageTorpLite,
    kImagePhasLite,
    kImagePhasBut,
    kImageShldLite,
    kImageCompLite,
    kImageNoise1,
    kImageNoise2,
    kImageNoise3,
    kImageConditionLights,
    kImageMessages,
    kPanelImageCount
};

// A control that has no lit image of its own.
const ePanelImage kNoPanelImage = kPanelImageCount;

// Null while no panel exists.
extern cIQVGraphicSurface* gPanelImages[kPanelImageCount];

// Loads the seventeen images and makes the three noise pictures, in the order
// of ePanelImage. On a failure the surfaces made so far are destroyed again
// and the failure goes on to the caller.
void MakePanelImages();
void DestroyPanelImages();
bool PanelImagesExist();

// Static: each of the rows gets |pitch| bytes of fresh random values, row
// after row stepping by the pitch, which is negative for a bottom-up surface.
void FillRandomBytes(unsigned char* pixels, int rows, int pitch);
