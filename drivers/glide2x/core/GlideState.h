/*
 * Defaults draw iterated colour into the back buffer with no culling, depth test, blending, chroma
 * key or fog; the scan converter keeps this struct by reference, so each change reaches the next
 * draw.
 */
#pragma once
// The rendering state that the Glide calls set and every pixel reads.
#include "drivers/glide2x/glide2x.h"

struct sGlideState
{
    int cullMode = GR_CULL_DISABLE;
    int depthMode = GR_DEPTHBUFFER_DISABLE;
    int depthFunction = GR_CMP_LESS;
    bool depthMask = true;
    int colorCombine = GR_COLORCOMBINE_ITRGB;
    int alphaSource = GR_ALPHASOURCE_CC_ALPHA;
    int blendSource = GR_BLEND_ONE;
    int blendDest = GR_BLEND_ZERO;
    GrColor_t constant = 0;
    bool chromaKey = false;
    GrColor_t chromaValue = 0;
    bool fog = false;
    GrFog_t fogTable[GR_FOG_TABLE_SIZE] = {};
    GrColor_t fogColor = 0;
    bool bilinear = false;
    int renderBuffer = GR_BUFFER_BACKBUFFER;
};
