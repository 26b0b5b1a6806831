/*
 * Checks how a 3D-backed graphic surface splits its image into power-of-two texture tiles, copies
 * locked pixels into them and draws them through the current rasterizer. The fixture's recording
 * rasterizer is the newest live one, so it becomes current; it logs every call and every texture
 * it makes. DrawnTiles reads tile placement back from that log by drawing the whole surface and
 * pairing each DrawPolygon with the last SetTexture before it. Tests cover tile layout, full
 * coverage, texel copying, clipping to the source rectangle, colour keys, and texture lifetime
 * when tiles or the rasterizer go away.
 */
#include <gtest/gtest.h>

#include <random>

#include "platform/core/QVDisplayFormat.h"
#include "platform/core/QVGraphicSurface3d.h"
#include "platform/core/QVRasterizer.h"
#include "tests/support/RecordingRasterizer.h"

namespace {

// The real rasterizer with call recording layered on top, so state handling is the real one while
// calls and textures are logged.
typedef cRecordingRasterizerT<cQVRasterizer> cTestRasterizer;

// A tile's place in the image, its texture's full power-of-two size, and the part of that texture
// holding image pixels.
struct sTile
{
    int x, y, tileWidth, tileHeight, usedWidth, usedHeight;
    bool operator==(const sTile& o) const
    {
        return x == o.x && y == o.y && tileWidth == o.tileWidth && tileHeight == o.tileHeight &&
               usedWidth == o.usedWidth && usedHeight == o.usedHeight;
    }
};

std::ostream& operator<<(std::ostream& out, const sTile& t)
{
    return out << "{" << t.x << "," << t.y << " " << t.tileWidth << "x" << t.tileHeight << " used " << t.usedWidth
               << "x" << t.usedHeight << "}";
}

// The tiles as the rasterizer sees them: drawing the whole image at the
// origin shows each tile's used area at its place in the image.
std::vector<sTile> DrawnTiles(cTestRasterizer& rasterizer, cQVGraphicSurface3d& surface)
{
    // Clearing first keeps calls from earlier steps out of the pairing below.
    rasterizer.m_calls.clear();
    surface.Draw(0, 0, 0, 0, surface.GetWidth(), surface.GetHeight());
    std::vector<sTile> tiles;
    // A texture stays set across polygons until the next SetTexture, so it is carried through the
    // loop.
    const cIQVRasterizer::cIQVTexture* texture = nullptr;
    for (const sRasterizerCall& call : rasterizer.m_calls) {
        if (call.name == "SetTexture")
            texture = call.texture;
        if (call.name != "DrawPolygon")
            continue;
        auto* t = const_cast<cIQVRasterizer::cIQVTexture*>(texture);
        // Vertex 0 is the top-left and vertex 2 the bottom-right corner, so their difference is
        // the used size. With the whole image drawn at the origin, vertex 0 is the tile's place in
        // the image.
        const cQVVertex& a = call.vertices[0];
        const cQVVertex& c = call.vertices[2];
        tiles.push_back({int(a.x), int(a.y), t->GetWidth(), t->GetHeight(), int(c.x - a.x), int(c.y - a.y)});
    }
    return tiles;
}

class GraphicSurface3d : public ::testing::Test
{
protected:
    // Bits per pixel and the packed shifts are module-wide and other tests change them, so each
    // test starts from the same values.
    void SetUp() override
    {
        SetBitsPerPixel(16);
        // drawplex's packed layout.
        sPixelLayout& layout = GetPixelLayout();
        layout.packedRedShift = 24;
        layout.packedGreenShift = 8;
        layout.packedBlueShift = 16;
        layout.packedAlphaShift = 0;
    }
    cTestRasterizer m_rasterizer;
};

TEST_F(GraphicSurface3d, LaysTheLargestFittingPowerOfTwoTiles)
{
    struct sCase
    {
        int width, height;
        std::vector<sTile> tiles;
    };
    // 257 wide takes a 256 tile plus one column, which gets the smallest tile, 32, with 1 used.
    // 20x20 fits one 32x32 tile. 100 wide splits into 64, 32 and a 32 tile with 4 used, and 40
    // high into 32 and a 32 tile with 8 used.
    const sCase cases[] = {
        {256, 256, {{0, 0, 256, 256, 256, 256}}},
        {257, 256, {{0, 0, 256, 256, 256, 256}, {256, 0, 32, 256, 1, 256}}},
        {20, 20, {{0, 0, 32, 32, 20, 20}}},
        {100, 40, {{0, 0, 64, 32, 64, 32}, {64, 0, 32, 32, 32, 32}, {96, 0, 32, 32, 4, 32},
                   {0, 32, 64, 32, 64, 8}, {64, 32, 32, 32, 32, 8}, {96, 32, 32, 32, 4, 8}}},
    };
    for (const sCase& c : cases) {
        cQVGraphicSurface3d surface;
        surface.SetDimensions(c.width, c.height, false);
        EXPECT_EQ(c.tiles, DrawnTiles(m_rasterizer, surface)) << c.width << "x" << c.height;
    }

    // 640 is 256 + 256 + 128 and 480 is 256 + 128 + 64 + 32, so every tile of this screen is fully
    // used.
    cQVGraphicSurface3d screen;
    screen.SetDimensions(640, 480, false);
    std::vector<sTile> expected;
    const int rowY[] = {0, 256, 384, 448}, rowH[] = {256, 128, 64, 32};
    for (int r = 0; r < 4; ++r) {
        expected.push_back({0, rowY[r], 256, rowH[r], 256, rowH[r]});
        expected.push_back({256, rowY[r], 256, rowH[r], 256, rowH[r]});
        expected.push_back({512, rowY[r], 128, rowH[r], 128, rowH[r]});
    }
    EXPECT_EQ(expected, DrawnTiles(m_rasterizer, screen));
}

TEST_F(GraphicSurface3d, TilesCoverEveryPixelExactlyOnce)
{
    // A fixed seed gives the same sizes on every run.
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> side(1, 700);
    for (int round = 0; round < 60; ++round) {
        const int width = side(random), height = side(random);
        cQVGraphicSurface3d surface;
        surface.SetDimensions(width, height, false);
        std::vector<int> cover(static_cast<size_t>(width) * height, 0);
        for (const sTile& tile : DrawnTiles(m_rasterizer, surface)) {
            for (int s : {tile.tileWidth, tile.tileHeight}) {
                // Each side is a power of two from 32 to 256; s & (s - 1) is zero only for powers
                // of two.
                EXPECT_TRUE(s >= 32 && s <= 256 && (s & (s - 1)) == 0) << s;
            }
            EXPECT_LE(tile.usedWidth, tile.tileWidth);
            EXPECT_LE(tile.usedHeight, tile.tileHeight);
            // Every used texel adds one to the image pixel it stands for, so gaps show as 0 and
            // overlaps as 2 or more.
            for (int j = 0; j < tile.usedHeight; ++j)
                for (int i = 0; i < tile.usedWidth; ++i)
                    ++cover[static_cast<size_t>(tile.y + j) * width + tile.x + i];
        }
        // ASSERT stops at the first bad pixel, so one bad size does not flood the output.
        for (size_t p = 0; p < cover.size(); ++p)
            ASSERT_EQ(1, cover[p]) << width << "x" << height << " pixel " << p;
    }
}

TEST_F(GraphicSurface3d, UnlockCopiesEachPixelIntoItsTileAndLeavesTheRestAlone)
{
    for (int bits : {8, 16, 32}) {
        SetBitsPerPixel(bits);
        // The recording textures hold texels of the size under test.
        m_rasterizer.m_texelBytes = bits / 8;
        cQVGraphicSurface3d surface;
        surface.SetDimensions(300, 40, true);
        const int bytes = bits / 8;
        // The surface keeps its pitch equal to one row of pixels, with no padding.
        ASSERT_EQ(300 * bytes, surface.GetPitch());
        unsigned char* pixels = static_cast<unsigned char*>(surface.Lock());
        for (int i = 0; i < surface.GetSize(); ++i)
            pixels[i] = static_cast<unsigned char>(i * 7 + i / 300);
        surface.Unlock();

        const std::vector<sTile> tiles = DrawnTiles(m_rasterizer, surface);
        ASSERT_EQ(tiles.size(), m_rasterizer.m_textures.size());
        for (size_t t = 0; t < tiles.size(); ++t) {
            const sTile& tile = tiles[t];
            cRecordingTexture& texture = *m_rasterizer.m_textures[t];
            // One unlock per texture shows that the surface's Unlock copied into each tile once.
            EXPECT_EQ(1, texture.m_unlocks);
            EXPECT_TRUE(texture.m_keyed);
            EXPECT_EQ(0u, texture.m_key);
            for (int j = 0; j < texture.m_height; ++j)
                for (int i = 0; i < texture.m_width * bytes; ++i) {
                    const unsigned char texel = texture.m_texels[static_cast<size_t>(j) * texture.m_pitch + i];
                    const bool used = j < tile.usedHeight && i < tile.usedWidth * bytes;
                    // Texels outside the used area must still hold 0xCD, so the copy writes only
                    // the used part of each tile.
                    const unsigned char expected =
                        used ? pixels[(tile.y + j) * surface.GetPitch() + tile.x * bytes + i] : 0xCD;
                    ASSERT_EQ(expected, texel) << bits << " bits, tile " << t << " texel " << i << "," << j;
                }
        }
    }
}

TEST_F(GraphicSurface3d, DrawClipsTilesToTheSourceRectangleInsideOneSavedState)
{
    cQVGraphicSurface3d surface;
    surface.SetDimensions(64, 32, false);
    m_rasterizer.m_calls.clear();
    // Screen position (100,50), source corner (10,4), size 20x8.
    EXPECT_TRUE(surface.Draw(100, 50, 10, 4, 20, 8));

    const std::vector<std::string> names = m_rasterizer.Names();
    // Only the first ten calls are checked, because the calls after PopState are the rasterizer
    // reapplying the restored state.
    const std::vector<std::string> head(names.begin(), names.begin() + 10);
    EXPECT_EQ((std::vector<std::string>{"PushState", "SetBlendMode", "SetRenderState", "SetRenderState",
                                        "SetRenderState", "SetTexture", "BeginScene", "DrawPolygon", "EndScene",
                                        "PopState"}),
              head);
    EXPECT_EQ((std::vector<int>{kSourceTexture, kSourceVertex, kSourceVertex, kBlendAlphaBlend}),
              m_rasterizer.m_calls[1].args);
    // The three render states from depth test onward are each switched off for the draw.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ((std::vector<int>{kRenderDepthTest + i, 0}), m_rasterizer.m_calls[2 + i].args);

    const std::vector<cQVVertex>& quad = m_rasterizer.m_calls[7].vertices;
    ASSERT_EQ(4u, quad.size());
    // Corners run clockwise on screen from (100,50) to (120,58), and in texture coordinates from
    // (10,4) to (30,12) in the single 64x32 tile.
    const float expected[4][4] = {{100, 50, 10, 4}, {120, 50, 30, 4}, {120, 58, 30, 12}, {100, 58, 10, 12}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(expected[k][0], quad[k].x);
        EXPECT_EQ(expected[k][1], quad[k].y);
        EXPECT_EQ(expected[k][2], quad[k].u);
        EXPECT_EQ(expected[k][3], quad[k].v);
        EXPECT_EQ(0.0f, quad[k].z);
        EXPECT_EQ(1.0f, quad[k].w);
        EXPECT_EQ(0xFFFFFFFFu, quad[k].colour);
    }
    // The state before the draw is back, depth test included.
    EXPECT_FALSE(m_rasterizer.GetRenderState(kRenderDepthTest));
}

TEST_F(GraphicSurface3d, DrawSkipsTilesAwayFromTheSourceRectangle)
{
    cQVGraphicSurface3d surface;
    surface.SetDimensions(640, 480, false);
    m_rasterizer.m_calls.clear();
    // A 10x10 rectangle at (300,300) lies only inside the 256x128 tile at (256,256), so one
    // polygon is drawn.
    surface.Draw(0, 0, 300, 300, 10, 10);
    const std::vector<sRasterizerCall> draws = m_rasterizer.CallsOf("DrawPolygon");
    ASSERT_EQ(1u, draws.size());
    EXPECT_EQ(44.0f, draws[0].vertices[0].u); // 300 - 256 into the tile at (256, 256)
    EXPECT_EQ(44.0f, draws[0].vertices[0].v);
}

// Every tile is keyed exactly when its surface is, and always on packed
// colour 0 (black), whatever key colour the surface was given: the tiles hold
// the surface's pixels as they are, and black is what the art leaves clear.
TEST_F(GraphicSurface3d, TilesAreKeyedLikeTheirSurfaceOnBlack)
{
    struct sCase
    {
        const char* name;
        bool keyed;
        u32 surfaceKey;
    };
    const sCase cases[] = {
        {"unkeyed", false, 0},
        {"keyed on black", true, 0},
        {"keyed on magenta", true, static_cast<u32>(PackColor(255, 0, 255, 0))},
    };
    for (const sCase& c : cases) {
        cQVGraphicSurface3d surface;
        // Only keyed cases get a key; HasColorKey then passes the surface's keyed flag to
        // SetDimensions.
        if (c.keyed)
            surface.SetColorKey(c.surfaceKey);
        // As the BMP reader lays an image: the keyed flag is the surface's.
        surface.SetDimensions(300, 260, surface.HasColorKey());
        // 300 wide needs columns of 256, 32 and 32, and 260 high needs rows of 256 and 32, giving
        // six tiles.
        ASSERT_EQ(6u, m_rasterizer.m_textures.size()) << c.name;
        for (const auto& texture : m_rasterizer.m_textures) {
            EXPECT_EQ(c.keyed, texture->m_keyed) << c.name;
            EXPECT_EQ(0u, texture->m_key) << c.name;
        }
    }
}

TEST_F(GraphicSurface3d, TileTexturesAreDestroyedWithTheirTiles)
{
    auto surface = std::make_unique<cQVGraphicSurface3d>();
    surface->SetDimensions(300, 260, false); // 256, 32, 32 wide in rows of 256 and 32
    EXPECT_EQ(6u, m_rasterizer.m_textures.size());
    // Resizing replaces the six tiles with one, destroying each old texture.
    surface->SetDimensions(20, 20, false);
    EXPECT_EQ(1u, m_rasterizer.m_textures.size());
    EXPECT_EQ(6u, m_rasterizer.CallsOf("DestroyTexture").size());
    // Deleting the surface destroys its last texture too.
    surface.reset();
    EXPECT_TRUE(m_rasterizer.m_textures.empty());
    EXPECT_EQ(0, m_rasterizer.m_foreignDestroys);
}

TEST_F(GraphicSurface3d, TexturesOfAGoneRasterizerAreNotHandedToAnother)
{
    auto maker = std::make_unique<cTestRasterizer>();
    cQVGraphicSurface3d surface;
    surface.SetDimensions(64, 64, false);
    // The rasterizer that made the tiles goes away while the surface still holds them.
    maker.reset();
    cTestRasterizer successor;
    // Draw still reports success, though the successor receives no polygon for tiles it did not
    // make.
    EXPECT_TRUE(surface.Draw(0, 0, 0, 0, 64, 64));
    // Resizing drops the old tiles without asking the successor to destroy them, and makes the new
    // tile with the successor.
    surface.SetDimensions(32, 32, false);
    EXPECT_TRUE(successor.CallsOf("DestroyTexture").empty());
    EXPECT_TRUE(successor.CallsOf("DrawPolygon").empty());
    EXPECT_EQ(1u, successor.m_textures.size()); // the new tiles are the successor's
}

TEST_F(GraphicSurface3d, WithoutARasterizerTheImageIsKeptButNotTiled)
{
    cQVGraphicSurface3d* surface = nullptr;
    {
        // A rasterizer made and destroyed in its own scope leaves none current.
        cTestRasterizer gone;
    }
    surface = new cQVGraphicSurface3d;
    surface->SetDimensions(40, 30, false);
    // The pixels are still kept: 40 pixels at 2 bytes give pitch 80, and Lock returns memory.
    EXPECT_EQ(80, surface->GetPitch());
    ASSERT_NE(nullptr, surface->Lock());
    surface->Unlock();
    EXPECT_TRUE(surface->Draw(0, 0, 0, 0, 40, 30));
    delete surface;
}

} // namespace
