#ifndef GLIDE2X_H
#define GLIDE2X_H
/*
 * glide2x: our own implementation of the Glide 2 calls that fxplex makes, on
 * a software board: two RGB565 colour buffers, a 16-bit depth buffer and
 * texture memory, all in system memory, drawn by a software pixel pipeline and
 * shown in a window through GDI. Only the values marked "fixed" below are
 * shared with callers by contract; every other value is this library's own.
 *
 * What a caller needs to know and cannot otherwise see:
 *
 * Pixels and coverage
 *   - Pixel (x, y) covers [x, x + 1) x [y, y + 1); its centre is at
 *     (x + 0.5, y + 0.5). Vertex positions are rounded to 1/16 pixel.
 *   - Triangles cover the pixels whose centres lie inside. A centre exactly
 *     on an edge belongs to the triangle on its right or below (top-left
 *     rule), so triangles sharing an edge write each pixel once, and a quad
 *     from integer x0 to x1 (y0 to y1) fills columns [x0, x1) and rows
 *     [y0, y1).
 *   - Lines cover both ends: every pixel from the one holding the first end
 *     to the one holding the second, one per step along the longer axis.
 *   - GR_CULL_NEGATIVE drops triangles whose signed area
 *     (x1 - x0)(y2 - y0) - (x2 - x0)(y1 - y0) is negative, GR_CULL_POSITIVE
 *     those where it is positive; zero-area triangles draw nothing.
 *   - A vertex with a non-finite x, y or oow, with oow <= 0, or with x or y
 *     beyond +-32767 drops its whole primitive. `ooz` is never read (2-D
 *     callers may send z = 0).
 *
 * Texturing
 *   - Vertices carry s/w, t/w and 1/w (tmuvtx[0]); s and t are recovered per
 *     pixel (perspective correct; when all three vertices share 1/w no
 *     division is made per pixel).
 *   - Texel coordinate = s x (large LOD side) / 256, likewise t, on both
 *     axes; it wraps at the texture's own width and height, negative values
 *     too (-1 is the last texel). Point sampling takes the texel holding the
 *     coordinate; bilinear filtering weighs the four texels around
 *     coordinate - 0.5 in steps of 1/256, wrapping as well.
 *   - One level is sampled (the large LOD): no mipmapping. Texture
 *     coordinates always wrap; the texture unit passes its texel unchanged
 *     (GR_TEXTURECOMBINE_DECAL). The magnification filter chooses point or
 *     bilinear sampling.
 *   - An RGB565 texel expands to 8 bits by repeating its top bits (0x1F ->
 *     255, 0x10 -> 132); its alpha is 255. An ALPHA_8 texel a gives colour
 *     (a, a, a) and alpha a.
 *   - Draws fetch texels from texture memory at the address given to
 *     grTexSource: a download elsewhere, or a later download over the same
 *     place, shows as it would on a board. A source whose texels would reach
 *     past the end of texture memory is refused and textured pixels read 0.
 *   - grTexDownloadMipMap writes only when all the texels fit in texture
 *     memory [grTexMinAddress, grTexMaxAddress); grTexMaxAddress is the end
 *     of memory, one past its last byte. grTexCalcMemRequired is texels x
 *     bytes per texel, each level rounded up to 8 bytes, summed over the
 *     levels. A 16-bit texture at an odd address is refused.
 *
 * Colour
 *   - Colours are 0xAABBGGRR (GR_COLORFORMAT_ABGR, the only format).
 *   - Combine arithmetic on 0-255 channels: a x b rounds a x b / 255, so
 *     x 255 keeps a value; ADD clamps at 255, SUB (texture minus iterated)
 *     at 0. Iterated colours are clamped to 0-255 and truncated per pixel.
 *   - Alpha sources (fixed): 0 constant alpha, 1 iterated alpha, 2 texture
 *     alpha.
 *   - The chroma key compares the texture's colour, as filtered and before
 *     the combine, reduced to 5-6-5, with the key reduced to 5-6-5 (top
 *     bits of each channel); a match leaves the pixel untouched. Only combines that use the texture test
 *     it, so black fills and black text survive a black key.
 *   - Table fog: the fog index of a pixel is 4 x log2(w), clamped to 0-63;
 *     the fog amount is the table linearly interpolated at that index (entry
 *     i stands for w = 2^(i/4)); colour := colour + (fog colour - colour) x
 *     amount / 255, before blending. guFogGenerateLinear fills entry i with
 *     255 x (w_i - near) / (far - near), clamped to 0-255.
 *   - Blending reads the destination's 5-6-5 expanded like a texel; source
 *     and destination factors are ZERO, ONE, SRC_ALPHA and ONE_MINUS_SRC_ALPHA.
 *   - Output is 5-6-5 by truncation; there is no dithering.
 *
 * Depth
 *   - The W-buffer compares on 1/w: depth = 65535 - round(65535 x min(1/w, 1)),
 *     so 0xFFFF is the farthest and w <= 1 the nearest. GR_CMP_LESS passes a
 *     pixel whose depth is below the stored one.
 *   - grBufferClear clears the render buffer's colour and the depth buffer
 *     whatever the depth mask says; the alpha argument is ignored.
 *
 * Buffers and presentation
 *   - grLfbReadRegion and grLfbWriteRegion clip the rectangle to the buffer
 *     and copy only what lies inside; strides are in bytes. Only
 *     GR_LFB_SRC_FMT_565 is written.
 *   - grBufferSwap shows the new front buffer 1:1 at the client origin of
 *     the window given to grSstWinOpen, the rest of the client area black,
 *     and waits for the next refresh of the rate asked for (swap interval 0:
 *     no wait). Swaps finish at once: grBufferNumPending is always 0.
 *   - Drawing into the front buffer shows without a swap: when the render
 *     buffer goes back to the back buffer, after a front-buffer LFB write,
 *     and at grSstIdle.
 *   - The display mode never changes; GR_CONTROL_DEACTIVATE does not stop
 *     presentation.
 *   - Calls after grGlideShutdown, and before grSstWinOpen, draw nothing.
 *
 * Test hooks, off by default, read from the environment by grGlideInit and
 * grSstQueryBoards (and settable natively with glide2xSetTestHooks):
 *   GLIDE2X_NO_BOARD=1       grSstQueryBoards reports no board
 *   GLIDE2X_FAIL_QUERY=1     grSstQueryHardware fails
 *   GLIDE2X_TEXTURE_MEMORY=n texture memory of n bytes (default 4 MB)
 *   GLIDE2X_NO_PACING=1      swaps do not wait for the refresh
 */
