/*
 * Checks that cQVD3DStateCache passes a render state, stage state or texture to its device only
 * when the value differs from the last one it sent, using cRecordingD3DDevice to see what arrives.
 * The cache forgets everything when the device changes, and drops calls made while it has no
 * device.
 */
#include <gtest/gtest.h>

#include "drivers/ddraw/QVD3DStateCache.h"
#include "tests/drivers/ddraw/RecordingD3DDevice.h"

namespace {

// The nine calls reach the device five times. The second ZEnable=1, MagFilter=2, texture 16 and
// null each repeat the value just sent, which gives 3 state calls, 2 texture binds and 4 skipped.
TEST(D3DStateCache, RepeatsNeverReachTheDevice)
{
    cRecordingD3DDevice device;
    cQVD3DStateCache cache;
    cache.SetDevice(&device);
    cache.SetRenderState(kD3DZEnable, kD3DTrue);
    cache.SetRenderState(kD3DZEnable, kD3DTrue);
    cache.SetStageState(kD3DStageMagFilter, kD3DFilterLinear);
    cache.SetStageState(kD3DStageMagFilter, kD3DFilterLinear);
    cache.SetTexture(DeviceHandle(16));
    cache.SetTexture(DeviceHandle(16));
    cache.SetRenderState(kD3DZEnable, kD3DFalse);
    cache.SetTexture(nullptr);
    cache.SetTexture(nullptr);

    const std::vector<std::string> expected = {"ZEnable=1", "MagFilter=2", "SetTexture 16", "ZEnable=0",
                                               "SetTexture null"};
    EXPECT_EQ(expected, device.m_calls);
    EXPECT_EQ(3, cache.GetCounts().stateCalls);
    EXPECT_EQ(2, cache.GetCounts().textureBinds);
    EXPECT_EQ(4, cache.GetCounts().skipped);
}

// If render and stage states shared one cache keyed by number, stage state 16 = 2 would be skipped
// and only one call would be recorded.
TEST(D3DStateCache, RenderAndStageStatesOfTheSameNumberAreApart)
{
    cRecordingD3DDevice device;
    cQVD3DStateCache cache;
    cache.SetDevice(&device);
    cache.SetRenderState(16, 2);
    cache.SetStageState(16, 2);
    EXPECT_EQ(2u, device.m_calls.size());
}

// Changing the device clears what was remembered, so the same two values reach the second device
// again.
TEST(D3DStateCache, ANewDeviceGetsEveryStateAgain)
{
    cRecordingD3DDevice first, second;
    cQVD3DStateCache cache;
    cache.SetDevice(&first);
    cache.SetRenderState(kD3DZEnable, kD3DTrue);
    cache.SetTexture(DeviceHandle(16));
    cache.SetDevice(&second);
    cache.SetRenderState(kD3DZEnable, kD3DTrue);
    cache.SetTexture(DeviceHandle(16));
    EXPECT_EQ((std::vector<std::string>{"ZEnable=1", "SetTexture 16"}), second.m_calls);
}

// A bind the device refuses is not remembered, so the repeat reaches the device again and returns
// the same -5.
TEST(D3DStateCache, ARefusedTextureIsTriedAgain)
{
    cRecordingD3DDevice device;
    device.m_refusedTexture = DeviceHandle(16);
    device.m_refusal = -5;
    cQVD3DStateCache cache;
    cache.SetDevice(&device);
    EXPECT_EQ(-5, cache.SetTexture(DeviceHandle(16)));
    EXPECT_EQ(-5, cache.SetTexture(DeviceHandle(16)));
    EXPECT_EQ(2u, device.m_calls.size());
}

// Calls made with no device return 0 and move no counter.
TEST(D3DStateCache, WithoutADeviceEveryCallIsDropped)
{
    cQVD3DStateCache cache;
    EXPECT_EQ(0, cache.SetRenderState(kD3DZEnable, kD3DTrue));
    EXPECT_EQ(0, cache.SetTexture(DeviceHandle(16)));
    EXPECT_EQ(0, cache.BeginScene());
    const sD3DTLVertex v[3] = {};
    EXPECT_EQ(0, cache.DrawPrimitive(kD3DTriangleList, v, 3));
    EXPECT_EQ(0, cache.GetCounts().scenes + cache.GetCounts().primitives + cache.GetCounts().stateCalls);

    cRecordingD3DDevice device;
    cache.SetDevice(&device);
    // Because the dropped ZEnable=1 was never cached, this identical value still reaches the new
    // device.
    cache.SetRenderState(kD3DZEnable, kD3DTrue); // nothing was remembered from before
    EXPECT_EQ(std::vector<std::string>{"ZEnable=1"}, device.m_calls);
}

} // namespace
