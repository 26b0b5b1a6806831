/*
 * Runs every asset family in a fixed order into one list, so each run yields the same file order;
 * the test strips are built apart.
 */
#include "Generators.h"

tAssets GenerateAllAssets()
{
    typedef void (*tFamily)(tAssets&);
    const tFamily families[] = {
        AddBitmapFont,
        AddCockpitImages,
        AddCursorImage,
        AddDialogImages,
        AddLoadingImage,
        AddSceneImages,
        AddSceneModels,
        AddSounds,
    };
    tAssets assets;
    for (tFamily family : families)
        family(assets);
    return assets;
}

tAssets GenerateTestAssets()
{
    tAssets assets;
    AddGuiTestImages(assets);
    return assets;
}
