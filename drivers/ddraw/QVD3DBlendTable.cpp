/*
 * Turns a framework blend mode and its colour sources into one sD3DBlendDecision, then writes that
 * decision to the device as render states. Deciding and applying are separate steps, and each mode
 * has its own decider. Every decider starts from the unsupported default and fills in only the
 * cases it accepts.
 */
#include "drivers/ddraw/QVD3DBlendTable.h"

#include "drivers/ddraw/IQVD3DDevice.h"
#include "platform/IQVRasterizer.h"

namespace {

sD3DBlendDecision Unsupported()
{
    // The default every decider starts from: textured, Gouraud, alpha blending left as it is and
    // no texture blend. Applied as it stands, an unknown mode changes only the shade mode.
    return {false, true, false, kD3DShadeGouraud, kAlphaBlendKept, 0};
}

// SourceA and SourceB: one source alone.
sD3DBlendDecision DecideSingle(int source)
{
    // A lone texture is drawn as a decal; a constant is flat-shaded with no texture; vertex
    // colours stay Gouraud. An unknown source stays unsupported but still turns alpha blending
    // off. textureBlend stays 0 in the untextured cases, so the device keeps its former texture
    // blend.
    sD3DBlendDecision d = Unsupported();
    d.alphaBlend = kAlphaBlendOff;
    switch (source) {
    case kSourceTexture:
        d.textureBlend = kD3DTextureBlendDecal;
        d.supported = true;
        break;
    case kSourceConstant:
        d.textured = false;
        d.shadeMode = kD3DShadeFlat;
        d.supported = true;
        break;
    case kSourceVertex:
        d.textured = false;
        d.vertexColours = true;
        d.supported = true;
        break;
    }
    return d;
}

// Add and Modulate: the texture combined with a constant or with the vertex colours.
sD3DBlendDecision DecideCombined(int sourceA, int sourceB, unsigned textureBlend)
{
    sD3DBlendDecision d = Unsupported();
    d.alphaBlend = kAlphaBlendOff;
    // Only the texture can be source A here; any other source A gives an unsupported decision with
    // alpha blending off and no texture blend.
    if (sourceA != kSourceTexture)
        return d;
    d.textureBlend = textureBlend;
    if (sourceB == kSourceConstant) {
        d.shadeMode = kD3DShadeFlat;
        d.supported = true;
    } else if (sourceB == kSourceVertex) {
        d.vertexColours = true;
        d.supported = true;
    }
    return d;
}

sD3DBlendDecision DecideAlphaBlend(int sourceA, int sourceB, int alphaSource)
{
    sD3DBlendDecision d = Unsupported();
    // Starts untextured; only a texture source A or a texture alpha source turns the texture back
    // on.
    d.textured = false;
    d.alphaBlend = kAlphaBlendOn;
    if (sourceA == kSourceTexture) {
        d.textured = true;
        d.textureBlend = kD3DTextureBlendModulate;
        if (sourceB == kSourceConstant) {
            d.shadeMode = kD3DShadeFlat;
            d.supported = true;
        } else if (sourceB == kSourceVertex) {
            d.vertexColours = true;
            d.supported = true;
        }
    } else if (sourceA == kSourceConstant) {
        d.shadeMode = kD3DShadeFlat;
        d.supported = true;
    } else if (sourceA == kSourceVertex) {
        d.vertexColours = true;
        d.supported = true;
    }
    // The alpha comes from the texel or the vertex whatever the colour
    // sources are; a constant alpha changes nothing.
    if (alphaSource == kSourceTexture) {
        d.textured = true;
        d.vertexColours = true;
        d.textureBlend = kD3DTextureBlendModulateAlpha;
    } else if (alphaSource == kSourceVertex) {
        d.vertexColours = true;
        d.textureBlend = kD3DTextureBlendModulateAlpha;
    }
    return d;
}

} // namespace

sD3DBlendDecision DecideBlendMode(int sourceA, int sourceB, int alphaSource, int mode)
{
    switch (mode) {
    case kBlendSourceA:
        return DecideSingle(sourceA);
    case kBlendSourceB:
        return DecideSingle(sourceB);
    case kBlendAdd:
        return DecideCombined(sourceA, sourceB, kD3DTextureBlendAdd);
    case kBlendModulate:
        return DecideCombined(sourceA, sourceB, kD3DTextureBlendModulate);
    case kBlendAlphaBlend:
        return DecideAlphaBlend(sourceA, sourceB, alphaSource);
    default:
        return Unsupported();
    }
}

void ApplyBlendDecision(const sD3DBlendDecision& decision, cIQVD3DDevice& device)
{
    device.SetRenderState(kD3DShadeMode, decision.shadeMode);
    // kAlphaBlendKept sends no alpha states at all.
    if (decision.alphaBlend == kAlphaBlendOff) {
        device.SetRenderState(kD3DAlphaBlendEnable, kD3DFalse);
    } else if (decision.alphaBlend == kAlphaBlendOn) {
        device.SetRenderState(kD3DAlphaBlendEnable, kD3DTrue);
        device.SetRenderState(kD3DSrcBlend, kD3DBlendSrcAlpha);
        device.SetRenderState(kD3DDestBlend, kD3DBlendInvSrcAlpha);
    }
    // A texture blend of 0 sends nothing, so the device keeps the blend it had.
    if (decision.textureBlend != 0)
        device.SetRenderState(kD3DTextureMapBlend, decision.textureBlend);
}