#include <stdint.h>

#if defined(_WIN32) && defined(GLIDE2X_BUILD_DLL)
#define GLIDE2X_API __declspec(dllexport)
#elif defined(_WIN32) && !defined(GLIDE2X_STATIC)
#define GLIDE2X_API __declspec(dllimport)
#else
#define GLIDE2X_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef int FxBool;
#define FXTRUE 1
#define FXFALSE 0

typedef uint32_t GrColor_t;   /* 0xAABBGGRR */
typedef uint8_t GrAlpha_t;
typedef int GrChipID_t;
typedef int GrBuffer_t;
typedef int GrLOD_t;
typedef int GrAspectRatio_t;
typedef int GrTextureFormat_t;
typedef uint8_t GrFog_t;

/* Level of detail: the longer side (fixed). */
#define GR_LOD_256 0
#define GR_LOD_128 1
#define GR_LOD_64 2
#define GR_LOD_32 3
#define GR_LOD_16 4
#define GR_LOD_8 5
#define GR_LOD_4 6
#define GR_LOD_2 7
#define GR_LOD_1 8

/* Width to height (fixed). */
#define GR_ASPECT_8x1 0
#define GR_ASPECT_4x1 1
#define GR_ASPECT_2x1 2
#define GR_ASPECT_1x1 3
#define GR_ASPECT_1x2 4
#define GR_ASPECT_1x4 5
#define GR_ASPECT_1x8 6

/* Texel formats (the two fixed; no others are accepted). */
#define GR_TEXFMT_ALPHA_8 2
#define GR_TEXFMT_RGB_565 10

/* Alpha sources (fixed). */
#define GR_ALPHASOURCE_CC_ALPHA 0
#define GR_ALPHASOURCE_ITERATED_ALPHA 1
#define GR_ALPHASOURCE_TEXTURE_ALPHA 2

#define GR_TMU0 0

#define GR_RESOLUTION_640x480 1
#define GR_RESOLUTION_800x600 2
#define GR_REFRESH_60Hz 60
#define GR_REFRESH_72Hz 72
#define GR_REFRESH_75Hz 75
#define GR_COLORFORMAT_ABGR 1
#define GR_ORIGIN_UPPER_LEFT 1

