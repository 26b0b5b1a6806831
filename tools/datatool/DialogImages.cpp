// The pictures of the menus and dialogs: the main menu's screen, the
// in-game menu, the save and load panel, the new-game, end-of-game,
// high-score and message panels, and the two button strips and the
// difficulty lamp. Every well, field and button place lies under the spot
// the game puts there; the texts the game draws (labels, names, titles,
// numbers) are not in the pictures. All but the main menu are keyed on
// black.
#include <cmath>
#include <string>

#include "BmpWriter.h"
#include "DialogPanels.h"
#include "Generators.h"
#include "Noise.h"
#include "PixelFont.h"

using namespace nDialogArt;

namespace {

const int kCorner = 4;

// The button strips: normal, pressed (a brighter face glowing inside its
// rectangle) and disabled (greyed, no trim).
cImage ButtonFrame(int width, int height, int frame)
{
    cImage image(width, height);
    const sColour faces[3] = {{46, 52, 60}, {92, 104, 116}, {70, 70, 72}};
    const sColour trims[3] = {kCyan, {150, 235, 245}, {70, 70, 72}};
    DrawPlate(image, 0, 0, width, height, faces[frame], faces[frame], height / 2);
    if (frame == 2) {
        for (int y = 0; y < height; ++y) // grey the brushed face through
            for (int x = 0; x < width; ++x) {
                const sColour c = image.Get(x, y);
                const int grey = (c.r * 3 + c.g * 4 + c.b) / 8;
                image.Set(x, y, Mix({grey, grey, grey}, {70, 70, 72}, 0.5));
            }
    }
    image.FillRect(8, height - 5, width - 8, height - 4, trims[frame]);
    if (frame == 1) {
        for (int inset = 2; inset <= 6; ++inset) {
            const double alpha = 0.5 / (inset - 1);
            for (int x = inset; x < width - inset; ++x) {
                image.Blend(x, inset, {170, 225, 240}, alpha);
                image.Blend(x, height - 1 - inset, {170, 225, 240}, alpha);
            }
            for (int y = inset + 1; y < height - 1 - inset; ++y) {
                image.Blend(inset, y, {170, 225, 240}, alpha);
                image.Blend(width - 1 - inset, y, {170, 225, 240}, alpha);
            }
        }
    }
    FinishKeyed(image, 3);
    return image;
}

void Paste(cImage& into, const cImage& piece, int x0, int y0)
{
    for (int y = 0; y < piece.GetHeight(); ++y)
        for (int x = 0; x < piece.GetWidth(); ++x)
            into.Set(x0 + x, y0 + y, piece.Get(x, y));
}

tFileBytes ButtonStrip(int width, int height)
{
    cImage strip(3 * width, height);
    for (int frame = 0; frame < 3; ++frame)
        Paste(strip, ButtonFrame(width, height, frame), frame * width, 0);
    return EncodeBmp24(strip);
}

// An unlit lamp in its bezel, the lit green one that marks the chosen level,
// and the lit one again for the box's checked state.
tFileBytes DifficultyLamps()
{
    const int side = 20;
    cImage strip(3 * side, side);
    for (int frame = 0; frame < 3; ++frame) {
        cImage lamp(side, side);
        DrawPlate(lamp, 0, 0, side, side, kPlateDark, kPlateDark, side);
        const bool lit = frame != 0;
        lamp.Disc(10, 10, 7, kBevelShade);
        lamp.Disc(10, 10, 5.5, lit ? sColour{60, 230, 100} : sColour{22, 48, 30});
        if (lit) {
            lamp.Disc(10, 10, 3, {190, 255, 200});
            lamp.Disc(8, 8, 1.5, {240, 255, 240});
        }
        FinishKeyed(lamp, 3);
        Paste(strip, lamp, frame * side, 0);
    }
    return EncodeBmp24(strip);
}

void PaintSpace(cImage& image)
{
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x) {
            const double cloud = FractalNoise(x / 140.0, y / 140.0, 5, 41);
            const double tint = FractalNoise(x / 200.0 + 4, y / 200.0 + 7, 4, 43);
            const double density = std::max(0.0, cloud - 0.42) * 1.8;
            image.Set(x, y, Mix({3, 4, 14}, Mix({18, 88, 96}, {74, 36, 110}, tint), std::min(0.8, density * density * 3)));
        }
    cNoise noise(45);
    for (int i = 0; i < 700; ++i) {
        const int x = static_cast<int>(noise.Next() * image.GetWidth());
        const int y = static_cast<int>(noise.Next() * image.GetHeight());
        image.Blend(x, y, {255, 255, 255}, 0.3 + 0.7 * noise.Next() * noise.Next());
    }
}

