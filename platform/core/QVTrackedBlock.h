#pragma once
// Pixel blocks with a small header of size, reference count and serial
// number, counted driver-wide so that leaks show in the live figures. The
// drivers' buffers that keep their pixels in plain memory are made of them.
#include "platform/QVTypes.h"

struct sTrackedBlockCounters
{
    u32 nextSerial;
    u32 liveBlocks;
    u32 liveBytes;
    u32 peakBytes;
};

// A block of bytes bytes (contents undefined) with reference count 0; throws
// cQVParamException "Memory alloc failed" when it cannot be had.
void* AllocateTrackedBlock(u32 bytes);

// When the block's reference count is above 0 it is decreased and its former
// value returned; otherwise the block is freed and 0 returned. Null is
// ignored.
int ReleaseTrackedBlock(void* block);

const sTrackedBlockCounters& GetTrackedBlockCounters();
