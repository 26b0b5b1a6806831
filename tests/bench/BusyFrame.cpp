/*
 * Builds the fixed scene the drawing benchmarks share. It sets the display records to a 640 x 480
 * 5-6-5 display, loads the generated asset files once into a static memory factory, and makes a
 * game whose scene resources come from the given rasterizer. CountCovered counts the non-zero
 * pixels of a cBusyTarget, so a benchmark can check that drawing reached the target.
 */
#include "tests/bench/BusyFrame.h"

#include "Generators.h"
#include "framework/app/QVDisplayMirror.h"
#include "framework/app/QVRandom.h"
#include "platform/core/QVDisplayFormat.h"
#include "tests/game/view/BusyQuadrant.h"

void UseBusyDisplay()
{
    const int layout[kDisplayFormatSize] = {3,  11, 2, 5,  3,           0,   0xF800, 0x07E0,         0x001F,     16,
                                            24, 8,  0, 16, kBusyHeight, 320, 240,    kBusyWidth * 2, kBusyWidth, 16};
    UnpackDisplayFormat(layout);
    SetDisplaySize(kBusyWidth, kBusyHeight);
    SetBitsPerPixel(16);
    SetPixelMasks(0xF800, 0x07E0, 0x001F);
}

cMemoryFactory& BusyFiles()
{
    static cMemoryFactory factory;
    if (factory.m_files.files.empty())
        for (const sAsset& asset : GenerateAllAssets())
            factory.m_files.files[asset.name] = asset.bytes;
    return factory;
}

sBusyGame::sBusyGame(cIQVRasterizer& rasterizer)
{
    cMemoryFactory& files = BusyFiles();
    gGame = &game;
    // The fixed seed is set before the scene and quadrant are built, so every run gets the same
    // random sequence.
    SeedRandom(1);
    view.LoadSceneResources(&rasterizer, &files);
    MakeBusyQuadrant(view);
}

long long cBusyTarget::CountCovered() const
{
    long long covered = 0;
    for (unsigned short pixel : m_pixels)
        covered += pixel != 0;
    return covered;
}
