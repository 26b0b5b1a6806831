/*
 * Turns a blend mode and its three colour sources into one sGLBlendDecision without touching
 * OpenGL. DecideGLBlendMode picks by mode: SourceA and SourceB give one source to DecideSingle,
 * while Modulate and AlphaBlend start from DecideModulated on sourceA and then add the constant
 * colour or the blending.
 */
#include "drivers/opengl/QVGLBlendTable.h"

#include "platform/IQVRasterizer.h"

namespace {

// SourceA and SourceB: one source alone.
sGLBlendDecision DecideSingle(int source)
{
    switch (source) {
    case kSourceTexture: return {kGLTextureReplace, false, false};
    case kSourceConstant: return {kGLTextureOff, true, false};
    case kSourceVertex: return {kGLTextureOff, false, false};
    }
    // A source outside the three leaves texturing as it was and keeps the vertex colours.
    return {kGLTextureKept, false, false};
}

// The colour of Modulate and AlphaBlend: the texel times the colour, or a
// colour alone.
sGLBlendDecision DecideModulated(int sourceA)
{
    switch (sourceA) {
    case kSourceTexture: return {kGLTextureModulate, false, false};
    case kSourceConstant: return {kGLTextureOff, true, false};
    case kSourceVertex: return {kGLTextureOff, false, false};
    }
    return {kGLTextureKept, false, false};
}

sGLBlendDecision DecideAlphaBlend(int sourceA, int alphaSource)
{
    sGLBlendDecision d = DecideModulated(sourceA);
    d.blend = true;
    // The alpha source can turn texturing on by itself: with sourceA vertex and alphaSource
    // texture, the texture goes from off to modulate so the texel takes part.
    if (alphaSource == kSourceTexture)
        d.texture = kGLTextureModulate;
    else if (alphaSource == kSourceConstant)
        d.constantColour = true;
    return d;
}

} // namespace

sGLBlendDecision DecideGLBlendMode(int sourceA, int sourceB, int alphaSource, int mode)
{
    switch (mode) {
    case kBlendSourceA:
        return DecideSingle(sourceA);
    case kBlendSourceB:
        return DecideSingle(sourceB);
    case kBlendModulate: {
        sGLBlendDecision d = DecideModulated(sourceA);
        if (sourceB == kSourceConstant)
            d.constantColour = true;
        return d;
    }
    case kBlendAlphaBlend:
        return DecideAlphaBlend(sourceA, alphaSource);
    }
    // An unknown mode still leaves blending off and texturing as it was.
    return {kGLTextureKept, false, false};
}
