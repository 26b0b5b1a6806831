#include "drivers/glide/QVGlideTextureMemory.h"

#include <algorithm>

#include "drivers/glide/QVGlideTexture.h"
#include "drivers/glide2x/glide2x.h"

namespace {

const u32 kLayoutBlock = 0x200000; // 2 MB
const std::size_t kListStep = 2000;

std::vector<sTextureBlock> gFreeBlocks;
std::vector<cQVGlideTexture*> gResident;
u32 gMinAddress = 0;
u32 gMaxAddress = 0;
int gFrameCounter = 0;

// Both lists remove an entry by moving the last one into its place.
template <class tEntry>
void RemoveAt(std::vector<tEntry>& list, std::size_t i)
{
    list[i] = list.back();
    list.pop_back();
}

template <class tEntry>
void Append(std::vector<tEntry>& list, const tEntry& entry)
{
    if (list.size() == list.capacity())
        list.reserve(list.capacity() + kListStep);
    list.push_back(entry);
}

void LayOutFreeBlocks()
{
    std::vector<sTextureBlock> blocks;
    blocks.reserve(kListStep);
    for (u32 offset = 0; offset < gMaxAddress - gMinAddress; offset += kLayoutBlock) {
        const u32 start = gMinAddress + offset;
        Append(blocks, sTextureBlock{start, std::min(kLayoutBlock, gMaxAddress - start)});
    }
    gFreeBlocks.swap(blocks);
}

void Unlist(cQVGlideTexture* t)
{
    for (std::size_t i = 0; i < gResident.size(); ++i)
        if (gResident[i] == t) {
            RemoveAt(gResident, i);
            break;
        }
    t->resident = false;
}

// Free memory never overlaps a placed texture: whatever part of a free block
// falls inside [start, start + size) is cut away.
void CutFromFreeList(u32 start, u32 size)
{
    const u32 end = start + size;
    for (std::size_t i = 0; i < gFreeBlocks.size();) {
        sTextureBlock& block = gFreeBlocks[i];
        const u32 blockEnd = block.start + block.size;
        if (blockEnd <= start || block.start >= end) {
            ++i;
            continue;
        }
        if (block.start >= start && blockEnd <= end) {
            RemoveAt(gFreeBlocks, i);
            continue;
        }
        if (block.start < start && blockEnd > end) {
            block.size = start - block.start;
            Append(gFreeBlocks, sTextureBlock{end, blockEnd - end});
        } else if (block.start < start) {
            block.size = start - block.start;
        } else {
            block.size = blockEnd - end;
            block.start = end;
        }
        ++i;
    }
}

bool TakeFreeBlock(cQVGlideTexture* t)
{
    for (std::size_t i = 0; i < gFreeBlocks.size(); ++i) {
        sTextureBlock& block = gFreeBlocks[i];
        if (block.size < t->size)
            continue;
        t->address = block.start;
        block.start += t->size;
        block.size -= t->size;
        if (block.size == 0)
            RemoveAt(gFreeBlocks, i);
        return true;
    }
    return false;
}

template <class tTest>
bool TakePlaceOf(cQVGlideTexture* t, tTest test)
{
    for (std::size_t i = 0; i < gResident.size(); ++i) {
        cQVGlideTexture* r = gResident[i];
        if (!test(r))
            continue;
        t->address = r->address;
        r->resident = false;
        RemoveAt(gResident, i);
        return true;
    }
    return false;
}

// The run of neighbours from the lowest resident address up; false when it
// cannot be made large enough.
bool EvictRun(cQVGlideTexture* t)
{
    if (gResident.empty())
        return false;
    u32 start = gResident[0]->address;
    for (cQVGlideTexture* r : gResident)
        start = std::min(start, r->address);
    u32 end = start + gResident[0]->size;
    auto evictWithin = [&]() {
        for (cQVGlideTexture* r : gResident)
            if (r->address >= start && r->address <= end) {
                end = std::max(end, r->address + r->size);
                Unlist(r);
                return true;
            }
        return false;
    };
    while (end - start < t->size) {
        if (evictWithin())
            continue;
        u32 next = 0;
        bool found = false;
        for (cQVGlideTexture* r : gResident)
            if (r->address > end && (!found || r->address < next)) {
                next = r->address;
                found = true;
            }
        if (!found)
            return false;
        end = next;
    }
    // The run may be long enough before the textures inside it are gone.
    for (std::size_t i = 0; i < gResident.size();) {
        cQVGlideTexture* r = gResident[i];
        if (r->address < start + t->size && r->address + r->size > start)
            Unlist(r);
        else
            ++i;
    }
    t->address = start;
    return true;
}

void Place(cQVGlideTexture* t, bool afterReset)
{
    const u32 need = t->size;
    const int frame = gFrameCounter;
    const bool placed = TakeFreeBlock(t) ||
                        TakePlaceOf(t, [&](cQVGlideTexture* r) { return r->size == need && r->lastFrameUsed < frame - 1; }) ||
                        TakePlaceOf(t, [&](cQVGlideTexture* r) { return r->size == need; }) ||
                        TakePlaceOf(t, [&](cQVGlideTexture* r) { return r->size >= need; }) || EvictRun(t);
    if (!placed) {
        if (!afterReset) {
            GlideTextureMemory::Reset(t);
            return;
        }
        // Larger than all texture memory: the library refuses its download.
        t->address = gMinAddress;
    }
    CutFromFreeList(t->address, need);
    Append(gResident, t);
}

} // namespace

namespace GlideTextureMemory {

void Layout(u32 min, u32 max)
{
    gMinAddress = min;
    gMaxAddress = max > min ? max : min;
    for (cQVGlideTexture* r : gResident)
        r->resident = false;
    std::vector<cQVGlideTexture*> resident;
    resident.reserve(kListStep);
    gResident.swap(resident);
    LayOutFreeBlocks();
}

void Reset(cQVGlideTexture* t)
{
    LayOutFreeBlocks();
    for (cQVGlideTexture* r : gResident)
        r->resident = false;
    gResident.clear();
    Place(t, true);
}

void Allocate(cQVGlideTexture* t)
{
    Place(t, false);
}

void Download(cQVGlideTexture* t)
{
    Allocate(t);
    grTexDownloadMipMap(GR_TMU0, t->address, GR_MIPMAPLEVELMASK_BOTH, &t->GetInfo());
    t->resident = true;
}

void Free(u32 address, u32 size)
{
    if (size == 0)
        return;
    for (sTextureBlock& block : gFreeBlocks) {
        if (block.start < address && address < block.start + block.size) {
            block.size = address - block.start + size;
            return;
        }
        if (address < block.start && block.start < address + size) {
            block.size += block.start - address;
            block.start = address;
            return;
        }
    }
    Append(gFreeBlocks, sTextureBlock{address, size});
}

void Evict(cQVGlideTexture* t)
{
    if (!t->resident)
        return;
    Unlist(t);
    Free(t->address, t->size);
}

int& FrameCounter()
{
    return gFrameCounter;
}

const std::vector<sTextureBlock>& FreeBlocks()
{
    return gFreeBlocks;
}

const std::vector<cQVGlideTexture*>& ResidentTextures()
{
    return gResident;
}

} // namespace GlideTextureMemory
