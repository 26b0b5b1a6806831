// Random Glide calls and vertices against the board: state changes, texture
// downloads and sources, triangles, fans, lines and frame-buffer copies. The
// sanitizers catch any read or write outside a buffer or texture memory.
#include <cstdint>
#include <cstring>
#include <vector>

#include "drivers/glide2x/glide2x.h"

namespace {

// A cursor over the fuzzer's bytes. Once they run out, every read returns zero rather than
// failing, so the call in progress still gets complete arguments and the loop then ends.
struct sInput
{
    const std::uint8_t* data;
    std::size_t size;

    bool Empty() const { return size == 0; }
    std::uint8_t Byte()
    {
        if (!size)
            return 0;
        --size;
        return *data++;
    }
    // Builds the value big-endian from four bytes: 01 02 03 04 gives 0x01020304. Bytes past the
    // end count as zero.
    std::uint32_t Word()
    {
        std::uint32_t w = 0;
        for (int i = 0; i < 4; ++i)
            w = (w << 8) | Byte();
        return w;
    }
    // Copies the word's bits into a float, so NaNs, infinities and denormals all reach the driver.
    float Float()
    {
        const std::uint32_t bits = Word();
        float f;
        std::memcpy(&f, &bits, sizeof f);
        return f;
    }
    // Mostly plain on-screen values, sometimes anything at all.
    float Coordinate() { return Byte() < 32 ? Float() : static_cast<float>(static_cast<std::int16_t>(Word() & 0xFFFF)) / 16.0f; }
    // Reads the ten fields in a fixed order. When its first byte is 32 or more, oow becomes (byte
    // + 1) / 64, so 0 gives 1/64 and 255 gives 4. The texture's oow copies the vertex's unless its
    // own first byte is below 32.
    GrVertex Vertex()
    {
        GrVertex v = {};
        v.x = Coordinate();
        v.y = Coordinate();
        v.r = Coordinate();
        v.g = Coordinate();
        v.b = Coordinate();
        v.a = Coordinate();
        v.oow = Byte() < 32 ? Float() : (Byte() + 1) / 64.0f;
        v.tmuvtx[0].oow = Byte() < 32 ? Float() : v.oow;
        v.tmuvtx[0].sow = Coordinate();
        v.tmuvtx[0].tow = Coordinate();
        return v;
    }
};

// Room for a 256-by-256 texture at two bytes a texel, twice over, filled with 0x5A. Every download
// reads from here.
std::vector<std::uint8_t> g_texels(256 * 256 * 2 * 2, 0x5A);
// Rows are 2048 bytes, which is 1024 pixels. With x, y, w and h each under 1024, a region of at
// most 1023 by 1023 pixels stays inside these 1024 rows.
std::vector<std::uint16_t> g_region(1024 * 1024);

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    sInput in = {data, size};
    Glide2xTestHooks hooks = {};
    hooks.noPacing = 1;
    // The shift ranges from 10 to 22, so texture memory is between 1 KiB and 4 MiB.
    hooks.textureMemory = 1u << (10 + in.Byte() % 13);
    glide2xSetTestHooks(&hooks);
    grGlideInit();
    grSstWinOpen(0, in.Byte() % 2 ? GR_RESOLUTION_800x600 : GR_RESOLUTION_640x480, GR_REFRESH_60Hz,
                 GR_COLORFORMAT_ABGR, GR_ORIGIN_UPPER_LEFT, 2, 1);
    // Each pass takes one selector byte and picks one of sixteen cases; 15 falls to the default.
    while (!in.Empty()) {
        switch (in.Byte() % 16) {
        case 0: guColorCombineFunction(in.Byte() % 10); break;
        case 1: guAlphaSource(in.Byte() % 4); break;
        case 2: grAlphaBlendFunction(in.Byte() % 5, in.Byte() % 5, 1, 0); break;
        case 3: grDepthBufferMode(in.Byte() % 3); grDepthBufferFunction(in.Byte() % 9); grDepthMask(in.Byte() % 2); break;
        case 4: grChromakeyMode(in.Byte() % 2); grChromakeyValue(in.Word()); break;
        case 5: {
            GrFog_t table[GR_FOG_TABLE_SIZE];
            guFogGenerateLinear(table, in.Coordinate(), in.Coordinate());
            grFogTable(table);
            grFogMode(in.Byte() % 2);
            break;
        }
        case 6: grTexFilterMode(GR_TMU0, in.Byte() % 2, in.Byte() % 2); grCullMode(in.Byte() % 3); break;
        case 7:
        case 8: {
            GrTexInfo info;
            // largeLod ranges from -1 to 8 and smallLod lies 0 to 2 above it, so the driver sees
            // values beyond both ends.
            info.largeLod = in.Byte() % 10 - 1;
            info.smallLod = info.largeLod + in.Byte() % 3;
            info.aspectRatio = in.Byte() % 8;
            info.format = in.Byte() % 2 ? GR_TEXFMT_RGB_565 : GR_TEXFMT_ALPHA_8;
            info.data = g_texels.data();
            // Addresses go up to 4095 bytes past the end of texture memory.
            const std::uint32_t address = in.Word() % (hooks.textureMemory + 4096);
            // Half the time the source is set over memory this case never downloaded.
            if (in.Byte() % 2)
                grTexDownloadMipMap(GR_TMU0, address, GR_MIPMAPLEVELMASK_BOTH, &info);
            grTexSource(GR_TMU0, address, GR_MIPMAPLEVELMASK_BOTH, &info);
            break;
        }
        case 9: {
            const GrVertex a = in.Vertex(), b = in.Vertex(), c = in.Vertex();
            grDrawTriangle(&a, &b, &c);
            break;
        }
        case 10: {
            GrVertex v[8];
            // The count ranges from 0 to 8, so it fits v. A count of 0 passes an empty list.
            const int count = in.Byte() % 9;
            for (int i = 0; i < count; ++i)
                v[i] = in.Vertex();
            grDrawPolygonVertexList(count, v);
            break;
        }
        case 11: {
            const GrVertex a = in.Vertex(), b = in.Vertex();
            grDrawLine(&a, &b);
            break;
        }
        case 12:
        case 13: {
            const std::uint32_t x = in.Word() % 1024, y = in.Word() % 1024;
            const std::uint32_t w = in.Word() % 1024, h = in.Word() % 1024;
            if (in.Byte() % 2)
                grLfbReadRegion(in.Byte() % 3, x, y, w, h, 2048, g_region.data());
            else
                grLfbWriteRegion(in.Byte() % 3, x, y, GR_LFB_SRC_FMT_565, w, h, 2048, g_region.data());
            break;
        }
        case 14: grRenderBuffer(in.Byte() % 3); break;
        // Clears with a colour word, alpha 0 and the low 16 bits of another word as depth, then
        // swaps.
        default: grBufferClear(in.Word(), 0, static_cast<std::uint16_t>(in.Word())); grBufferSwap(0); break;
        }
    }
    // Shutting down on every input means the next run starts again from grGlideInit with new
    // hooks.
    grGlideShutdown();
    return 0;
}
