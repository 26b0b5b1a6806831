#pragma once
// How a face is drawn and lit: its texture, four packed colours split into
// 8-bit channels for the lighting, two switches and the blend arguments that
// the renderer hands to the rasterizer.
#include "platform/IQVRasterizer.h"

class cQVMaterial
{
public:
    enum eColour
    {
        kAmbient = 0,
        kDiffuse = 1,
        kSpecular = 2,
        kEmissive = 3
    };

    // No texture, switches off, every colour, channel and blend value 0.
    cQVMaterial();

    // Channel i (0 red, 1 green, 2 blue, 3 alpha) of colour k.
    int Channel(int i, int k) const { return channels[4 * i + k]; }
    // Fills the channels from the four packed colours.
    void SplitColors();

    cIQVRasterizer::cIQVTexture* texture; // not owned
    u32 colors[4];
    int channels[16]; // channel 0 of colours 0 to 3, then channel 1, ...
    bool envMapped;   // texture coordinates from the eye-space normal
    bool twoSided;    // drawn from both sides
    int blend[4];     // SetBlendMode's source A, source B, alpha source, mode
};
