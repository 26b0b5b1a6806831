#pragma once
// The default surface class of every driver: the image is kept in memory and
// cut into tiles, each a texture of the current rasterizer, so that it draws
// itself as textured quads instead of being blitted.
#include <vector>

#include "platform/IQVRasterizer.h"
#include "platform/core/QVGraphicSurface.h"

class cQVRasterizer;

class cQVGraphicSurface3d : public cQVGraphicSurface
{
public:
    struct sSurfaceTile
    {
        int x, y;                  // top-left of the tile in the image
        int tileWidth, tileHeight; // texture size: a power of two, 32 to 256
        int usedWidth, usedHeight; // the part of the texture holding image pixels
        cIQVRasterizer::cIQVTexture* texture;
    };

    cQVGraphicSurface3d() = default;
    ~cQVGraphicSurface3d() override;

    // Allocates the pixels and lays new tiles; the old tiles' textures go.
    void SetDimensions(int width, int height, bool keyed) override;
    // Copies the pixels into the tile textures.
    void Unlock() override;
    // Draws the source rectangle with its top-left corner at (x, y); always true.
    bool Draw(int x, int y, int srcX, int srcY, int width, int height) override;

private:
    void LayTiles();
    void LayTileRow(int y, int tileHeight);
    void CopyIntoTile(const sSurfaceTile& tile);
    void DrawTile(const sSurfaceTile& tile, int x, int y, int srcX, int srcY, int width, int height);
    void DestroyTiles();

    std::vector<sSurfaceTile> m_tiles;
    // The pixel size the block was laid out with, kept so that a later change
    // of the display depth cannot make Unlock read past the block.
    int m_bytesPerPixel = 0;
    // The rasterizer that made the tile textures; they can only be destroyed
    // through it, and only while it is still the current one.
    cQVRasterizer* m_tileMaker = nullptr;
};
