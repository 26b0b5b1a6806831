#pragma once
// The images of the button and picture spots: made, keyed and loaded through
// the process-wide factory, and destroyed through it.
#include "platform/QVTypes.h"

class cIQVGraphicSurface;

// Makes a surface and loads the image file into it; with a key, the key is set
// first so that the reader builds a keyed surface. Throws cQVParamException
// with failureText when the factory gives no surface; a reader's failure
// leaves after the surface is destroyed again.
cIQVGraphicSurface* LoadSpotImage(const char* imageFile, const u32* colourKey, const char* failureText);

void DestroySpotImage(cIQVGraphicSurface* image);
