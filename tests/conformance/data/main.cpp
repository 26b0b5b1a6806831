// conformance_data ARCHIVE
// Makes the driver conformance test bed's data with the data tool's writers:
// the game's cursor, which every application loads, and the canonical images
// of ConformancePictures.h, packed into one archive.
#include <cstdio>
#include <exception>
#include <fstream>

#include "ArchiveWriter.h"
#include "BmpWriter.h"
#include "Generators.h"
#include "Image.h"
#include "tests/conformance/ConformancePictures.h"

namespace {

using namespace ConformancePictures;

// A pixel function from ConformancePictures, called for each (x, y) of an image.
typedef sRgb (*tPixelAt)(int, int);

// Fills the image row by row from pixelAt; the scene's checks call the same functions, so the
// archive's images and the expected colours agree.
cImage Draw(int width, int height, tPixelAt pixelAt)
{
    cImage image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const sRgb c = pixelAt(x, y);
            image.Set(x, y, sColour{c.r, c.g, c.b});
        }
    return image;
}

tAssets MakeAssets()
{
    tAssets assets;
    AddCursorImage(assets);
    AddBitmapFont(assets);
    assets.push_back({kBarsName, EncodeBmp24(Draw(kBarsWidth, kBarsHeight, BarsAt))});
    // The keyed image alone is stored as an 8-bit indexed bitmap; the others are 24-bit.
    assets.push_back({kKeyedName, EncodeBmp8(ToIndexed(Draw(kKeyedSide, kKeyedSide, KeyedAt)))});
    assets.push_back({kCheckerName, EncodeBmp24(Draw(kCheckerSide, kCheckerSide, CheckerAt))});
    assets.push_back({kPanelName, EncodeBmp24(Draw(kPanelWidth, kPanelHeight, PanelAt))});
    assets.push_back({kBackgroundName, EncodeBmp24(Draw(kBackgroundWidth, kBackgroundHeight, BackgroundAt))});
    return assets;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s ARCHIVE\n", argv[0]);
        return 2;
    }
    try {
        // Everything is encoded before the file is opened, so a throwing writer leaves no file
        // behind.
        const tFileBytes archive = EncodeArchive(MakeAssets());
        std::ofstream out(argv[1], std::ios::binary);
        out.write(reinterpret_cast<const char*>(archive.data()), static_cast<std::streamsize>(archive.size()));
        // The stream's state after the write covers both a file that failed to open and a failed
        // write; exit 1 then, 2 for bad usage.
        if (!out) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", argv[0], e.what());
        return 1;
    }
    return 0;
}
