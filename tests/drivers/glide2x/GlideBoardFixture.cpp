/*
 * Implements the fixture's helpers: opening the board with test hooks, building vertices and
 * quads, reading pixels back, and describing one-level textures. OpenBoard installs the hooks
 * before grGlideInit, then opens a double-buffered window at the chosen resolution and leaves the
 * back buffer as the render target.
 */
#include "GlideBoardFixture.h"

void cGlideBoardTest::OpenBoard(std::uint32_t textureMemory, int resolution)
{
    Glide2xTestHooks hooks = {};
    hooks.noPacing = 1;
    hooks.textureMemory = textureMemory;
    glide2xSetTestHooks(&hooks);
    grGlideInit();
    ASSERT_TRUE(grSstWinOpen(0, resolution, GR_REFRESH_60Hz, GR_COLORFORMAT_ABGR, GR_ORIGIN_UPPER_LEFT, 2, 1));
    grRenderBuffer(GR_BUFFER_BACKBUFFER);
}

// Unpacks ABGR with red in the low byte, so 0xFF0000FF is opaque red. s and t are stored
// multiplied by 1/w, which is the form the texture coordinates take in a Glide vertex.
GrVertex cGlideBoardTest::Vertex(float x, float y, float oow, float s, float t, std::uint32_t abgr)
{
    GrVertex v = {};
    v.x = x;
    v.y = y;
    v.r = static_cast<float>(abgr & 0xFF);
    v.g = static_cast<float>((abgr >> 8) & 0xFF);
    v.b = static_cast<float>((abgr >> 16) & 0xFF);
    v.a = static_cast<float>(abgr >> 24);
    v.oow = oow;
    v.tmuvtx[0].oow = oow;
    v.tmuvtx[0].sow = s * oow;
    v.tmuvtx[0].tow = t * oow;
    return v;
}

void cGlideBoardTest::DrawRect(float x0, float y0, float x1, float y1, std::uint32_t abgr, float oow, float s0,
                               float t0, float s1, float t1)
{
    // The corners go top-left, top-right, bottom-right, bottom-left, so the polygon call fans the
    // quad into two triangles.
    const GrVertex v[4] = {Vertex(x0, y0, oow, s0, t0, abgr), Vertex(x1, y0, oow, s1, t0, abgr),
                           Vertex(x1, y1, oow, s1, t1, abgr), Vertex(x0, y1, oow, s0, t1, abgr)};
    grDrawPolygonVertexList(4, v);
}

std::uint16_t cGlideBoardTest::Pixel(int x, int y, GrBuffer_t buffer)
{
    // A failed read leaves 0xDEAD in place and also fails the check.
    std::uint16_t pixel = 0xDEAD;
    EXPECT_TRUE(grLfbReadRegion(buffer, x, y, 1, 1, 2, &pixel));
    return pixel;
}

std::vector<std::uint16_t> cGlideBoardTest::ReadAll(GrBuffer_t buffer)
{
    std::vector<std::uint16_t> pixels(640 * 480);
    EXPECT_TRUE(grLfbReadRegion(buffer, 0, 0, 640, 480, 640 * 2, pixels.data()));
    return pixels;
}

GrTexInfo cGlideBoardTest::TextureInfo(int width, int height, int format, void* texels)
{
    // lod counts the halvings from 256 down to the larger side, and log is log2 of the side ratio.
    // For 64 x 32 this gives lod 2, ratio 2, log 1 and an aspect one step wider than 1x1. Both
    // loops rely on power-of-two sides no larger than 256.
    const int large = width > height ? width : height;
    const int ratio = width > height ? width / height : height / width;
    int lod = 0;
    while ((256 >> lod) != large)
        ++lod;
    int log = 0;
    while ((1 << log) != ratio)
        ++log;
    GrTexInfo info;
    info.smallLod = info.largeLod = lod;
    info.aspectRatio = width >= height ? GR_ASPECT_1x1 - log : GR_ASPECT_1x1 + log;
    info.format = format;
    info.data = texels;
    return info;
}

void cGlideBoardTest::UseTexture(std::uint32_t address, GrTexInfo& info)
{
    grTexDownloadMipMap(GR_TMU0, address, GR_MIPMAPLEVELMASK_BOTH, &info);
    grTexSource(GR_TMU0, address, GR_MIPMAPLEVELMASK_BOTH, &info);
}
