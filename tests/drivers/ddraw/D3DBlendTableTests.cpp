/*
 * Checks the Direct3D blend table in two steps per case: DecideBlendMode turns SetBlendMode's four
 * arguments into a decision whose supported, textured and vertex-colour flags must match the row,
 * and ApplyBlendDecision must then send a recording device exactly the row's render-state calls,
 * in order. Rows cover each source alone, added and modulated textures, subtract and unknown
 * modes, and alpha blending.
 */
#include <gtest/gtest.h>

#include "drivers/ddraw/QVD3DBlendTable.h"
#include "platform/IQVRasterizer.h"
#include "tests/drivers/ddraw/RecordingD3DDevice.h"

namespace {

// Short aliases keep each table row on one line.
const int T = kSourceTexture, C = kSourceConstant, V = kSourceVertex;

struct sBlendCase
{
    int sourceA, sourceB, alphaSource, mode;
    bool supported, textured, vertexColours;
    std::vector<std::string> calls;
};

// The three calls alpha blending records, between ShadeMode and any TextureMapBlend.
const std::vector<std::string> kAlphaOn = {"AlphaBlendEnable=1", "SrcBlend=5", "DestBlend=6"};

// Takes a by value and appends b, so nested Joins build a row's call list.
std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// In each supported row ShadeMode is 1 when a colour source the mode reads is the constant and 2
// otherwise; every unsupported row records 2, and subtract and unknown modes record nothing else.
const sBlendCase kCases[] = {
    // One source alone: the texture as a decal, a flat constant or Gouraud vertex colours.
    {T, V, V, kBlendSourceA, true, true, false, {"ShadeMode=2", "AlphaBlendEnable=0", "TextureMapBlend=1"}},
    {C, T, T, kBlendSourceA, true, false, false, {"ShadeMode=1", "AlphaBlendEnable=0"}},
    {V, T, T, kBlendSourceA, true, false, true, {"ShadeMode=2", "AlphaBlendEnable=0"}},
    {7, T, T, kBlendSourceA, false, true, false, {"ShadeMode=2", "AlphaBlendEnable=0"}},
    {V, T, V, kBlendSourceB, true, true, false, {"ShadeMode=2", "AlphaBlendEnable=0", "TextureMapBlend=1"}},
    {T, C, V, kBlendSourceB, true, false, false, {"ShadeMode=1", "AlphaBlendEnable=0"}},
    {T, -1, V, kBlendSourceB, false, true, false, {"ShadeMode=2", "AlphaBlendEnable=0"}},
    // The texture added to or multiplied by a constant or the vertex colours.
    {T, C, V, kBlendAdd, true, true, false, {"ShadeMode=1", "AlphaBlendEnable=0", "TextureMapBlend=8"}},
    {T, V, V, kBlendAdd, true, true, true, {"ShadeMode=2", "AlphaBlendEnable=0", "TextureMapBlend=8"}},
    {T, T, V, kBlendAdd, false, true, false, {"ShadeMode=2", "AlphaBlendEnable=0", "TextureMapBlend=8"}},
    {V, V, V, kBlendAdd, false, true, false, {"ShadeMode=2", "AlphaBlendEnable=0"}},
    {T, C, C, kBlendModulate, true, true, false, {"ShadeMode=1", "AlphaBlendEnable=0", "TextureMapBlend=2"}},
    {T, V, T, kBlendModulate, true, true, true, {"ShadeMode=2", "AlphaBlendEnable=0", "TextureMapBlend=2"}},
    {C, V, T, kBlendModulate, false, true, false, {"ShadeMode=2", "AlphaBlendEnable=0"}},
    // Subtract and unknown modes: unsupported, alpha blending left as it was.
    {T, V, V, kBlendSubtract, false, true, false, {"ShadeMode=2"}},
    {T, V, V, 6, false, true, false, {"ShadeMode=2"}},
    {T, V, V, -1, false, true, false, {"ShadeMode=2"}},
    // Alpha blending: the alpha source decides the texture blend last.
    {T, C, T, kBlendAlphaBlend, true, true, true, Join({"ShadeMode=1"}, Join(kAlphaOn, {"TextureMapBlend=4"}))},
    {T, V, C, kBlendAlphaBlend, true, true, true, Join({"ShadeMode=2"}, Join(kAlphaOn, {"TextureMapBlend=2"}))},
    {T, T, C, kBlendAlphaBlend, false, true, false, Join({"ShadeMode=2"}, Join(kAlphaOn, {"TextureMapBlend=2"}))},
    {C, T, C, kBlendAlphaBlend, true, false, false, Join({"ShadeMode=1"}, kAlphaOn)},
    {V, T, V, kBlendAlphaBlend, true, false, true, Join({"ShadeMode=2"}, Join(kAlphaOn, {"TextureMapBlend=4"}))},
    {C, T, T, kBlendAlphaBlend, true, true, true, Join({"ShadeMode=1"}, Join(kAlphaOn, {"TextureMapBlend=4"}))},
    {9, T, C, kBlendAlphaBlend, false, false, false, Join({"ShadeMode=2"}, kAlphaOn)},
};

TEST(D3DBlendTable, EachCombinationSetsTheDeviceAsTheTableSays)
{
    for (const sBlendCase& c : kCases) {
        // Each row is traced by its arguments, so a failure names the SetBlendMode call.
        SCOPED_TRACE(::testing::Message() << "SetBlendMode(" << c.sourceA << ", " << c.sourceB << ", "
                                          << c.alphaSource << ", " << c.mode << ")");
        const sD3DBlendDecision decision = DecideBlendMode(c.sourceA, c.sourceB, c.alphaSource, c.mode);
        EXPECT_EQ(c.supported, decision.supported);
        EXPECT_EQ(c.textured, decision.textured);
        EXPECT_EQ(c.vertexColours, decision.vertexColours);
        // A fresh device per row, so calls from earlier rows are not compared.
        cRecordingD3DDevice device;
        ApplyBlendDecision(decision, device);
        // The whole call list must match, order included: (T, V, C) with the constant's alpha
        // records TextureMapBlend=2, while (T, C, T) with the texture's alpha records 4.
        EXPECT_EQ(c.calls, device.m_calls);
    }
}

} // namespace
