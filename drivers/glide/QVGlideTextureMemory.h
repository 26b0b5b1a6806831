#pragma once
// Where textures live in texture memory. Free memory is handed out first
// fit; when none fits, a texture not drawn lately, then any texture of the
// same size, then any larger one gives up its place; then a run of
// neighbouring textures is evicted; as a last resort everything is
// forgotten and the free list laid out afresh. Evicted textures only become
// not resident: they are downloaded again at their next draw.
//
// The free list never overlaps a resident texture: every place handed out,
// however it was found, is cut out of the free blocks.
#include <vector>

#include "platform/QVTypes.h"

class cQVGlideTexture;

struct sTextureBlock
{
    u32 start;
    u32 size;
};

namespace GlideTextureMemory {

// Lays out the free list over [min, max) in blocks of 2 MB, the last ending
// at max, and forgets every resident texture. Called by the first rasterizer.
void Layout(u32 min, u32 max);
// Rebuilds the free list, makes every resident texture not resident, then
// places t.
void Reset(cQVGlideTexture* t);
// Sets t's address and puts t on the resident list.
void Allocate(cQVGlideTexture* t);
// Allocate, then the download; t is resident afterwards.
void Download(cQVGlideTexture* t);
// Gives back the memory of a texture that has left the resident list.
void Free(u32 address, u32 size);
// Takes a resident texture off the resident list and frees its memory.
void Evict(cQVGlideTexture* t);
// Frame counter, advanced by the rasterizer's EndScene.
int& FrameCounter();

const std::vector<sTextureBlock>& FreeBlocks();
const std::vector<cQVGlideTexture*>& ResidentTextures();

} // namespace GlideTextureMemory
