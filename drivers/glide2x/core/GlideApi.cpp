// The Glide calls, each a thin step onto the one board. Calls that change
// state or draw do nothing while no board is open (before grSstWinOpen and
// after grGlideShutdown).
#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "drivers/glide2x/core/GlideBoard.h"
#include "drivers/glide2x/glide2x.h"

namespace {

// Set by glide2xSetTrace; while the callback is null, no call is traced.
void (*g_trace)(const char*, void*) = nullptr;
void* g_traceUser = nullptr;

#if defined(__GNUC__)
// Lets GCC check the trace arguments against the format.
__attribute__((format(printf, 1, 2)))
#endif
void TraceCall(const char* format, ...)
{
    // Messages longer than 255 characters are cut short by vsnprintf.
    char text[256];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    g_trace(text, g_traceUser);
}

// The arguments are only formatted while someone listens.
#define Trace(...)                \
    do {                          \
        if (g_trace)              \
            TraceCall(__VA_ARGS__); \
    } while (false)

cGlideBoard& Board()
{
    return cGlideBoard::Get();
}

sGlideState& State()
{
    return Board().State();
}

bool Open()
{
    return Board().IsOpen();
}

void NoteFrontDrawing()
{
    // Drawing into the front buffer marks it as touched, so that grSstIdle shows it.
    if (State().renderBuffer == GR_BUFFER_FRONTBUFFER)
        Board().TouchFront();
}

} // namespace

