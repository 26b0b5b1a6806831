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

#include "drivers/glide2x/glide2x.h"
#include "platform/QVTypes.h"

struct TextureBlock
{
    u32 start;
    u32 size;
};

// Removal moves the last entry into the removed one's place.
using TextureBlockArray = std::vector<TextureBlock>;

// What the manager keeps of a texture: its place in texture memory and the
// Glide description it is downloaded with.
struct sTexturePlacement
{
    GrTexInfo info = {};
    u32 address = 0;
    u32 size = 0;
    bool resident = false;
    int lastFrameUsed = 0;
};

// Lays out the free list over [min, max) in blocks of 2 MB, the last ending
// at max, and forgets every resident texture. Called by the first rasterizer.
void LayOutTextureMemory(u32 min, u32 max);
// Rebuilds the free list, makes every resident texture not resident, then
// places t.
void ResetTextureMemory(sTexturePlacement* t);
// Sets t's address and puts t on the resident list.
void AllocateTextureMemory(sTexturePlacement* t);
// AllocateTextureMemory, then the download; t is resident afterwards.
void DownloadTexture(sTexturePlacement* t);
// Gives back the memory of a texture that has left the resident list.
void FreeTextureMemory(u32 address, u32 size);
// Takes a resident texture off the resident list and frees its memory.
void EvictTexture(sTexturePlacement* t);
// Frame counter, advanced by the rasterizer's EndScene.
int& TextureFrameCounter();

const TextureBlockArray& FreeTextureBlocks();
const std::vector<sTexturePlacement*>& ResidentTextures();
