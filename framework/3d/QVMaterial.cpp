/*
 * Builds a blank material and fills its channel table from the packed colours for the lighting's
 * Channel lookups.
 */
#include "framework/3d/QVMaterial.h"

#include "framework/app/QVDisplayMirror.h"

cQVMaterial::cQVMaterial() : texture(nullptr), colors(), channels(), envMapped(false), twoSided(false), blend()
{
}

void cQVMaterial::SplitColors()
{
    for (int k = 0; k < 4; ++k) {
        channels[k] = static_cast<int>(GetRed(colors[k]) & 255u);
        // Green of colour 2 lands at slot 6.
        channels[4 + k] = static_cast<int>(GetGreen(colors[k]) & 255u);
        channels[8 + k] = static_cast<int>(GetBlue(colors[k]) & 255u);
        channels[12 + k] = static_cast<int>(GetAlpha(colors[k]) & 255u);
    }
}
