#pragma once
// How the framework's blend modes map onto the Direct3D device's states.
class cIQVD3DDevice;

enum eAlphaBlendChange
{
    kAlphaBlendKept,   // the device keeps what it had
    kAlphaBlendOff,
    kAlphaBlendOn      // source alpha over one minus source alpha
};

struct sD3DBlendDecision
{
    bool supported;       // what SetBlendMode returns
    bool textured;        // the mode draws the current texture
    bool vertexColours;   // each vertex keeps its own colour
    unsigned shadeMode;   // kD3DShadeFlat or kD3DShadeGouraud
    eAlphaBlendChange alphaBlend;
    unsigned textureBlend; // a kD3DTextureBlend value, or 0 to keep the device's
};

// The decision for sourceA, sourceB, alphaSource (eColorSource) and mode
// (eBlendMode); unknown values give an unsupported, textured decision.
sD3DBlendDecision DecideBlendMode(int sourceA, int sourceB, int alphaSource, int mode);

// Sets the decision's shade mode, alpha blending and texture blend on the
// device; the texture itself is the rasterizer's to set.
void ApplyBlendDecision(const sD3DBlendDecision& decision, cIQVD3DDevice& device);
