/*
 * Turns a value into the x of its cell in the digit strip and blits that cell, one per digit,
 * after first clamping negative values to 0.
 */
#include "game/bridge/DigitStrip.h"

#include "platform/IQVPlatformWindow.h"

int DigitCellX(int value)
{
    return value < 0 ? 0 : kDigitCellWidth * (value % 10);
}

void DrawDigitCell(cIQVPlatformWindow* window, cIQVGraphicSurface* strip, int x, int y, int value)
{
    window->DrawSurfacePart(x, y, DigitCellX(value), 0, kDigitCellWidth, kDigitCellHeight, strip, true);
}

void DrawThreeDigitCells(cIQVPlatformWindow* window, cIQVGraphicSurface* strip, int x, int y, int value)
{
    if (value < 0)
        value = 0;
    // 1234 draws 2, 3, 4: only the last three digits are shown.
    DrawDigitCell(window, strip, x, y, value / 100 % 10);
    DrawDigitCell(window, strip, x + kDigitCellWidth, y, value / 10 % 10);
    DrawDigitCell(window, strip, x + 2 * kDigitCellWidth, y, value % 10);
}