#define GR_BUFFER_FRONTBUFFER 0
#define GR_BUFFER_BACKBUFFER 1

#define GR_CONTROL_ACTIVATE 1
#define GR_CONTROL_DEACTIVATE 2

#define GR_CULL_DISABLE 0
#define GR_CULL_NEGATIVE 1
#define GR_CULL_POSITIVE 2

#define GR_DEPTHBUFFER_DISABLE 0
#define GR_DEPTHBUFFER_WBUFFER 1

#define GR_CMP_NEVER 0
#define GR_CMP_LESS 1
#define GR_CMP_EQUAL 2
#define GR_CMP_LEQUAL 3
#define GR_CMP_GREATER 4
#define GR_CMP_NOTEQUAL 5
#define GR_CMP_GEQUAL 6
#define GR_CMP_ALWAYS 7

/* The eight colour combines: the pixel's colour before fog and blending. */
#define GR_COLORCOMBINE_ZERO 0                /* black */
#define GR_COLORCOMBINE_CCRGB 1               /* constant colour */
#define GR_COLORCOMBINE_ITRGB 2               /* iterated colour */
#define GR_COLORCOMBINE_DECAL_TEXTURE 3       /* texel */
#define GR_COLORCOMBINE_TEXTURE_TIMES_CCRGB 4 /* texel x constant */
#define GR_COLORCOMBINE_TEXTURE_TIMES_ITRGB 5 /* texel x iterated */
#define GR_COLORCOMBINE_TEXTURE_ADD_ITRGB 6   /* texel + iterated */
#define GR_COLORCOMBINE_TEXTURE_SUB_ITRGB 7   /* texel - iterated */

#define GR_TEXTURECOMBINE_DECAL 0

#define GR_BLEND_ZERO 0
#define GR_BLEND_ONE 1
#define GR_BLEND_SRC_ALPHA 2
#define GR_BLEND_ONE_MINUS_SRC_ALPHA 3

#define GR_CHROMAKEY_DISABLE 0
#define GR_CHROMAKEY_ENABLE 1

#define GR_FOG_DISABLE 0
#define GR_FOG_WITH_TABLE 1
#define GR_FOG_TABLE_SIZE 64

#define GR_TEXTUREFILTER_POINT_SAMPLED 0
#define GR_TEXTUREFILTER_BILINEAR 1
#define GR_TEXTURECLAMP_WRAP 0
#define GR_MIPMAP_DISABLE 0
#define GR_MIPMAPLEVELMASK_BOTH 3

#define GR_LFB_SRC_FMT_565 0

#define GLIDE2X_MAX_BOARDS 4

typedef struct
{
    int textureMemory;     /* bytes on texture unit 0 */
    int frameBufferMemory; /* bytes */
} GrBoardInfo;

typedef struct
{
    int num_sst; /* boards found */
    GrBoardInfo boards[GLIDE2X_MAX_BOARDS];
} GrHwConfiguration;

typedef struct
{
    float sow; /* s / w */
    float tow; /* t / w */
    float oow; /* 1 / w for the texture unit */
} GrTmuVertex;

typedef struct
{
    float x, y, z;      /* screen pixels; z is not read */
    float r, g, b;      /* iterated colour, 0-255 */
    float ooz;          /* not read */
    float a;            /* iterated alpha, 0-255 */
    float oow;          /* 1 / w: depth and perspective */
    GrTmuVertex tmuvtx[1];
} GrVertex;

typedef struct
{
    GrLOD_t smallLod;
    GrLOD_t largeLod;
    GrAspectRatio_t aspectRatio;
    GrTextureFormat_t format;
    void* data; /* levels from large to small, rows without padding */
} GrTexInfo;

/* Boards and the context. */
GLIDE2X_API FxBool grSstQueryBoards(GrHwConfiguration* hw);
GLIDE2X_API void grGlideInit(void);
GLIDE2X_API FxBool grSstQueryHardware(GrHwConfiguration* hw);
GLIDE2X_API void grSstSelect(int board);
/* window: the HWND to show the picture in (0 natively: nothing is shown);
 * auxBuffers 1 asks for the depth buffer, which is always there. */
GLIDE2X_API FxBool grSstWinOpen(uintptr_t window, int resolution, int refresh, int colorFormat, int origin,
                                int colorBuffers, int auxBuffers);
GLIDE2X_API FxBool grSstControl(uint32_t code);
GLIDE2X_API void grGlideShutdown(void);

