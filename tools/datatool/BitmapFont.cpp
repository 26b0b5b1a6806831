// The Glide driver's bitmap font "bmp\hfont.bmp": characters 32 to 159 in
// cells of 16 x 16 pixels, 16 a row, white on black (black is transparent
// when the font is drawn). Every glyph stays within the 8-pixel advance:
// 32 to 127 are the pixel font's 5 x 7 glyphs; 128 to 159, which no text of
// the game uses, are small boxes that show where such a code was drawn.
#include "BmpWriter.h"
#include "Generators.h"
#include "PixelFont.h"

namespace {

const int kCell = 16;
const int kFirst = 32;
const int kCount = 128;

void DrawBox(cImage& image, int left, int top, sColour colour)
{
    for (int i = 0; i < 5; ++i) {
        image.Set(left + i, top, colour);
        image.Set(left + i, top + 6, colour);
    }
    for (int j = 0; j < 7; ++j) {
        image.Set(left, top + j, colour);
        image.Set(left + 4, top + j, colour);
    }
}

} // namespace

void AddBitmapFont(tAssets& assets)
{
    const sColour white = {255, 255, 255};
    cImage image(16 * kCell, (kCount / 16) * kCell);
    for (int k = 0; k < kCount; ++k) {
        const int left = (k % 16) * kCell + 1, top = (k / 16) * kCell + 5;
        const int code = kFirst + k;
        if (code < 128)
            DrawCaption(image, left, top, std::string(1, static_cast<char>(code)), white);
        else
            DrawBox(image, left, top, white);
    }
    assets.push_back({"bmp\\hfont.bmp", EncodeBmp24(image)});
}