extern "C" {

FxBool grSstQueryBoards(GrHwConfiguration* hw)
{
    Trace("grSstQueryBoards");
    return Board().QueryBoards(hw) ? FXTRUE : FXFALSE;
}

void grGlideInit(void)
{
    Trace("grGlideInit");
    Board().Init();
}

FxBool grSstQueryHardware(GrHwConfiguration* hw)
{
    Trace("grSstQueryHardware");
    return Board().QueryHardware(hw) ? FXTRUE : FXFALSE;
}

void grSstSelect(int board)
{
    Trace("grSstSelect %d", board);
}

FxBool grSstWinOpen(uintptr_t window, int resolution, int refresh, int colorFormat, int origin, int colorBuffers,
                    int auxBuffers)
{
    Trace("grSstWinOpen %d %d %d %d %d %d", resolution, refresh, colorFormat, origin, colorBuffers, auxBuffers);
    // Only ABGR colour with an upper-left origin, two colour buffers and at most one aux buffer is
    // accepted; anything else returns FXFALSE without opening a board.
    if (colorFormat != GR_COLORFORMAT_ABGR || origin != GR_ORIGIN_UPPER_LEFT || colorBuffers != 2 || auxBuffers > 1)
        return FXFALSE;
    return Board().WinOpen(window, resolution, refresh) ? FXTRUE : FXFALSE;
}

FxBool grSstControl(uint32_t code)
{
    Trace("grSstControl %u", static_cast<unsigned>(code));
    // The code is only traced; the result reports whether a board is open.
    return Open() ? FXTRUE : FXFALSE;
}

void grGlideShutdown(void)
{
    Trace("grGlideShutdown");
    Board().Shutdown();
}

void grBufferClear(GrColor_t color, GrAlpha_t alpha, uint16_t depth)
{
    Trace("grBufferClear 0x%08X %u 0x%04X", static_cast<unsigned>(color), alpha, depth);
    if (Open())
        Board().Clear(color, depth);
}

void grBufferSwap(int swapInterval)
{
    Trace("grBufferSwap %d", swapInterval);
    Board().Swap(swapInterval);
}

int grBufferNumPending(void)
{
    Trace("grBufferNumPending");
    // Always reports no pending swaps, so a loop that waits on this value ends at once.
    return 0;
}

void grSstIdle(void)
{
    Trace("grSstIdle");
    Board().ShowFrontIfTouched();
}

void grRenderBuffer(GrBuffer_t buffer)
{
    Trace("grRenderBuffer %d", buffer);
    if (Open())
        Board().SetRenderBuffer(buffer);
}

FxBool grLfbReadRegion(GrBuffer_t buffer, uint32_t x, uint32_t y, uint32_t width, uint32_t height,
                       uint32_t dstStride, void* dst)
{
    Trace("grLfbReadRegion %d %u %u %u %u %u", buffer, static_cast<unsigned>(x), static_cast<unsigned>(y),
          static_cast<unsigned>(width), static_cast<unsigned>(height), static_cast<unsigned>(dstStride));
    return Board().Buffers().Read(buffer, x, y, width, height, dstStride, dst) ? FXTRUE : FXFALSE;
}

FxBool grLfbWriteRegion(GrBuffer_t buffer, uint32_t x, uint32_t y, int srcFormat, uint32_t width, uint32_t height,
                        int32_t srcStride, const void* src)
{
    Trace("grLfbWriteRegion %d %u %u %d %u %u %d", buffer, static_cast<unsigned>(x), static_cast<unsigned>(y),
          srcFormat, static_cast<unsigned>(width), static_cast<unsigned>(height), static_cast<int>(srcStride));
    // Only 565 source data is accepted.
    if (srcFormat != GR_LFB_SRC_FMT_565 || !Board().Buffers().Write(buffer, x, y, width, height, srcStride, src))
        return FXFALSE;
    if (buffer == GR_BUFFER_FRONTBUFFER) {
        // A front-buffer write is shown at once rather than waiting for grSstIdle.
        Board().TouchFront();
        Board().ShowFrontIfTouched();
    }
    return FXTRUE;
}

void grDrawTriangle(const GrVertex* a, const GrVertex* b, const GrVertex* c)
{
    Trace("grDrawTriangle (%g,%g) (%g,%g) (%g,%g)", a->x, a->y, b->x, b->y, c->x, c->y);
    Board().Converter().DrawTriangle(*a, *b, *c);
    NoteFrontDrawing();
}

void grDrawPolygonVertexList(int count, const GrVertex* vertices)
{
    Trace("grDrawPolygonVertexList %d", count);
    // Fan order: a count of 4 draws (0,1,2) and (0,2,3). A count below 3 draws nothing, though
    // front drawing is still noted.
    for (int i = 1; i + 1 < count; ++i)
        Board().Converter().DrawTriangle(vertices[0], vertices[i], vertices[i + 1]);
    NoteFrontDrawing();
}

void grDrawLine(const GrVertex* a, const GrVertex* b)
{
    Trace("grDrawLine (%g,%g) (%g,%g)", a->x, a->y, b->x, b->y);
    Board().Converter().DrawLine(*a, *b);
    NoteFrontDrawing();
}

void grCullMode(int mode)
{
    Trace("grCullMode %d", mode);
    if (Open())
        State().cullMode = mode;
}

void grDepthBufferMode(int mode)
{
    Trace("grDepthBufferMode %d", mode);
    if (Open())
        State().depthMode = mode;
}

void grDepthBufferFunction(int function)
{
    Trace("grDepthBufferFunction %d", function);
    if (Open())
        State().depthFunction = function;
}

void grDepthMask(FxBool on)
{
    Trace("grDepthMask %d", on);
    // Any non-zero FxBool counts as on.
    if (Open())
        State().depthMask = on != FXFALSE;
}

void guColorCombineFunction(int function)
{
    Trace("guColorCombineFunction %d", function);
    if (Open())
        State().colorCombine = function;
}

void guAlphaSource(int source)
{
    Trace("guAlphaSource %d", source);
    if (Open())
        State().alphaSource = source;
}

void grAlphaBlendFunction(int rgbSource, int rgbDest, int alphaSource, int alphaDest)
{
    Trace("grAlphaBlendFunction %d %d %d %d", rgbSource, rgbDest, alphaSource, alphaDest);
    if (!Open())
        return;
    // The alpha factors are traced but not stored.
    State().blendSource = rgbSource;
    State().blendDest = rgbDest;
}

void grConstantColorValue(GrColor_t color)
{
    Trace("grConstantColorValue 0x%08X", static_cast<unsigned>(color));
    if (Open())
        State().constant = color;
}

void grChromakeyMode(int mode)
{
    Trace("grChromakeyMode %d", mode);
    // Any mode other than GR_CHROMAKEY_ENABLE turns the key off.
    if (Open())
        State().chromaKey = mode == GR_CHROMAKEY_ENABLE;
}

void grChromakeyValue(GrColor_t color)
{
    Trace("grChromakeyValue 0x%08X", static_cast<unsigned>(color));
    if (Open())
        State().chromaValue = color;
}

void grFogMode(int mode)
{
    Trace("grFogMode %d", mode);
    if (Open())
        State().fog = mode == GR_FOG_WITH_TABLE;
}

void grFogTable(const GrFog_t* table)
{
    Trace("grFogTable");
    if (!Open() || !table)
        return;
    // The table must hold GR_FOG_TABLE_SIZE entries.
    for (int i = 0; i < GR_FOG_TABLE_SIZE; ++i)
        State().fogTable[i] = table[i];
}

void grFogColorValue(GrColor_t color)
{
    Trace("grFogColorValue 0x%08X", static_cast<unsigned>(color));
    if (Open())
        State().fogColor = color;
}

void guFogGenerateLinear(GrFog_t* table, float nearW, float farW)
{
    Trace("guFogGenerateLinear %g %g", nearW, farW);
    if (!table)
        return;
    for (int i = 0; i < GR_FOG_TABLE_SIZE; ++i) {
        // Entry i stands for w = 2^(i/4). Example: near 1 and far 9 at i = 8 give w 4, amount
        // 0.375, and a stored value of 96.
        const float w = std::exp2(static_cast<float>(i) / 4.0f);
        // When far is not above near, the table becomes a step: 255 from farW on, 0 below it.
        float amount = farW > nearW ? (w - nearW) / (farW - nearW) : (w >= farW ? 1.0f : 0.0f);
        amount = std::fmin(std::fmax(amount, 0.0f), 1.0f);
        table[i] = static_cast<GrFog_t>(amount * 255.0f + 0.5f);
    }
}

uint32_t grTexMinAddress(GrChipID_t tmu)
{
    Trace("grTexMinAddress %d", tmu);
    // Texture memory runs from 0 to the size of the board's texture memory, whatever the tmu.
    return 0;
}

uint32_t grTexMaxAddress(GrChipID_t tmu)
{
    Trace("grTexMaxAddress %d", tmu);
    return Board().TextureMemory().GetSize();
}

uint32_t grTexCalcMemRequired(GrLOD_t smallLod, GrLOD_t largeLod, GrAspectRatio_t aspect, GrTextureFormat_t format)
{
    Trace("grTexCalcMemRequired %d %d %d %d", smallLod, largeLod, aspect, format);
    sGlideTextureShape shape;
    // Returns 0 for a shape that GetTextureShape rejects.
    return GetTextureShape(smallLod, largeLod, aspect, format, shape) ? shape.bytes : 0;
}

void grTexDownloadMipMap(GrChipID_t tmu, uint32_t start, uint32_t evenOdd, const GrTexInfo* info)
{
    Trace("grTexDownloadMipMap %d 0x%X %u", tmu, static_cast<unsigned>(start), static_cast<unsigned>(evenOdd));
    // Only TMU0 is backed; downloads to any other unit are ignored.
    if (!Open() || !info || tmu != GR_TMU0)
        return;
    // Counters grow only when the download succeeds.
    if (Board().TextureMemory().Download(start, *info)) {
        ++Board().Counters().downloads;
        Board().Counters().downloadedBytes +=
            grTexCalcMemRequired(info->smallLod, info->largeLod, info->aspectRatio, info->format);
    }
}

void grTexSource(GrChipID_t tmu, uint32_t start, uint32_t evenOdd, const GrTexInfo* info)
{
    Trace("grTexSource %d 0x%X %u", tmu, static_cast<unsigned>(start), static_cast<unsigned>(evenOdd));
    if (Open() && info && tmu == GR_TMU0)
        Board().TextureMemory().SetSource(start, *info);
}

void guTexCombineFunction(GrChipID_t tmu, int function)
{
    // Traced only; this call changes no state.
    Trace("guTexCombineFunction %d %d", tmu, function);
}

void grTexFilterMode(GrChipID_t tmu, int minFilter, int magFilter)
{
    Trace("grTexFilterMode %d %d %d", tmu, minFilter, magFilter);
    // Bilinear filtering follows the magnification filter alone; the minification filter is
    // ignored.
    if (Open())
        State().bilinear = magFilter == GR_TEXTUREFILTER_BILINEAR;
}

void grTexClampMode(GrChipID_t tmu, int sMode, int tMode)
{
    // Traced only; clamp modes are not stored.
    Trace("grTexClampMode %d %d %d", tmu, sMode, tMode);
}

void grTexMipMapMode(GrChipID_t tmu, int mode, FxBool lodBlend)
{
    // Traced only; mip-map settings are not stored.
    Trace("grTexMipMapMode %d %d %d", tmu, mode, lodBlend);
}

void glide2xSetTestHooks(const Glide2xTestHooks* hooks)
{
    // A null pointer leaves the current hooks in place.
    if (hooks)
        Board().SetHooks(*hooks);
}

void glide2xGetCounters(Glide2xCounters* counters)
{
    // The caller gets a copy of the counters at the moment of the call.
    if (counters)
        *counters = Board().Counters();
}

void glide2xSetTrace(void (*trace)(const char*, void*), void* user)
{
    // Passing a null trace turns tracing off.
    g_trace = trace;
    g_traceUser = user;
}

} // extern "C"
