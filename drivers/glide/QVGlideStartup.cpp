/*
 * Steps shared by every Glide driver start-up, run in the order FindGlideBoard,
 * ChooseGlideResolution, OpenGlide on the created window, then SetGlideStartState.
 */
#include "drivers/glide/QVGlideStartup.h"

#include "drivers/glide2x/glide2x.h"
#include "platform/QVParamException.h"
#include "platform/core/QVDisplayFormat.h"

int ChooseGlideResolution(int requestedWidth)
{
    // Only exactly 800 picks 800 x 600; for example, 1024 or 0 falls back to 640 x 480.
    if (requestedWidth == 800) {
        SetDisplaySize(800, 600);
        return GR_RESOLUTION_800x600;
    }
    SetDisplaySize(640, 480);
    return GR_RESOLUTION_640x480;
}

void FindGlideBoard()
{
    GrHwConfiguration hardware;
    if (!grSstQueryBoards(&hardware) || hardware.num_sst < 1)
        throw cQVParamException("Glide Error - could not find Voodoo card");
    // Glide is initialised only after at least one board is found, and the hardware is queried
    // again after initialisation.
    grGlideInit();
    // Without the hardware description nothing could be shown; going on
    // would leave the factory without a window creator.
    if (!grSstQueryHardware(&hardware))
        throw cQVParamException("Glide Error - could not query Voodoo hardware");
    grSstSelect(0);
}

void OpenGlide(std::uintptr_t window, int resolution)
{
    // Upper-left origin matches the screen coordinates used by ClipLine and DrawSprite. The 2 asks
    // for two colour buffers, so drawing goes to the back buffer selected below.
    if (!grSstWinOpen(window, resolution, GR_REFRESH_60Hz, GR_COLORFORMAT_ABGR, GR_ORIGIN_UPPER_LEFT, 2, 1))
        throw cQVParamException("Failed to initialize glide device");
    SetBitsPerPixel(16);
    // These masks describe RGB565, the same layout the Glide buffer and colour textures use.
    SetPixelMasks(0xF800, 0x07E0, 0x001F);
    SetPackedShifts(0, 8, 16, 24);
    grRenderBuffer(GR_BUFFER_BACKBUFFER);
}

void SetGlideStartState()
{
    grCullMode(GR_CULL_DISABLE);
    grDepthBufferMode(GR_DEPTHBUFFER_WBUFFER);
    grDepthBufferFunction(GR_CMP_LESS);
    grDepthMask(FXTRUE);
    guColorCombineFunction(GR_COLORCOMBINE_TEXTURE_TIMES_ITRGB);
    guTexCombineFunction(GR_TMU0, GR_TEXTURECOMBINE_DECAL);
    grTexFilterMode(GR_TMU0, GR_TEXTUREFILTER_BILINEAR, GR_TEXTUREFILTER_BILINEAR);
    grTexClampMode(GR_TMU0, GR_TEXTURECLAMP_WRAP, GR_TEXTURECLAMP_WRAP);
}
