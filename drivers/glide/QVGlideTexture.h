#pragma once
// The layout of a Glide texture: the level of detail and aspect ratio that
// a width x height texture is described to Glide with.
#include "drivers/glide2x/glide2x.h"

// LOD, aspect ratio and coordinate scales of a width x height texture.
struct sGlideTextureLayout
{
    GrLOD_t lod;
    GrAspectRatio_t aspect;
    float sScale, tScale; // 256 for the longer side
};

// Throws "Unsupported GLIDE texture LOD" for a longer side that is not a
// power of two up to 256, "Unsupported GLIDE texture aspect ratio" for a
// ratio other than 1, 2, 4 or 8 (exactly: a shorter side that is not the
// longer one divided by a power of two would make the download read past the
// texels).
sGlideTextureLayout ChooseGlideTextureLayout(int width, int height);
