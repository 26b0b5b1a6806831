/*
 * Tests the Glide texture memory manager. LayOutTextureMemory splits a range into free blocks of
 * at most 2048 KB, and AllocateTextureMemory places textures first fit or evicts resident textures
 * when nothing fits. Locking a resident texture gives its place back as a free block. The tests
 * set the resident flag themselves after allocating, because the manager reads it when choosing
 * what to evict. Each test ends by laying out an empty range so that its blocks do not reach the
 * next test. A final randomised test drives a rasterizer on a board with 200 KB of texture memory.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "drivers/glide/QVGlideRasterizer.h"
#include "drivers/glide/QVGlideTextureMemory.h"
#include "drivers/glide2x/core/GlideBoard.h"

namespace {

const u32 K = 1024;

// Textures of the sizes the examples use: 256 x 256 is 128 KB, 256 x 128
// 64 KB, 128 x 128 32 KB.
std::unique_ptr<cQVGlideRasterizer::GlideTexture> Texture(u32 kilobytes)
{
    // With 2-byte texels, 256 * 256 * 2 is 128 KB; any other value gives the 32 KB texture.
    switch (kilobytes) {
    case 128: return std::make_unique<cQVGlideRasterizer::GlideTexture>(256, 256, kTextureColour);
    case 64: return std::make_unique<cQVGlideRasterizer::GlideTexture>(256, 128, kTextureColour);
    default: return std::make_unique<cQVGlideRasterizer::GlideTexture>(128, 128, kTextureColour);
    }
}

std::vector<std::pair<u32, u32>> Blocks()
{
    // Sorted by start, so comparisons do not depend on the order of the free list.
    std::vector<std::pair<u32, u32>> blocks;
    for (const TextureBlock& b : FreeTextureBlocks())
        blocks.push_back({b.start, b.size});
    std::sort(blocks.begin(), blocks.end());
    return blocks;
}

typedef std::vector<std::pair<u32, u32>> tBlocks;

TEST(GlideTextureMemory, FreeMemoryIsHandedOutFirstFitFromTwoMegabyteBlocks)
{
    // 4096 KB splits into two 2048 KB blocks.
    LayOutTextureMemory(0, 4096 * K);
    EXPECT_EQ((tBlocks{{0, 2048 * K}, {2048 * K, 2048 * K}}), Blocks());
    auto a = Texture(128), b = Texture(64), c = Texture(128);
    for (cQVGlideRasterizer::GlideTexture* t : {a.get(), b.get(), c.get()})
        AllocateTextureMemory(t);
    EXPECT_EQ(0u, a->address);
    EXPECT_EQ(128 * K, b->address);
    EXPECT_EQ(192 * K, c->address);
    // The textures sit back to back at 0, 128 KB and 192 KB, ending at 320 KB, which leaves 2048 -
    // 320 = 1728 KB in the first block.
    EXPECT_EQ((tBlocks{{320 * K, 1728 * K}, {2048 * K, 2048 * K}}), Blocks());

    // The last block ends where memory ends.
    LayOutTextureMemory(0, 3000 * K);
    // 3000 KB gives one full block and 3000 - 2048 = 952 KB.
    EXPECT_EQ((tBlocks{{0, 2048 * K}, {2048 * K, 952 * K}}), Blocks());

    // A block used up exactly disappears.
    LayOutTextureMemory(0, 32 * K);
    auto d = Texture(32);
    AllocateTextureMemory(d.get());
    EXPECT_EQ(0u, d->address);
    EXPECT_TRUE(Blocks().empty());
    LayOutTextureMemory(0, 0);
}

TEST(GlideTextureMemory, WithoutFreeMemoryATextureNotDrawnLatelyGivesUpItsPlace)
{
    // Two 64 KB textures fill the 128 KB, so the third finds no free block.
    LayOutTextureMemory(0, 128 * K);
    TextureFrameCounter() = 10;
    auto recent = Texture(64), old = Texture(64), incoming = Texture(64);
    AllocateTextureMemory(recent.get());
    AllocateTextureMemory(old.get());
    recent->resident = old->resident = true;
    recent->lastFrameUsed = 10;
    old->lastFrameUsed = 8;
    AllocateTextureMemory(incoming.get());
    // old was last drawn in frame 8, before recent's frame 10, so it is evicted and the incoming
    // texture takes its address.
    EXPECT_EQ(64 * K, incoming->address);
    EXPECT_FALSE(old->resident);
    EXPECT_TRUE(recent->resident);
    LayOutTextureMemory(0, 0);
}

TEST(GlideTextureMemory, FreeingAppendsTheBlockWithoutMergingTouchingOnes)
{
    LayOutTextureMemory(0, 2048 * K);
    auto a = Texture(128), b = Texture(64), c = Texture(128);
    for (cQVGlideRasterizer::GlideTexture* t : {a.get(), b.get(), c.get()}) {
        AllocateTextureMemory(t);
        t->resident = true;
    }
    b->Lock();
    EXPECT_FALSE(b->resident);
    // b's 64 KB at 128 KB returns as its own block, apart from the 320 KB remainder.
    EXPECT_EQ((tBlocks{{128 * K, 64 * K}, {320 * K, 1728 * K}}), Blocks());
    LayOutTextureMemory(0, 0);
}

// Textures of 32 KB at 0, 64 KB at 32 KB, 32 KB at 96 KB and 32 KB at 128 KB
// in 160 KB, every one resident.
struct sFragmented
{
    // These initializers run before the constructor body, so the textures exist before memory is
    // laid out and allocated.
    std::unique_ptr<cQVGlideRasterizer::GlideTexture> a = Texture(32), b = Texture(64), c = Texture(32), d = Texture(32);
    sFragmented()
    {
        LayOutTextureMemory(0, 160 * K);
        for (cQVGlideRasterizer::GlideTexture* t : {a.get(), b.get(), c.get(), d.get()}) {
            AllocateTextureMemory(t);
            t->resident = true;
        }
    }
    ~sFragmented() { LayOutTextureMemory(0, 0); }
};

TEST(GlideTextureMemory, AnEvictedRunTakesItsFreeBlocksOutOfTheFreeList)
{
    sFragmented memory;
    // After both locks the free blocks are {32 KB, 64 KB} and {128 KB, 32 KB}, and neither holds
    // 128 KB.
    memory.b->Lock(); // frees {32 KB, 64 KB}
    memory.d->Lock(); // frees {128 KB, 32 KB}
    auto large = Texture(128);
    AllocateTextureMemory(large.get());
    large->resident = true;
    // The 128 KB at 0 spans a, b's freed block and c, so a and c are evicted.
    EXPECT_EQ(0u, large->address);
    EXPECT_FALSE(memory.a->resident);
    EXPECT_FALSE(memory.c->resident);
    // The block inside the new texture's place is gone; a later first fit
    // cannot overlap it.
    EXPECT_EQ((tBlocks{{128 * K, 32 * K}}), Blocks());
}

TEST(GlideTextureMemory, WhenNoRunCanBeMadeTheMemoryStartsAfreshAndTheTextureIsListedOnce)
{
    sFragmented memory;
    // After these locks only a is resident, with free blocks at 32, 96 and 128 KB.
    memory.b->Lock();
    memory.c->Lock();
    memory.d->Lock();
    auto large = Texture(128);
    AllocateTextureMemory(large.get());
    large->resident = true;
    EXPECT_EQ(0u, large->address);
    EXPECT_FALSE(memory.a->resident);
    // The new texture appears once among the residents, and only the last 32 KB stays free.
    EXPECT_EQ(std::vector<sTexturePlacement*>{large.get()}, ResidentTextures());
    EXPECT_EQ((tBlocks{{128 * K, 32 * K}}), Blocks());
}

// Random creations, draws, locks and destructions over little texture
// memory: resident textures never overlap each other or free memory, stay
// inside memory, and what is drawn is the texture's own texels.
TEST(GlideTextureMemory, RandomUseKeepsResidentTexturesDisjointAndTheirTexelsIntact)
{
    Glide2xTestHooks hooks = {};
    hooks.noPacing = 1;
    // Only 200 KB of texture memory, so evictions happen often.
    hooks.textureMemory = 200 * K;
    glide2xSetTestHooks(&hooks);
    grGlideInit();
    ASSERT_TRUE(grSstWinOpen(0, GR_RESOLUTION_640x480, GR_REFRESH_60Hz, GR_COLORFORMAT_ABGR, GR_ORIGIN_UPPER_LEFT, 2, 1));
    {
        cQVGlideRasterizer rasterizer;
        LayOutTextureMemory(grTexMinAddress(GR_TMU0), grTexMaxAddress(GR_TMU0));
        // The fixed seed makes any failure repeat at the same step.
        std::mt19937 random(5);
        const int sides[] = {8, 16, 32, 64, 128, 256};
        std::vector<cIQVRasterizer::cIQVTexture*> textures;
        const cQVVertex triangle[3] = {cQVVertex(0, 0, 0.5f, 1, 0, 0), cQVVertex(4, 0, 0.5f, 1, 1, 0),
                                       cQVVertex(0, 4, 0.5f, 1, 0, 1)};
        // Actions 0-1 create a texture, 2-6 draw and check, 7-8 lock and change a texel, and 9
        // destroys; creation is forced while no texture exists.
        for (int step = 0; step < 3000; ++step) {
            const int action = static_cast<int>(random() % 10);
            if (action < 2 || textures.empty()) {
                // Sides run from 8 to 256 with a ratio of 1, 2 or 4; the short side is kept at
                // least 1.
                const int w = sides[random() % 6], ratio = 1 << (random() % 3);
                const bool tall = random() % 2;
                cIQVRasterizer::cIQVTexture* t =
                    rasterizer.CreateTexture(tall ? std::max(w / ratio, 1) : w, tall ? w : std::max(w / ratio, 1),
                                             random() % 4 ? kTextureColour : kTextureAlpha);
                unsigned char* texels = static_cast<unsigned char*>(t->Lock());
                for (int i = 0; i < t->GetPitch() * t->GetHeight(); ++i)
                    texels[i] = static_cast<unsigned char>(random());
                textures.push_back(t);
                continue;
            }
            const std::size_t pick = random() % textures.size();
            cQVGlideRasterizer::GlideTexture* t = static_cast<cQVGlideRasterizer::GlideTexture*>(textures[pick]);
            if (action < 7) {
                rasterizer.SetTexture(t);
                rasterizer.DrawTriangle(triangle);
                const unsigned char* memory = cGlideBoard::Get().TextureMemory().Data();
                ASSERT_TRUE(t->resident);
                // After a draw the texture must be resident and the board's memory at its address
                // must match its texels byte for byte.
                ASSERT_EQ(0, std::memcmp(memory + t->address, t->info.data, t->size)) << "step " << step;
            } else if (action < 9) {
                static_cast<unsigned char*>(t->Lock())[0] ^= 0xFF;
            } else {
                rasterizer.DestroyTexture(t);
                textures.erase(textures.begin() + static_cast<long>(pick));
            }
            // Scenes end now and then, so draws fall into different scenes.
            if (random() % 8 == 0)
                rasterizer.EndScene();
            // After every step, each resident texture must end within 200 KB and overlap no other
            // resident texture and no free block.
            const std::vector<sTexturePlacement*>& resident = ResidentTextures();
            for (std::size_t i = 0; i < resident.size(); ++i) {
                const sTexturePlacement* r = resident[i];
                ASSERT_LE(r->address + r->size, 200 * K);
                for (std::size_t j = i + 1; j < resident.size(); ++j)
                    ASSERT_TRUE(r->address + r->size <= resident[j]->address ||
                                resident[j]->address + resident[j]->size <= r->address)
                        << "step " << step;
                for (const TextureBlock& b : FreeTextureBlocks())
                    ASSERT_TRUE(r->address + r->size <= b.start || b.start + b.size <= r->address) << "step " << step;
            }
        }
        // Remaining textures are destroyed while the rasterizer still exists; the block then ends
        // it before grGlideShutdown.
        for (cIQVRasterizer::cIQVTexture* t : textures)
            rasterizer.DestroyTexture(t);
    }
    grGlideShutdown();
}

} // namespace
