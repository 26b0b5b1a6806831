// Our glide2x board's pixel pipeline, natively: a 640 x 480 screen of keyed
// tiles drawn as the tiled surfaces draw them (texture times vertex colour,
// alpha blending on iterated alpha, chroma key, no depth), and 2 000 small
// perspective, Gouraud-shaded, textured, W-buffered triangles. Milliseconds
// per frame, and allocations per frame (none expected).
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "drivers/glide2x/glide2x.h"
#include "tests/framework/3d/AllocationCounter.h"

namespace {

// Sets the noPacing hook before grGlideInit so that it is in place when the board starts, then
// opens a 640 x 480 window with its origin at the upper left and sends all later drawing to the
// back buffer. Each benchmark calls this once before its own state setup, and ends with
// grGlideShutdown.
void OpenBoard()
{
    Glide2xTestHooks hooks = {};
    hooks.noPacing = 1;
    glide2xSetTestHooks(&hooks);
    grGlideInit();
    grSstWinOpen(0, GR_RESOLUTION_640x480, GR_REFRESH_60Hz, GR_COLORFORMAT_ABGR, GR_ORIGIN_UPPER_LEFT, 2, 1);
    grRenderBuffer(GR_BUFFER_BACKBUFFER);
}

// Puts grey in all three colour channels with full alpha. The texture coordinates are stored
// already multiplied by oow, as s/w, t/w and 1/w, so the board can interpolate them in
// perspective. For example, s = 256 with oow = 0.5 stores 128.
GrVertex Vertex(float x, float y, float oow, float s, float t, float grey)
{
    GrVertex v = {};
    v.x = x;
    v.y = y;
    v.r = v.g = v.b = grey;
    v.a = 255.0f;
    v.oow = oow;
    v.tmuvtx[0] = GrTmuVertex{s * oow, t * oow, oow};
    return v;
}

// A 64 x 64 texture with a keyed (black) border of 4 texels.
GrTexInfo DownloadTile(std::vector<std::uint16_t>& texels)
{
    // Zero is the chroma key value set later, so the 4-texel border that stays zero is keyed.
    // Every interior texel has 0x8000 set, so none of them can equal the key; at x = 4, y = 4 the
    // texel is 0x8000 + 128 + 4 = 0x8084.
    texels.assign(64 * 64, 0);
    for (int y = 4; y < 60; ++y)
        for (int x = 4; x < 60; ++x)
            texels[y * 64 + x] = static_cast<std::uint16_t>(0x8000 + x * 32 + y);
    // A single 64 x 64 level in 5-6-5. It is downloaded to TMU0 at address 0 and then made the
    // source, so the same address is used both times.
    GrTexInfo info = {GR_LOD_64, GR_LOD_64, GR_ASPECT_1x1, GR_TEXFMT_RGB_565, texels.data()};
    grTexDownloadMipMap(GR_TMU0, 0, GR_MIPMAPLEVELMASK_BOTH, &info);
    grTexSource(GR_TMU0, 0, GR_MIPMAPLEVELMASK_BOTH, &info);
    return info;
}

void BM_KeyedTiles640x480(benchmark::State& state)
{
    OpenBoard();
    std::vector<std::uint16_t> texels;
    DownloadTile(texels);
    guColorCombineFunction(GR_COLORCOMBINE_TEXTURE_TIMES_ITRGB);
    guAlphaSource(GR_ALPHASOURCE_ITERATED_ALPHA);
    grAlphaBlendFunction(GR_BLEND_SRC_ALPHA, GR_BLEND_ONE_MINUS_SRC_ALPHA, GR_BLEND_ONE, GR_BLEND_ZERO);
    grChromakeyMode(GR_CHROMAKEY_ENABLE);
    grChromakeyValue(0);
    grDepthBufferMode(GR_DEPTHBUFFER_DISABLE);
    grTexFilterMode(GR_TMU0, GR_TEXTUREFILTER_POINT_SAMPLED, GR_TEXTUREFILTER_POINT_SAMPLED);
    // Only the drawing loop is counted, not the state setup above it.
    long allocations = 0;
    for (auto _ : state) {
        StartCountingAllocations();
        // 640 / 64 gives 10 columns. Rows start at y = 0, 64, ... 448, which makes 8 rows, and the
        // last row reaches y = 512, below the 480-line screen. That is 80 quads a frame.
        for (int y = 0; y < 480; y += 64)
            for (int x = 0; x < 640; x += 64) {
                // oow = 1 on every corner gives a flat, non-perspective quad. A grey of 255 leaves
                // the texel colour nearly as it is under texture-times-vertex-colour, and s and t
                // run from 0 to 256 across the tile.
                const GrVertex v[4] = {Vertex(x, y, 1, 0, 0, 255), Vertex(x + 64, y, 1, 256, 0, 255),
                                       Vertex(x + 64, y + 64, 1, 256, 256, 255), Vertex(x, y + 64, 1, 0, 256, 255)};
                grDrawPolygonVertexList(4, v);
            }
        allocations += StopCountingAllocations();
    }
    // The total for all timed frames, divided by the iteration count, gives the average per frame.
    state.counters["allocations/frame"] = benchmark::Counter(static_cast<double>(allocations) / state.iterations());
    // Closes the board, so the next benchmark's OpenBoard starts from a fresh init.
    grGlideShutdown();
}
BENCHMARK(BM_KeyedTiles640x480)->Unit(benchmark::kMillisecond);

void BM_SmallPerspectiveTriangles(benchmark::State& state)
{
    OpenBoard();
    std::vector<std::uint16_t> texels;
    DownloadTile(texels);
    guColorCombineFunction(GR_COLORCOMBINE_TEXTURE_TIMES_ITRGB);
    // W-buffering with a less-than test and depth writes on: nearer triangles win wherever they
    // overlap.
    grDepthBufferMode(GR_DEPTHBUFFER_WBUFFER);
    grDepthBufferFunction(GR_CMP_LESS);
    grDepthMask(FXTRUE);
    grTexFilterMode(GR_TMU0, GR_TEXTUREFILTER_BILINEAR, GR_TEXTUREFILTER_BILINEAR);
    // The fixed seed gives the same 2 000 triangles on every run.
    std::mt19937 random(3);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::vector<GrVertex> vertices;
    for (int i = 0; i < 2000; ++i) {
        // Anchors stay inside 620 x 460, so corners offset by up to 20 stay on the 640 x 480
        // screen. oow ranges from 0.02 to 0.52, and grey from 64 to 255.
        const float x = unit(random) * 620, y = unit(random) * 460;
        for (int k = 0; k < 3; ++k)
            vertices.push_back(Vertex(x + unit(random) * 20, y + unit(random) * 20, 0.02f + unit(random) * 0.5f,
                                      unit(random) * 256, unit(random) * 256, 64 + unit(random) * 191));
    }
    long allocations = 0;
    for (auto _ : state) {
        // Clears colour to 0 and depth to the largest 16-bit value, so the less-than test passes
        // again each frame. This happens outside the allocation count.
        grBufferClear(0, 0, 0xFFFF);
        StartCountingAllocations();
        // The vertices were pushed in threes, so each consecutive triple is one triangle.
        for (std::size_t i = 0; i < vertices.size(); i += 3)
            grDrawTriangle(&vertices[i], &vertices[i + 1], &vertices[i + 2]);
        allocations += StopCountingAllocations();
    }
    state.counters["allocations/frame"] = benchmark::Counter(static_cast<double>(allocations) / state.iterations());
    grGlideShutdown();
}
BENCHMARK(BM_SmallPerspectiveTriangles)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
