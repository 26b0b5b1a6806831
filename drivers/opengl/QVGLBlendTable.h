#pragma once
// How the framework's blend modes map onto OpenGL's texturing, texture
// environment and blending.

enum eGLTextureUse
{
    kGLTextureKept,    // texturing stays as it was
    kGLTextureOff,
    // The texel alone, its alpha too: keyed texels (alpha 0) stay
    // transparent, where GL_DECAL would show the vertex colour through them.
    kGLTextureReplace,
    kGLTextureModulate // the texel times the colour
};

struct sGLBlendDecision
{
    eGLTextureUse texture;
    bool constantColour; // every vertex takes the constant colour
    bool blend;          // source alpha over one minus source alpha
};

// The decision for sourceA, sourceB, alphaSource (eColorSource) and mode
// (eBlendMode). Every combination is accepted; those OpenGL has no state for
// (Add, Subtract, unknown values) change nothing but the blending, which is
// off.
sGLBlendDecision DecideGLBlendMode(int sourceA, int sourceB, int alphaSource, int mode);
