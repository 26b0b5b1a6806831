/*
 * Allocates with malloc a 12-byte header followed by the caller's bytes, hands out the address
 * just past the header, and keeps driver-wide counts of live blocks, live bytes and peak bytes.
 */
#include "platform/core/QVTrackedBlock.h"

#include <cstdlib>
#include <new>

#include "platform/QVParamException.h"

namespace {

struct sHeader
{
    u32 size;
    u32 references;
    u32 serial;
};

static_assert(sizeof(sHeader) == 12, "the header is three 32-bit words");

sTrackedBlockCounters sCounters = {0, 0, 0, 0};

sHeader* HeaderOf(void* block)
{
    return reinterpret_cast<sHeader*>(static_cast<unsigned char*>(block) - sizeof(sHeader));
}

} // namespace

void* AllocateTrackedBlock(u32 bytes)
{
    const std::size_t total = sizeof(sHeader) + static_cast<std::size_t>(bytes);
    // Catches a wrap where size_t is 32 bits: bytes 0xFFFFFFF8 gives total 4, which is smaller
    // than bytes, so it throws.
    if (total < bytes)
        throw cQVParamException("Memory alloc failed");
    sHeader* header = static_cast<sHeader*>(std::malloc(total));
    if (!header)
        throw cQVParamException("Memory alloc failed");
    header->size = bytes;
    header->references = 0;
    // The serial is the count of blocks made before this one.
    header->serial = sCounters.nextSerial++;
    ++sCounters.liveBlocks;
    sCounters.liveBytes += bytes;
    if (sCounters.liveBytes > sCounters.peakBytes)
        sCounters.peakBytes = sCounters.liveBytes;
    return header + 1;
}

int ReleaseTrackedBlock(void* block)
{
    if (!block)
        return 0;
    sHeader* header = HeaderOf(block);
    // Post-decrement returns the former value: 2 returns 2 and leaves 1. Only a call that finds 0
    // frees the block.
    if (header->references != 0)
        return static_cast<int>(header->references--);
    // Live figures drop by the recorded size; the peak is left untouched.
    sCounters.liveBytes -= header->size;
    --sCounters.liveBlocks;
    std::free(header);
    return 0;
}

const sTrackedBlockCounters& GetTrackedBlockCounters()
{
    return sCounters;
}