// The full screen behind the main menu: space, the game's name above the
// buttons and a column of four button places.
tFileBytes MainMenuScreen()
{
    cImage image(640, 480);
    PaintSpace(image);
    const int scale = 6;
    const int titleX = (640 - CaptionWidth("CORVANE", scale)) / 2;
    DrawShadowedCaption(image, titleX, 18, "CORVANE", kCaption, scale);
    image.FillRect(titleX, 66, titleX + CaptionWidth("CORVANE", scale), 68, kCyan);
    DrawPlate(image, 165, 78, 481, 338, kPlate, kCyan, 5);
    for (int k = 0; k < 4; ++k)
        DrawButtonPlace(image, 185, 90 + 62 * k, 276, 48);
    return EncodeBmp24(image);
}

tFileBytes InGameMenu()
{
    cImage image(288, 426);
    DrawPlate(image, 0, 0, 288, 426, kPlate, kCyan, 3);
    DrawShadowedCaption(image, (288 - CaptionWidth("COMMAND", 2)) / 2, 22, "COMMAND", kCaption, 2);
    for (int k = 0; k < 6; ++k)
        DrawButtonPlace(image, 6, 60 + 54 * k, 276, 48);
    FinishKeyed(image, kCorner);
    return EncodeBmp24(image);
}

// The panel of both slot dialogs: a light band under the blue title, eight
// dark wells for the slots' labels, and the places of the two buttons.
tFileBytes SlotPanel()
{
    cImage image(332, 360);
    DrawPlate(image, 0, 0, 332, 360, kPlate, kCyan);
    image.FillRect(3, 2, 329, 22, {196, 202, 210});
    image.FillRect(3, 22, 329, 23, kBevelShade);
    for (int slot = 0; slot < 8; ++slot) {
        const int top = 45 + 36 * slot;
        DrawWell(image, 20, top, 291, top + 21, kWell);
    }
    DrawButtonPlace(image, 40, 323, 96, 32);
    DrawButtonPlace(image, 190, 323, 96, 32);
    FinishKeyed(image, kCorner);
    return EncodeBmp24(image);
}

tFileBytes NewGamePanel()
{
    cImage image(320, 240);
    DrawPlate(image, 0, 0, 320, 240, kPlate, kCyan);
    DrawShadowedCaption(image, (320 - CaptionWidth("NEW GAME", 2)) / 2, 16, "NEW GAME", kCaption, 2);
    DrawCaption(image, 22, 57, "NAME", kCaption);
    DrawWell(image, 89, 46, 301, 76, kWell);
    DrawCaption(image, 22, 100, "DIFFICULTY", kCaption);
    const char* levels[3] = {"EASY", "NORMAL", "HARD"};
    for (int level = 0; level < 3; ++level) {
        const int top = 114 + 24 * level;
        DrawWell(image, 85, top - 1, 107, top + 21, kWell);
        DrawCaption(image, 116, top + 7, levels[level], level == 2 ? kAmber : kCaption);
    }
    DrawButtonPlace(image, 65, 198, 96, 32);
    DrawButtonPlace(image, 165, 198, 96, 32);
    FinishKeyed(image, kCorner);
    return EncodeBmp24(image);
}

