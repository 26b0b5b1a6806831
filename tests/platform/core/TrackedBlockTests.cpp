/*
 * Checks the tracked block allocator. Each block carries a header before its data holding its
 * size, a reference count and a serial, and module counters follow live blocks, live bytes, the
 * peak and the next serial. ReleaseTrackedBlock frees a block only when its count is zero;
 * otherwise it lowers the count and returns the count it had.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/core/QVTrackedBlock.h"

namespace {

// The header's second word, the reference count, sits 8 bytes before the data.
u32* ReferencesOf(void* block)
{
    return reinterpret_cast<u32*>(static_cast<unsigned char*>(block) - 8);
}

TEST(TrackedBlock, CountersFollowAllocationsAndReleases)
{
    const sTrackedBlockCounters before = GetTrackedBlockCounters();
    void* a = AllocateTrackedBlock(10000);
    void* b = AllocateTrackedBlock(200);
    std::memset(a, 0x5A, 10000);
    const sTrackedBlockCounters& now = GetTrackedBlockCounters();
    EXPECT_EQ(before.liveBlocks + 2, now.liveBlocks);
    EXPECT_EQ(before.liveBytes + 10200, now.liveBytes);
    // The peak never falls below the live bytes.
    EXPECT_GE(now.peakBytes, now.liveBytes);
    EXPECT_EQ(before.nextSerial + 2, now.nextSerial);
    // The serial is the word 4 bytes before the data and the size the word 12 bytes before, with
    // the reference count between them.
    const u32 serialA = *reinterpret_cast<u32*>(static_cast<unsigned char*>(a) - 4);
    const u32 sizeA = *reinterpret_cast<u32*>(static_cast<unsigned char*>(a) - 12);
    EXPECT_EQ(before.nextSerial, serialA);
    EXPECT_EQ(10000u, sizeA);
    EXPECT_EQ(0u, *ReferencesOf(a));

    // With no references, release frees the block and returns 0.
    EXPECT_EQ(0, ReleaseTrackedBlock(a));
    EXPECT_EQ(0, ReleaseTrackedBlock(b));
    EXPECT_EQ(before.liveBlocks, GetTrackedBlockCounters().liveBlocks);
    EXPECT_EQ(before.liveBytes, GetTrackedBlockCounters().liveBytes);
    EXPECT_GE(GetTrackedBlockCounters().peakBytes, before.liveBytes + 10200);
    // A null block is accepted and returns 0.
    EXPECT_EQ(0, ReleaseTrackedBlock(nullptr));
}

TEST(TrackedBlock, ReferencedBlockIsOnlyDecremented)
{
    void* block = AllocateTrackedBlock(64);
    *ReferencesOf(block) = 2;
    const u32 live = GetTrackedBlockCounters().liveBlocks;
    // Release returns the count before lowering it and keeps the block alive.
    EXPECT_EQ(2, ReleaseTrackedBlock(block));
    EXPECT_EQ(1u, *ReferencesOf(block));
    EXPECT_EQ(live, GetTrackedBlockCounters().liveBlocks);
    EXPECT_EQ(1, ReleaseTrackedBlock(block));
    // At zero references the block is freed, so the live count drops by one.
    EXPECT_EQ(0, ReleaseTrackedBlock(block));
    EXPECT_EQ(live - 1, GetTrackedBlockCounters().liveBlocks);
}

} // namespace
