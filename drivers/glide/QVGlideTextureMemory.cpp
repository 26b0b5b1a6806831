/*
 * Hands out texture memory between the limits given to LayOutTextureMemory, using a free list of
 * blocks and a list of resident textures, both shared by every function here. Place tries, in
 * turn, the first free block that fits, a resident texture of the same size last drawn two or more
 * frames ago, any texture of the same size, any larger texture, and then a run of neighbouring
 * textures. If none of these gives a place, it resets everything once and places again. Every
 * address it hands out is cut from the free list, and the texture is appended to the resident
 * list. DownloadTexture allocates and then sends the mip map to TMU0, and EvictTexture gives a
 * texture's memory back to the free list.
 */
#include "drivers/glide/QVGlideTextureMemory.h"

#include <algorithm>


namespace {

const u32 kLayoutBlock = 0x200000; // 2 MB
// Lists grow their capacity in steps of this many entries, not by the vector's own growth.
const std::size_t kListStep = 2000;

TextureBlockArray gFreeBlocks;
std::vector<sTexturePlacement*> gResident;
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

// Example: min 0 and max 0x500000 give blocks [0, 2 MB), [2 MB, 4 MB) and [4 MB, 5 MB); the last
// block is only 1 MB. When min equals max the list is left empty.
void LayOutFreeBlocks()
{
    TextureBlockArray blocks;
    blocks.reserve(kListStep);
    for (u32 offset = 0; offset < gMaxAddress - gMinAddress; offset += kLayoutBlock) {
        const u32 start = gMinAddress + offset;
        Append(blocks, TextureBlock{start, std::min(kLayoutBlock, gMaxAddress - start)});
    }
    gFreeBlocks.swap(blocks);
}

void Unlist(sTexturePlacement* t)
{
    for (std::size_t i = 0; i < gResident.size(); ++i)
        if (gResident[i] == t) {
            RemoveAt(gResident, i);
            break;
        }
    // The texture's memory is not given back to the free list here; callers either cut over it or
    // free it.
    t->resident = false;
}

// Free memory never overlaps a placed texture: whatever part of a free block
// falls inside [start, start + size) is cut away.
void CutFromFreeList(u32 start, u32 size)
{
    const u32 end = start + size;
    for (std::size_t i = 0; i < gFreeBlocks.size();) {
        TextureBlock& block = gFreeBlocks[i];
        const u32 blockEnd = block.start + block.size;
        // This free block lies wholly outside the cut range.
        if (blockEnd <= start || block.start >= end) {
            ++i;
            continue;
        }
        if (block.start >= start && blockEnd <= end) {
            // The entry swapped into slot i has not been checked yet, so i is not advanced.
            RemoveAt(gFreeBlocks, i);
            continue;
        }
        // Example: block [100, 300) cut by [150, 200) keeps [100, 150) and appends [200, 300). The
        // loop reaches the appended block later and skips it because it lies outside the range.
        if (block.start < start && blockEnd > end) {
            block.size = start - block.start;
            Append(gFreeBlocks, TextureBlock{end, blockEnd - end});
        } else if (block.start < start) {
            block.size = start - block.start;
        } else {
            block.size = blockEnd - end;
            block.start = end;
        }
        ++i;
    }
}

// First fit: the texture takes the low end of the first free block that is large enough, and the
// block shrinks from below.
bool TakeFreeBlock(sTexturePlacement* t)
{
    for (std::size_t i = 0; i < gFreeBlocks.size(); ++i) {
        TextureBlock& block = gFreeBlocks[i];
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
bool TakePlaceOf(sTexturePlacement* t, tTest test)
{
    for (std::size_t i = 0; i < gResident.size(); ++i) {
        sTexturePlacement* r = gResident[i];
        if (!test(r))
            continue;
        t->address = r->address;
        // The displaced texture is only marked not resident; its memory now belongs to t.
        r->resident = false;
        RemoveAt(gResident, i);
        return true;
    }
    return false;
}

// The run of neighbours from the lowest resident address up; false when it
// cannot be made large enough.
bool EvictRun(sTexturePlacement* t)
{
    if (gResident.empty())
        return false;
    u32 start = gResident[0]->address;
    for (sTexturePlacement* r : gResident)
        start = std::min(start, r->address);
    // The run starts at the lowest resident address. Its first end is taken from the size of the
    // first listed entry.
    u32 end = start + gResident[0]->size;
    auto evictWithin = [&]() {
        for (sTexturePlacement* r : gResident)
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
        // No texture starts inside the run, so the run jumps to the next resident address beyond
        // it. The gap is memory that no resident texture holds.
        u32 next = 0;
        bool found = false;
        for (sTexturePlacement* r : gResident)
            if (r->address > end && (!found || r->address < next)) {
                next = r->address;
                found = true;
            }
        if (!found)
            return false;
        // Example: residents [0,100), [100,150) and [300,500), need 250, with the first entry at
        // 0. The first two are evicted, end reaches 150 and then jumps to 300, and t is placed at
        // 0.
        end = next;
    }
    // The run may be long enough before the textures inside it are gone.
    for (std::size_t i = 0; i < gResident.size();) {
        sTexturePlacement* r = gResident[i];
        if (r->address < start + t->size && r->address + r->size > start)
            Unlist(r);
        else
            ++i;
    }
    t->address = start;
    return true;
}

void Place(sTexturePlacement* t, bool afterReset)
{
    const u32 need = t->size;
    const int frame = gFrameCounter;
    const bool placed = TakeFreeBlock(t) ||
                        TakePlaceOf(t, [&](sTexturePlacement* r) { return r->size == need && r->lastFrameUsed < frame - 1; }) ||
                        TakePlaceOf(t, [&](sTexturePlacement* r) { return r->size == need; }) ||
                        TakePlaceOf(t, [&](sTexturePlacement* r) { return r->size >= need; }) || EvictRun(t);
    if (!placed) {
        if (!afterReset) {
            // The reset lays out the free list again and calls Place with afterReset true, so the
            // recursion goes one level deep at most.
            ResetTextureMemory(t);
            return;
        }
        // Larger than all texture memory: the library refuses its download.
        t->address = gMinAddress;
    }
    CutFromFreeList(t->address, need);
    Append(gResident, t);
}

} // namespace

void LayOutTextureMemory(u32 min, u32 max)
{
    gMinAddress = min;
    // Clamping keeps gMaxAddress - gMinAddress from wrapping round in LayOutFreeBlocks.
    gMaxAddress = max > min ? max : min;
    // Textures are marked not resident before the list is replaced, so each one is downloaded
    // again at its next draw.
    for (sTexturePlacement* r : gResident)
        r->resident = false;
    std::vector<sTexturePlacement*> resident;
    resident.reserve(kListStep);
    gResident.swap(resident);
    LayOutFreeBlocks();
}

void ResetTextureMemory(sTexturePlacement* t)
{
    LayOutFreeBlocks();
    for (sTexturePlacement* r : gResident)
        r->resident = false;
    gResident.clear();
    Place(t, true);
}

void AllocateTextureMemory(sTexturePlacement* t)
{
    Place(t, false);
}

void DownloadTexture(sTexturePlacement* t)
{
    AllocateTextureMemory(t);
    // Allocation has already put t on the resident list; the download uses the address it chose.
    grTexDownloadMipMap(GR_TMU0, t->address, GR_MIPMAPLEVELMASK_BOTH, &t->info);
    t->resident = true;
}

void FreeTextureMemory(u32 address, u32 size)
{
    if (size == 0)
        return;
    for (TextureBlock& block : gFreeBlocks) {
        // If address falls strictly inside a free block, that block is made to end at address +
        // size.
        if (block.start < address && address < block.start + block.size) {
            block.size = address - block.start + size;
            return;
        }
        // A free block that starts inside the freed range is stretched down to address. Adjacent
        // blocks are not joined with each other.
        if (address < block.start && block.start < address + size) {
            block.size += block.start - address;
            block.start = address;
            return;
        }
    }
    Append(gFreeBlocks, TextureBlock{address, size});
}

void EvictTexture(sTexturePlacement* t)
{
    if (!t->resident)
        return;
    Unlist(t);
    FreeTextureMemory(t->address, t->size);
}

int& TextureFrameCounter()
{
    // Returned by reference so that the rasterizer can advance it.
    return gFrameCounter;
}

const TextureBlockArray& FreeTextureBlocks()
{
    return gFreeBlocks;
}

const std::vector<sTexturePlacement*>& ResidentTextures()
{
    return gResident;
}
