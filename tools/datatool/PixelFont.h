#pragma once
// The one small sans-serif pixel font of the game's pictures: upper-case
// letters, digits and a few signs, 5 x 7 pixels on a 6-pixel advance.
// Lower-case letters are drawn as capitals.
#include <string>

#include "Image.h"

enum { kGlyphWidth = 5, kGlyphHeight = 7, kGlyphAdvance = 6 };

// Draws the text with its top-left corner at (x, y); each font pixel is
// scale x scale picture pixels.
void DrawCaption(cImage& image, int x, int y, const std::string& text, sColour colour, int scale = 1);
int CaptionWidth(const std::string& text, int scale = 1);
