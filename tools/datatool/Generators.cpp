#include "Generators.h"

tAssets GenerateAllAssets()
{
    typedef void (*tFamily)(tAssets&);
    const tFamily families[] = {
        AddBitmapFont,
        AddCursorImage,
        AddDialogImages,
        AddLoadingImage,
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
