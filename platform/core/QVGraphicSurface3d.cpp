/*
 * Keeps the pixels in a system-memory block at the display's bytes per pixel and mirrors them in
 * rasterizer textures laid as tiles. SetDimensions reallocates the block and lays new tiles.
 * Unlock copies the block into every tile. Draw draws only the tiles that touch the source
 * rectangle, as textured quads, through the rasterizer that made them. Tiles are tied to the
 * rasterizer that was current when they were laid, so after that rasterizer changes, Draw draws
 * nothing.
 */
#include "platform/core/QVGraphicSurface3d.h"

#include <cstddef>
#include <cstring>

#include "platform/core/QVDisplayFormat.h"
#include "platform/core/QVRasterizer.h"

namespace {

enum
{
    kLargestTile = 256,
    kSmallestTile = 32
};

// The largest power of two from 32 to 256, starting at side, that fits in
// what remains after position; 32 when nothing smaller fits.
int FitTileSide(int side, int position, int extent)
{
    while (position + side > extent && side > kSmallestTile)
        side /= 2;
    return side;
}

} // namespace

cQVGraphicSurface3d::~cQVGraphicSurface3d()
{
    DestroyTiles();
    delete[] m_pixels;
}

void cQVGraphicSurface3d::SetDimensions(int width, int height, bool keyed)
{
    cQVGraphicSurface::SetDimensions(width, height, keyed);
    // Taken from the display depth at each call: at 16 bits, width 100 gives 2 bytes per pixel and
    // a pitch of 200.
    m_bytesPerPixel = GetBitsPerPixel() / 8;
    m_pitch = width * m_bytesPerPixel;
    DestroyTiles();
    delete[] m_pixels;
    m_pixels = nullptr;
    // A zero size leaves m_pixels null, but tiles are still laid.
    if (GetSize() > 0)
        m_pixels = new unsigned char[GetSize()];
    LayTiles();
}

void cQVGraphicSurface3d::LayTiles()
{
    m_tileMaker = GetCurrentRasterizer();
    if (!m_tileMaker)
        return;
    // The side carries over from one row or column to the next and never grows back. Width 300
    // gives 256 at 0, 32 at 256, and 32 at 288 with usedWidth 12.
    int tileHeight = kLargestTile;
    for (int y = 0; y < m_height; y += tileHeight) {
        tileHeight = FitTileSide(tileHeight, y, m_height);
        LayTileRow(y, tileHeight);
    }
}

void cQVGraphicSurface3d::LayTileRow(int y, int tileHeight)
{
    int tileWidth = kLargestTile;
    for (int x = 0; x < m_width; x += tileWidth) {
        tileWidth = FitTileSide(tileWidth, x, m_width);
        sSurfaceTile tile;
        tile.x = x;
        tile.y = y;
        tile.tileWidth = tileWidth;
        tile.tileHeight = tileHeight;
        tile.usedWidth = x + tileWidth > m_width ? m_width - x : tileWidth;
        tile.usedHeight = y + tileHeight > m_height ? m_height - y : tileHeight;
        tile.texture = m_tileMaker->CreateTexture(tileWidth, tileHeight, kTextureColour);
        m_tiles.push_back(tile);
        // The key is always packed colour 0, whatever the surface's own key.
        tile.texture->SetColorKey(m_hasColorKey, 0);
    }
}

void cQVGraphicSurface3d::DestroyTiles()
{
    // Textures go back only to the rasterizer that made them, and only while it is still current;
    // otherwise the list is simply cleared.
    if (m_tileMaker && m_tileMaker == GetCurrentRasterizer()) {
        for (const sSurfaceTile& tile : m_tiles)
            m_tileMaker->DestroyTexture(tile.texture);
    }
    m_tiles.clear();
    m_tileMaker = nullptr;
}

void cQVGraphicSurface3d::Unlock()
{
    for (const sSurfaceTile& tile : m_tiles)
        CopyIntoTile(tile);
}

void cQVGraphicSurface3d::CopyIntoTile(const sSurfaceTile& tile)
{
    const int bytesPerPixel = m_bytesPerPixel;
    unsigned char* texels = static_cast<unsigned char*>(tile.texture->Lock());
    const int texturePitch = tile.texture->GetPitch();
    // Only the used part of a tile is copied; texels past the surface edge are left as they are.
    const size_t rowBytes = static_cast<size_t>(tile.usedWidth) * bytesPerPixel;
    const unsigned char* source = m_pixels + static_cast<size_t>(tile.y) * m_pitch +
                                  static_cast<size_t>(tile.x) * bytesPerPixel;
    // Signed row offsets: a texture may keep its rows bottom-up behind a negative pitch.
    for (std::ptrdiff_t row = 0; row < tile.usedHeight; ++row)
        std::memcpy(texels + row * texturePitch, source + row * m_pitch, rowBytes);
    tile.texture->Unlock();
}

bool cQVGraphicSurface3d::Draw(int x, int y, int srcX, int srcY, int width, int height)
{
    cQVRasterizer* rasterizer = GetCurrentRasterizer();
    // Reports success even when nothing is drawn, for example before any rasterizer was current
    // when the tiles were laid.
    if (!rasterizer || rasterizer != m_tileMaker)
        return true;
    rasterizer->PushState();
    // Depth is off and bilinear filtering is off, so each texel lands on one screen pixel;
    // PushState and PopState restore the caller's state afterwards.
    rasterizer->SetBlendMode(kSourceTexture, kSourceVertex, kSourceVertex, kBlendAlphaBlend);
    rasterizer->SetRenderState(kRenderDepthTest, false);
    rasterizer->SetRenderState(kRenderDepthWrite, false);
    rasterizer->SetRenderState(kRenderBilinear, false);
    for (const sSurfaceTile& tile : m_tiles) {
        const bool touches = tile.x + tile.usedWidth >= srcX && tile.y + tile.usedHeight >= srcY &&
                             tile.x - srcX <= width && tile.y - srcY <= height;
        if (touches)
            DrawTile(tile, x, y, srcX, srcY, width, height);
    }
    rasterizer->PopState();
    return true;
}

void cQVGraphicSurface3d::DrawTile(const sSurfaceTile& tile, int x, int y, int srcX, int srcY, int width, int height)
{
    auto positive = [](int value) { return value > 0 ? value : 0; };
    // The bounds are tile-local, and u and v reuse them as texel coordinates. Worked: tile at 256,
    // usedWidth 32, srcX 270, width 10 gives left 14 and right 24, and screenX x - 14 puts texel
    // 14 at x.
    const int left = positive(srcX - tile.x);
    const int top = positive(srcY - tile.y);
    const int right = tile.usedWidth - positive(tile.x + tile.usedWidth - srcX - width);
    const int bottom = tile.usedHeight - positive(tile.y + tile.usedHeight - srcY - height);
    const int screenX = x + tile.x - srcX;
    const int screenY = y + tile.y - srcY;
    const u32 white = MakeDriverColor(255, 255, 255, 255);
    // Each corner is opaque white at depth 0 with w 1.
    auto corner = [&](int u, int v) {
        return cQVVertex(static_cast<float>(screenX + u), static_cast<float>(screenY + v), 0.0f, 1.0f,
                         static_cast<float>(u), static_cast<float>(v), white);
    };
    const cQVVertex quad[4] = {corner(left, top), corner(right, top), corner(right, bottom), corner(left, bottom)};
    cQVRasterizer* rasterizer = m_tileMaker;
    rasterizer->SetTexture(tile.texture);
    rasterizer->BeginScene();
    rasterizer->DrawPolygon(quad, 4);
    rasterizer->EndScene();
}
