/*
 * Checks the rasterizer's state handling: render states, blend mode, colour and texture, the stack
 * kept by PushState and PopState, removing a dropped texture from every saved state, and which
 * rasterizer is current. The test subclass opens DropTexture and GetCurrentState to the tests. The
 * recording wrapper logs each call, so the order in which PopState reapplies saved values can be
 * checked.
 */
#include <gtest/gtest.h>

#include "platform/core/QVRasterizer.h"
#include "tests/support/RecordingRasterizer.h"

namespace {

class cTestRasterizer : public cRecordingRasterizerT<cQVRasterizer>
{
public:
    using cQVRasterizer::DropTexture;
    using cQVRasterizer::GetCurrentState;
};

// Used here only as values of the texture state.
cRecordingTexture gTextureA(32, 32, kTextureColour, 4);
cRecordingTexture gTextureB(64, 32, kTextureColour, 4);

// Compares every field of two states, each render state by index so a failure names it.
void ExpectStatesEqual(const cQVRasterizer::sRasterizerState& a, const cQVRasterizer::sRasterizerState& b)
{
    for (int i = 0; i < kRenderStateCount; ++i)
        EXPECT_EQ(a.renderStates[i], b.renderStates[i]) << "render state " << i;
    EXPECT_EQ(a.colour, b.colour);
    EXPECT_EQ(a.sourceA, b.sourceA);
    EXPECT_EQ(a.sourceB, b.sourceB);
    EXPECT_EQ(a.alphaSource, b.alphaSource);
    EXPECT_EQ(a.mode, b.mode);
    EXPECT_EQ(a.texture, b.texture);
}

TEST(Rasterizer, StartsWithEverythingOffAndZero)
{
    cTestRasterizer rasterizer;
    const cQVRasterizer::sRasterizerState& state = rasterizer.GetCurrentState();
    for (int i = 0; i < kRenderStateCount; ++i)
        EXPECT_FALSE(rasterizer.GetRenderState(i));
    EXPECT_EQ(0u, state.colour);
    EXPECT_EQ(0, state.sourceA);
    EXPECT_EQ(0, state.sourceB);
    EXPECT_EQ(0, state.alphaSource);
    EXPECT_EQ(0, state.mode);
    EXPECT_EQ(nullptr, state.texture);
}

TEST(Rasterizer, PopRestoresAndReappliesEverySavedValueInOrder)
{
    cTestRasterizer rasterizer;
    rasterizer.SetRenderState(kRenderDepthTest, true);
    rasterizer.SetRenderState(9, true);
    rasterizer.SetBlendMode(kSourceTexture, kSourceVertex, kSourceConstant, kBlendModulate);
    rasterizer.SetColor(0x11223344);
    rasterizer.SetTexture(&gTextureA);
    const cQVRasterizer::sRasterizerState before = rasterizer.GetCurrentState();

    rasterizer.PushState();
    // Every render state is changed after the push, so a pop that skips one shows.
    for (int i = 0; i < kRenderStateCount; ++i)
        rasterizer.SetRenderState(i, i % 3 == 0);
    EXPECT_TRUE(rasterizer.SetBlendMode(kSourceConstant, kSourceTexture, kSourceVertex, kBlendAlphaBlend));
    rasterizer.SetColor(0xFFFFFFFF);
    rasterizer.SetTexture(&gTextureB);
    // Clearing here leaves only the calls PopState itself makes.
    rasterizer.m_calls.clear();
    rasterizer.PopState();

    ExpectStatesEqual(before, rasterizer.GetCurrentState());
    const std::vector<sRasterizerCall>& calls = rasterizer.m_calls;
    // PopState logs itself, then reapplies each render state in index order, then blend mode,
    // colour and texture. SetBlendMode sitting at index 17 shows there are 16 render states, so
    // that is 1 + 16 + 3 = 20 calls.
    ASSERT_EQ(1u + kRenderStateCount + 3u, calls.size());
    EXPECT_EQ("PopState", calls[0].name);
    for (int i = 0; i < kRenderStateCount; ++i) {
        const sRasterizerCall& call = calls[1 + i];
        EXPECT_EQ("SetRenderState", call.name);
        EXPECT_EQ((std::vector<int>{i, before.renderStates[i]}), call.args);
    }
    EXPECT_EQ("SetBlendMode", calls[17].name);
    EXPECT_EQ((std::vector<int>{kSourceTexture, kSourceVertex, kSourceConstant, kBlendModulate}), calls[17].args);
    EXPECT_EQ("SetColor", calls[18].name);
    EXPECT_EQ(0x11223344u, calls[18].colour);
    EXPECT_EQ("SetTexture", calls[19].name);
    EXPECT_EQ(&gTextureA, calls[19].texture);
}

TEST(Rasterizer, NestedPushesPopInReverseOrder)
{
    cTestRasterizer rasterizer;
    rasterizer.SetColor(1);
    rasterizer.PushState();
    rasterizer.SetColor(2);
    rasterizer.SetTexture(&gTextureA);
    rasterizer.PushState();
    rasterizer.SetColor(3);
    rasterizer.SetTexture(&gTextureB);

    // Each pop restores the state saved by the matching push, newest first.
    rasterizer.PopState();
    EXPECT_EQ(2u, rasterizer.GetCurrentState().colour);
    EXPECT_EQ(&gTextureA, rasterizer.GetCurrentState().texture);
    rasterizer.PopState();
    EXPECT_EQ(1u, rasterizer.GetCurrentState().colour);
    EXPECT_EQ(nullptr, rasterizer.GetCurrentState().texture);
}

TEST(Rasterizer, DroppedTextureLeavesNoCurrentOrSavedStateHoldingIt)
{
    cTestRasterizer rasterizer;
    rasterizer.SetTexture(&gTextureA);
    rasterizer.PushState();
    rasterizer.SetTexture(&gTextureB);
    rasterizer.PushState();
    rasterizer.SetTexture(&gTextureA);
    rasterizer.m_calls.clear();

    // Dropping A clears it from the current state with one SetTexture(nullptr) and from the bottom
    // saved state, while the saved B stays.
    rasterizer.DropTexture(&gTextureA);
    ASSERT_EQ(std::vector<std::string>{"SetTexture"}, rasterizer.Names());
    EXPECT_EQ(nullptr, rasterizer.m_calls[0].texture);
    EXPECT_EQ(nullptr, rasterizer.GetCurrentState().texture);
    rasterizer.PopState();
    EXPECT_EQ(&gTextureB, rasterizer.GetCurrentState().texture);
    // The bottom saved state held A, so it comes back with no texture.
    rasterizer.PopState();
    EXPECT_EQ(nullptr, rasterizer.GetCurrentState().texture);

    rasterizer.SetTexture(&gTextureB);
    rasterizer.m_calls.clear();
    rasterizer.DropTexture(&gTextureA); // another texture: nothing changes
    EXPECT_TRUE(rasterizer.Names().empty());
    EXPECT_EQ(&gTextureB, rasterizer.GetCurrentState().texture);
}

TEST(Rasterizer, PopWithNothingSavedChangesNothing)
{
    cTestRasterizer rasterizer;
    rasterizer.SetColor(7);
    rasterizer.SetRenderState(kRenderBilinear, true);
    rasterizer.m_calls.clear();
    // The pop is logged, but with an empty stack nothing is restored or reapplied.
    rasterizer.PopState();
    EXPECT_EQ(std::vector<std::string>{"PopState"}, rasterizer.Names());
    EXPECT_EQ(7u, rasterizer.GetCurrentState().colour);
    EXPECT_TRUE(rasterizer.GetRenderState(kRenderBilinear));
}

TEST(Rasterizer, RenderStatesOutsideTheTableAreIgnored)
{
    cTestRasterizer rasterizer;
    const cQVRasterizer::sRasterizerState before = rasterizer.GetCurrentState();
    // Indices below zero and from kRenderStateCount up, the most negative int included, are
    // ignored when set and read back as false.
    for (int state : {-1, int(kRenderStateCount), 1000, -2147483647 - 1}) {
        rasterizer.SetRenderState(state, true);
        EXPECT_FALSE(rasterizer.GetRenderState(state)) << state;
    }
    ExpectStatesEqual(before, rasterizer.GetCurrentState());
    // The last valid index still takes a value.
    rasterizer.SetRenderState(kRenderStateCount - 1, true);
    EXPECT_TRUE(rasterizer.GetRenderState(kRenderStateCount - 1));
}

TEST(Rasterizer, NewestLiveRasterizerIsCurrentAndADestroyedOneIsNever)
{
    auto older = std::make_unique<cTestRasterizer>();
    EXPECT_EQ(older.get(), GetCurrentRasterizer());
    auto newer = std::make_unique<cTestRasterizer>();
    EXPECT_EQ(newer.get(), GetCurrentRasterizer());

    // Destroying the current one leaves none current; it does not fall back to the older live one.
    newer.reset();
    EXPECT_EQ(nullptr, GetCurrentRasterizer());

    newer = std::make_unique<cTestRasterizer>();
    // Destroying a rasterizer that is not current leaves the current one unchanged.
    older.reset(); // not current: destroying it leaves the current one alone
    EXPECT_EQ(newer.get(), GetCurrentRasterizer());
    newer.reset();
    EXPECT_EQ(nullptr, GetCurrentRasterizer());
}

} // namespace