/* Buffers. */
GLIDE2X_API void grBufferClear(GrColor_t color, GrAlpha_t alpha, uint16_t depth);
GLIDE2X_API void grBufferSwap(int swapInterval);
GLIDE2X_API int grBufferNumPending(void);
GLIDE2X_API void grSstIdle(void);
GLIDE2X_API void grRenderBuffer(GrBuffer_t buffer);
GLIDE2X_API FxBool grLfbReadRegion(GrBuffer_t buffer, uint32_t x, uint32_t y, uint32_t width, uint32_t height,
                                   uint32_t dstStride, void* dst);
GLIDE2X_API FxBool grLfbWriteRegion(GrBuffer_t buffer, uint32_t x, uint32_t y, int srcFormat, uint32_t width,
                                    uint32_t height, int32_t srcStride, const void* src);

/* Drawing. */
GLIDE2X_API void grDrawTriangle(const GrVertex* a, const GrVertex* b, const GrVertex* c);
GLIDE2X_API void grDrawPolygonVertexList(int count, const GrVertex* vertices); /* a fan */
GLIDE2X_API void grDrawLine(const GrVertex* a, const GrVertex* b);

/* State. */
GLIDE2X_API void grCullMode(int mode);
GLIDE2X_API void grDepthBufferMode(int mode);
GLIDE2X_API void grDepthBufferFunction(int function);
GLIDE2X_API void grDepthMask(FxBool on);
GLIDE2X_API void guColorCombineFunction(int function);
GLIDE2X_API void guAlphaSource(int source);
GLIDE2X_API void grAlphaBlendFunction(int rgbSource, int rgbDest, int alphaSource, int alphaDest);
GLIDE2X_API void grConstantColorValue(GrColor_t color);
GLIDE2X_API void grChromakeyMode(int mode);
GLIDE2X_API void grChromakeyValue(GrColor_t color);
GLIDE2X_API void grFogMode(int mode);
GLIDE2X_API void grFogTable(const GrFog_t* table); /* GR_FOG_TABLE_SIZE entries */
GLIDE2X_API void grFogColorValue(GrColor_t color);
GLIDE2X_API void guFogGenerateLinear(GrFog_t* table, float nearW, float farW);

/* Texture unit 0 (the only one). */
GLIDE2X_API uint32_t grTexMinAddress(GrChipID_t tmu);
GLIDE2X_API uint32_t grTexMaxAddress(GrChipID_t tmu);
GLIDE2X_API uint32_t grTexCalcMemRequired(GrLOD_t smallLod, GrLOD_t largeLod, GrAspectRatio_t aspect,
                                          GrTextureFormat_t format);
GLIDE2X_API void grTexDownloadMipMap(GrChipID_t tmu, uint32_t start, uint32_t evenOdd, const GrTexInfo* info);
GLIDE2X_API void grTexSource(GrChipID_t tmu, uint32_t start, uint32_t evenOdd, const GrTexInfo* info);
GLIDE2X_API void guTexCombineFunction(GrChipID_t tmu, int function);
GLIDE2X_API void grTexFilterMode(GrChipID_t tmu, int minFilter, int magFilter);
GLIDE2X_API void grTexClampMode(GrChipID_t tmu, int sMode, int tMode);
GLIDE2X_API void grTexMipMapMode(GrChipID_t tmu, int mode, FxBool lodBlend);

/* Test hooks and counters (not Glide calls). */
typedef struct
{
    int noBoard;           /* grSstQueryBoards finds none */
    int failHardwareQuery; /* grSstQueryHardware fails */
    uint32_t textureMemory; /* bytes; 0 keeps the default 4 MB */
    int noPacing;          /* swaps do not wait */
} Glide2xTestHooks;

typedef struct
{
    uint32_t swaps;
    uint32_t downloads;        /* grTexDownloadMipMap calls that wrote */
    uint32_t downloadedBytes;
    double presentSeconds;     /* time spent showing pictures */
} Glide2xCounters;

/* Replaces the hooks read from the environment. */
GLIDE2X_API void glide2xSetTestHooks(const Glide2xTestHooks* hooks);
GLIDE2X_API void glide2xGetCounters(Glide2xCounters* counters);
/* Every call above then reports its name and arguments, as text, to trace. */
GLIDE2X_API void glide2xSetTrace(void (*trace)(const char* call, void* user), void* user);

#ifdef __cplusplus
}
#endif
#endif
