#pragma once
// The digit strip "bmp\digits.bmp": the digits 0-9 in cells of 12 x 16 pixels
// side by side, digit d at x = 12 d. Every number the cockpit and the dialogs
// show is drawn from it, one cell per digit, into the back buffer.
//
// The strip has no cell for a minus sign, and a negative value would put the
// cell before the strip's left edge (a blank, or on a driver that blits
// without clipping a read before the image). So values below 0 show as 0,
// and three-digit fields as 000: no source rectangle ever leaves the strip.

class cIQVGraphicSurface;
class cIQVPlatformWindow;

enum
{
    kDigitCellWidth = 12,
    kDigitCellHeight = 16,
    kDigitStripWidth = 10 * kDigitCellWidth
};

// The strip's x of the cell that shows the last decimal digit of value; 0 for
// every value below 0.
int DigitCellX(int value);

// The last digit of value with its top-left corner at (x, y).
void DrawDigitCell(cIQVPlatformWindow* window, cIQVGraphicSurface* strip, int x, int y, int value);

// The last three digits of value, leading zeros included, at x, x + 12 and
// x + 24; 000 for every value below 0.
void DrawThreeDigitCells(cIQVPlatformWindow* window, cIQVGraphicSurface* strip, int x, int y, int value);