// A well for three digits of the digit strip, on its LCD colour.
void DrawDigitWell(cImage& image, int x, int y)
{
    DrawWell(image, x - 2, y - 2, x + 38, y + 18, kLcd);
    image.FillRect(x, y, x + 36, y + 16, kLcd);
}

tFileBytes EndGamePanel()
{
    cImage image(340, 260);
    DrawPlate(image, 0, 0, 340, 260, kPlate, kAmber);
    const int scale = 3;
    DrawShadowedCaption(image, (340 - CaptionWidth("VICTORY", scale)) / 2, 20, "VICTORY", kAmber, scale);
    const char* rows[6] = {"CUBES DESTROYED", "HOURS USED", "PLANETS ASSIMILATED",
                           "WORLDS STRUCK", "STARBASE ATTACKS", "SCORE"};
    for (int row = 0; row < 6; ++row) {
        const int top = 76 + 25 * row;
        DrawCaption(image, 24, top + 5, rows[row], row == 5 ? kCyan : kCaption);
        for (int x = 24 + CaptionWidth(rows[row]) + 4; x < 266; x += 3)
            image.Set(x, top + 11, {96, 104, 116});
        DrawDigitWell(image, 274, top);
    }
    DrawButtonPlace(image, 122, 222, 96, 32);
    FinishKeyed(image, kCorner);
    return EncodeBmp24(image);
}

tFileBytes HighScorePanel()
{
    cImage image(332, 372);
    DrawPlate(image, 0, 0, 332, 372, kPlate, kCyan);
    DrawShadowedCaption(image, (332 - CaptionWidth("HIGH SCORES", 2)) / 2, 22, "HIGH SCORES", kCaption, 2);
    DrawCaption(image, 26, 76, "NAME", kCyan);
    DrawCaption(image, 274, 76, "SCORE", kCyan);
    for (int row = 0; row < 10; ++row) {
        const int top = 90 + 24 * row;
        DrawWell(image, 22, top - 1, 258, top + 20, {70, 76, 86});
        DrawDigitWell(image, 274, top + 1);
    }
    DrawButtonPlace(image, 110, 332, 96, 32);
    DrawButtonPlace(image, 220, 332, 96, 32);
    FinishKeyed(image, kCorner);
    return EncodeBmp24(image);
}

// The message panel: a framed field for the text, and a darker strip along
// the bottom where up to three buttons sit.
tFileBytes MessagePanel()
{
    cImage image(320, 200);
    DrawPlate(image, 0, 0, 320, 200, kPlate, kCyan);
    image.FillRect(14, 14, 306, 156, {62, 68, 78});
    image.Line(14, 14, 305, 14, kBevelShade);
    image.Line(14, 14, 14, 155, kBevelShade);
    image.Line(14, 155, 305, 155, {96, 104, 116});
    image.Line(305, 14, 305, 155, {96, 104, 116});
    DrawWell(image, 16, 161, 304, 197, kPlateDark);
    FinishKeyed(image, kCorner);
    return EncodeBmp24(image);
}

} // namespace

void AddDialogImages(tAssets& assets)
{
    assets.push_back({"bmp\\maindlg.bmp", MainMenuScreen()});
    assets.push_back({"bmp\\escmenu.bmp", InGameMenu()});
    assets.push_back({"bmp\\mainbut.bmp", ButtonStrip(276, 48)});
    assets.push_back({"bmp\\loadsave.bmp", SlotPanel()});
    assets.push_back({"bmp\\dlgbutt.bmp", ButtonStrip(96, 32)});
    assets.push_back({"bmp\\newgame.bmp", NewGamePanel()});
    assets.push_back({"bmp\\diffbutt.bmp", DifficultyLamps()});
    assets.push_back({"bmp\\enddlg.bmp", EndGamePanel()});
    assets.push_back({"bmp\\hiscore.bmp", HighScorePanel()});
    assets.push_back({"bmp\\msgbox.bmp", MessagePanel()});
}
