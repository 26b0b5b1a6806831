#pragma once
// The pieces the menus' and dialogs' pictures are built from: bevelled
// gunmetal plates with trim and rivets, recessed wells, the places under
// buttons, and the finish of a picture keyed on black.
#include "Image.h"

namespace nDialogArt {
const sColour kPlate = {52, 58, 66};
const sColour kPlateDark = {38, 42, 48};
const sColour kBevelLight = {112, 122, 134};
const sColour kBevelShade = {20, 22, 27};
const sColour kCyan = {70, 200, 220};
const sColour kAmber = {230, 160, 50};
const sColour kCaption = {196, 202, 210};
const sColour kLcd = {10, 28, 16};
const sColour kWell = {18, 20, 24};
} // namespace nDialogArt

// A plate over the rectangle (right, bottom exclusive): a brushed face, a
// bevel lit from the top-left, a trim line inset from the edge and a rivet
// in each corner of the trim.
void DrawPlate(cImage& image, int left, int top, int right, int bottom, sColour face, sColour trim, int inset = 6);
// A recessed field: shaded at the top-left, lit at the bottom-right.
void DrawWell(cImage& image, int left, int top, int right, int bottom, sColour inside);
// The sunken place a button of that size sits in, a little larger than it.
void DrawButtonPlace(cImage& image, int x, int y, int width, int height);
// A caption of the pixel font with a dark drop shadow.
void DrawShadowedCaption(cImage& image, int x, int y, const char* text, sColour colour, int scale = 1);

// Keyed pictures: every pixel that is to show is raised to at least 8 in
// each channel (darker ones pack to black on a 5-6-5 display and would turn
// transparent), and the corners cut off by the radius become black.
void FinishKeyed(cImage& image, int cornerRadius);
