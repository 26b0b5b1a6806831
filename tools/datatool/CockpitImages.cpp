// The cockpit's pictures: the eight panel backgrounds (320 x 164), the panel
// buttons, the digit strip, the lit controls, the tick and the condition
// lights. A bridge at night: gunmetal plates lit from the top-left, cyan
// trim, recessed LCD wells of one colour under every digit the game draws.
//
// The game draws the lit images without a colour key over the background,
// so each is cut from a render of the whole panel with that control lit, at
// the place the game draws it: its edges match the background exactly. The
// buttons are drawn exactly in the lit image's rectangle, with an outline
// that lighting leaves alone and a glow inside it.
#include <cmath>
#include <string>
#include <vector>

#include "BmpWriter.h"
#include "Generators.h"
#include "Noise.h"
#include "PixelFont.h"

namespace {

enum { kPanelWidth = 320, kPanelHeight = 164, kCellWidth = 12, kCellHeight = 16 };

const sColour kLcd = {10, 28, 16};
const sColour kLcdGrid = {24, 56, 34};
const sColour kGlyph = {80, 255, 120};
const sColour kPlate = {52, 56, 63};
const sColour kBevelLight = {112, 118, 128};
const sColour kBevelShade = {20, 22, 26};
const sColour kTrim = {70, 196, 214};
const sColour kCaption = {196, 202, 208};
const sColour kOutline = {12, 13, 16};
const sColour kBlack = {0, 0, 0};

enum ePanel { kPhasers, kTorpedoes, kNav, kShields, kStatus, kMap, kComputer, kMessages, kPanelKinds };

// A button as drawn: the rectangle of its lit image and its printed caption.
struct sButton
{
    int x, y, width, height;
    const char* caption;
};

// The buttons of each panel, in the order their lit images are cut.
const std::vector<sButton> kButtons[kPanelKinds] = {
    /* Phasers */ {{278, 57, 22, 22, "+"}, {17, 57, 22, 22, "-"}, {202, 111, 109, 40, "FIRE"}},
    /* Torpedoes */ {{164, 112, 136, 37, "FIRE"}},
    /* Nav */
    {{163, 97, 64, 22, "IMPULSE"},
     {241, 97, 64, 22, "WARP"},
     {163, 128, 64, 22, "LAND"},
     {241, 128, 64, 22, "DOCK"},
     {267, 67, 22, 22, "-"},
     {293, 67, 22, 22, "+"}},
    /* Shields */ {{278, 57, 22, 22, "+"}, {17, 57, 22, 22, "-"}},
    /* Status */ {},
    /* Map */ {},
    /* Computer */ {{13, 110, 135, 38, "PLOT COURSE"}},
    /* Messages */ {},
};

// Wells in which the game draws digits: the top-left of the first digit and
// how many follow 12 pixels apart.
struct sDigitRow
{
    int x, y, count;
};

// The condition light at (119, 119): four lamps, conditions 1 to 4.
const sColour kLamps[4] = {{60, 230, 90}, {235, 50, 40}, {210, 210, 220}, {240, 190, 40}};
const char* const kLampCaptions[4] = {"GREEN", "RED", "WHITE", "YELLOW"};
const int kLampX = 119, kLampY = 119, kLampWidth = 38, kLampHeight = 18;

const int kTickSide = 14;

// ---- drawing pieces ----

void Bevel(cImage& image, int left, int top, int right, int bottom, bool sunken)
{
    const sColour topLeft = sunken ? kBevelShade : kBevelLight;
    const sColour bottomRight = sunken ? kBevelLight : kBevelShade;
    image.Line(left, top, right, top, topLeft);
    image.Line(left, top, left, bottom, topLeft);
    image.Line(left, bottom, right, bottom, bottomRight);
    image.Line(right, top, right, bottom, bottomRight);
}

// A recessed well filled with one colour, its bevel just outside the rectangle.
void Well(cImage& image, int left, int top, int right, int bottom, sColour fill)
{
    image.FillRect(left, top, right + 1, bottom + 1, fill);
    Bevel(image, left - 1, top - 1, right + 1, bottom + 1, true);
}

void CaptionAt(cImage& image, int x, int y, const char* text, sColour colour = kCaption)
{
    DrawCaption(image, x, y, text, colour);
}

void CentredCaption(cImage& image, int x, int y, int width, int height, const char* text, sColour colour)
{
    DrawCaption(image, x + (width - CaptionWidth(text)) / 2, y + (height - kGlyphHeight) / 2, text, colour);
}

void Plate(cImage& image, std::uint32_t seed)
{
    for (int y = 0; y < kPanelHeight; ++y) {
        for (int x = 0; x < kPanelWidth; ++x) {
            const double grain = FractalNoise(x / 24.0, y / 6.0, 3, seed) - 0.5;
            const double light = 0.06 * (1.0 - (x + y) / double(kPanelWidth + kPanelHeight));
            sColour c = Mix(kPlate, {255, 255, 255}, light);
            c = Mix(c, grain > 0 ? sColour{90, 96, 106} : sColour{30, 32, 38}, std::fabs(grain) * 0.35);
            image.Set(x, y, c);
        }
    }
    Bevel(image, 0, 0, kPanelWidth - 1, kPanelHeight - 1, false);
    image.Line(3, 3, kPanelWidth - 4, 3, Mix(kTrim, kPlate, 0.45));
    image.Line(3, kPanelHeight - 4, kPanelWidth - 4, kPanelHeight - 4, Mix(kTrim, kPlate, 0.6));
    for (int x : {5, kPanelWidth - 6}) {
        for (int y : {6, kPanelHeight - 7}) {
            image.Disc(x, y, 2.0, {96, 100, 108});
            image.Set(x - 1, y - 1, {150, 156, 164});
        }
    }
}

void Button(cImage& image, const sButton& button, bool lit)
{
    const int right = button.x + button.width - 1;
    const int bottom = button.y + button.height - 1;
    const sColour face = lit ? sColour{112, 150, 164} : sColour{70, 76, 86};
    for (int y = button.y + 1; y < bottom; ++y) {
        const double t = double(y - button.y) / button.height;
        image.Line(button.x + 1, y, right - 1, y, Mix(Mix(face, {255, 255, 255}, 0.12), face, t));
    }
    Bevel(image, button.x + 1, button.y + 1, right - 1, bottom - 1, false);
    if (lit) {
        const sColour glow = {170, 235, 250};
        for (int inset = 2; inset <= 5; ++inset) {
            const double alpha = 0.5 / (inset - 1);
            for (int x = button.x + inset; x <= right - inset; ++x) {
                image.Blend(x, button.y + inset, glow, alpha);
                image.Blend(x, bottom - inset, glow, alpha);
            }
            for (int y = button.y + inset + 1; y < bottom - inset; ++y) {
                image.Blend(button.x + inset, y, glow, alpha);
                image.Blend(right - inset, y, glow, alpha);
            }
        }
    }
    // The outline is the same lit or not: a lit image's edge meets the panel.
    image.Line(button.x, button.y, right, button.y, kOutline);
    image.Line(button.x, bottom, right, bottom, kOutline);
    image.Line(button.x, button.y, button.x, bottom, kOutline);
    image.Line(right, button.y, right, bottom, kOutline);
    CentredCaption(image, button.x, button.y, button.width, button.height, button.caption,
                   lit ? sColour{250, 252, 240} : kCaption);
}

void DigitWells(cImage& image, const std::vector<sDigitRow>& rows)
{
    for (const sDigitRow& row : rows)
        Well(image, row.x - 2, row.y - 2, row.x + kCellWidth * row.count + 1, row.y + kCellHeight + 1, kLcd);
}

// A tick well: a dark square with an outline and a bevel inside it, all
// within its 14 x 14 so that every well and the tick image match.
void TickWell(cImage& image, int x, int y, bool ticked)
{
    image.FillRect(x, y, x + kTickSide, y + kTickSide, kOutline);
    image.FillRect(x + 1, y + 1, x + kTickSide - 1, y + kTickSide - 1, {22, 28, 26});
    Bevel(image, x + 1, y + 1, x + kTickSide - 2, y + kTickSide - 2, true);
    if (!ticked)
        return;
    for (int d = 0; d < 2; ++d) {
        image.Line(x + 3, y + 6 + d, x + 6, y + 9 + d, kGlyph);
        image.Line(x + 6, y + 9 + d, x + 11, y + 3 + d, kGlyph);
    }
}

void Dial(cImage& image)
{
    const int cx = 82, cy = 82;
    image.Disc(cx, cy, 74.0, kBevelShade);
    image.Disc(cx, cy, 72.5, Mix(kTrim, kPlate, 0.35));
    image.Disc(cx, cy, 70.5, {16, 22, 26});
    for (int degrees = 0; degrees < 360; degrees += 10) {
        const double a = degrees * 3.14159265358979 / 180.0;
        const int inner = degrees % 90 == 0 ? 58 : degrees % 30 == 0 ? 62 : 65;
        image.Line(cx + static_cast<int>(std::lround(inner * std::sin(a))),
                   cy - static_cast<int>(std::lround(inner * std::cos(a))),
                   cx + static_cast<int>(std::lround(68 * std::sin(a))),
                   cy - static_cast<int>(std::lround(68 * std::cos(a))), degrees % 90 == 0 ? kTrim : kCaption);
    }
    CentredCaption(image, cx - 10, cy - 52, 20, 8, "0", kCaption);
    CentredCaption(image, cx + 38, cy - 4, 20, 8, "90", kCaption);
    CentredCaption(image, cx - 10, cy + 44, 20, 8, "180", kCaption);
    CentredCaption(image, cx - 58, cy - 4, 20, 8, "270", kCaption);
    image.Disc(cx, cy, 3.0, {96, 100, 108});
}

void Bar(cImage& image, int left, int top, int right, int bottom)
{
    Well(image, left, top, right, bottom, {18, 8, 10});
    for (int i = 0; i <= 10; ++i) {
        const int x = left + (right - left) * i / 10;
        image.Line(x, bottom + 3, x, bottom + (i % 5 == 0 ? 6 : 4), kCaption);
    }
}

// ---- the panels ----

void PaintPhasers(cImage& image, int lit)
{
    CaptionAt(image, 10, 10, "PHASER CONTROL", kTrim);
    CaptionAt(image, 135, 39, "POWER");
    DigitWells(image, {{175, 35, 3}});
    Bar(image, 43, 57, 274, 79);
    TickWell(image, 22, 101, false);
    TickWell(image, 22, 130, false);
    CaptionAt(image, 42, 105, "SINGLE TARGET");
    CaptionAt(image, 42, 134, "ALL TARGETS");
    for (size_t i = 0; i < kButtons[kPhasers].size(); ++i)
        Button(image, kButtons[kPhasers][i], static_cast<int>(i) == lit);
}

void PaintTorpedoes(cImage& image, int lit)
{
    Dial(image);
    CaptionAt(image, 206, 57, "TUBES");
    CaptionAt(image, 214, 86, "HEADING");
    DigitWells(image, {{270, 52, 3}, {270, 81, 3}});
    CaptionAt(image, 180, 10, "PHOTON TORPEDOES", kTrim);
    Button(image, kButtons[kTorpedoes][0], lit == 0);
}

void PaintNav(cImage& image, int lit)
{
    Dial(image);
    CaptionAt(image, 180, 10, "NAVIGATION", kTrim);
    CaptionAt(image, 200, 46, "HEADING");
    // The heading's digits stand 12 and then 13 pixels apart: one well for all.
    DigitWells(image, {{258, 42, 3}, {251, 69, 1}});
    CaptionAt(image, 222, 73, "WARP");
    for (size_t i = 0; i < kButtons[kNav].size(); ++i)
        Button(image, kButtons[kNav][i], static_cast<int>(i) == lit);
}

void PaintShields(cImage& image, int lit)
{
    CaptionAt(image, 10, 10, "DEFLECTOR SHIELDS", kTrim);
    CaptionAt(image, 129, 39, "ENERGY");
    DigitWells(image, {{175, 35, 3}});
    Bar(image, 44, 58, 273, 78);
    TickWell(image, 81, 96, false);
    TickWell(image, 81, 119, false);
    CaptionAt(image, 101, 100, "SHIELDS UP");
    CaptionAt(image, 101, 123, "SHIELDS DOWN");
    for (size_t i = 0; i < kButtons[kShields].size(); ++i)
        Button(image, kButtons[kShields][i], static_cast<int>(i) == lit);
}

void Lamp(cImage& image, int condition)
{
    image.FillRect(kLampX, kLampY, kLampX + kLampWidth, kLampY + kLampHeight, kOutline);
    const bool lit = condition >= 0;
    const sColour face = lit ? kLamps[condition] : sColour{40, 44, 48};
    for (int y = kLampY + 1; y < kLampY + kLampHeight - 1; ++y) {
        const double t = double(y - kLampY) / kLampHeight;
        image.Line(kLampX + 1, y, kLampX + kLampWidth - 2, y, Mix(Mix(face, {255, 255, 255}, lit ? 0.3 : 0.1), face, t));
    }
    if (lit)
        CentredCaption(image, kLampX, kLampY, kLampWidth, kLampHeight, kLampCaptions[condition], {16, 16, 20});
}

void PaintStatus(cImage& image, int lit)
{
    const char* const fields[] = {"QUAD / SECT", "HOURS LEFT", "ENERGY", "SHIELDS", "TORPEDOES", "CONDITION",
                                  "CUBES LEFT"};
    for (int i = 0; i < 7; ++i)
        CaptionAt(image, 10, 8 + 23 * i, fields[i]);
    DigitWells(image, {{120, 4, 1}, {138, 4, 1}, {168, 4, 1}, {186, 4, 1}});
    for (int y : {27, 50, 73, 96, 142})
        DigitWells(image, {{120, y, 3}});
    Lamp(image, lit);
    const char* const systems[] = {"SHIELD GEN", "SENSORS", "GAL MAP", "ENGINES", "PHASERS", "TORP TUBES",
                                   "COMPUTER"};
    for (int i = 0; i < 7; ++i) {
        CaptionAt(image, 208, 8 + 23 * i, systems[i]);
        DigitWells(image, {{277, 4 + 23 * i, 3}});
    }
}

void PaintMap(cImage& image, int)
{
    const int left = 22, top = 20, cellWidth = 37, cellHeight = 18;
    Well(image, left - 2, top - 2, kPanelWidth - 2, kPanelHeight - 2, kLcd);
    for (int q = 1; q < 8; ++q) {
        image.Line(left + cellWidth * q - 1, top - 2, left + cellWidth * q - 1, kPanelHeight - 2, kLcdGrid);
        image.Line(left - 2, top + cellHeight * q - 1, kPanelWidth - 2, top + cellHeight * q - 1, kLcdGrid);
    }
    for (int q = 0; q < 8; ++q) {
        const std::string number(1, static_cast<char>('1' + q));
        CentredCaption(image, left + cellWidth * q, 8, 36, 8, number.c_str(), kCaption);
        CentredCaption(image, 6, top + cellHeight * q, 12, 16, number.c_str(), kCaption);
    }
}

void PaintComputer(cImage& image, int lit)
{
    Well(image, 8, 8, 165, 104, kLcd);
    Well(image, 173, 13, 173 + 134, 13 + 134, kBlack);
    CaptionAt(image, 178, 152, "OBJECT VIEW", kTrim);
    Button(image, kButtons[kComputer][0], lit == 0);
}

void PaintMessages(cImage& image, int)
{
    Well(image, 6, 6, kPanelWidth - 7, 156, kLcd);
}

// The whole panel with one of its buttons lit (or a condition lamp for the
// Status panel); -1 for none.
cImage PaintPanel(int kind, int lit)
{
    typedef void (*tPainter)(cImage&, int);
    const tPainter painters[kPanelKinds] = {PaintPhasers, PaintTorpedoes, PaintNav,      PaintShields,
                                            PaintStatus,  PaintMap,       PaintComputer, PaintMessages};
    cImage image(kPanelWidth, kPanelHeight);
    Plate(image, 101 + kind);
    painters[kind](image, lit);
    return image;
}

cImage Crop(const cImage& image, int x, int y, int width, int height)
{
    cImage part(width, height);
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            part.Set(column, row, image.Get(x + column, y + row));
    return part;
}

void Paste(cImage& target, const cImage& part, int x)
{
    for (int row = 0; row < part.GetHeight(); ++row)
        for (int column = 0; column < part.GetWidth(); ++column)
            target.Set(x + column, row, part.Get(column, row));
}

// The lit image of one button, cut where the game draws it.
cImage LitButton(int kind, int button)
{
    const sButton& b = kButtons[kind][button];
    return Crop(PaintPanel(kind, button), b.x, b.y, b.width, b.height);
}

// A strip of lit buttons side by side, from x 0 or from the given x.
cImage LitStrip(int kind, int width, const std::vector<int>& buttons, int x)
{
    // Cells the game never draws show plain plate.
    cImage strip = Crop(PaintPanel(kind, -1), 0, kPanelHeight - 30, width, 22);
    for (int button : buttons) {
        const cImage lit = LitButton(kind, button);
        Paste(strip, lit, x);
        x += lit.GetWidth();
    }
    return strip;
}

// The digits 0-9 as seven-segment glyphs on the LCD colour.
cImage DigitStrip()
{
    // Segments a to g: top, top right, bottom right, bottom, bottom left, top left, middle.
    const char* const segments[10] = {"abcdef", "bc", "abdeg", "abcdg", "bcfg", "acdfg", "acdefg", "abc", "abcdefg",
                                      "abcdfg"};
    cImage strip(10 * kCellWidth, kCellHeight, kLcd);
    const sColour off = Mix(kLcd, kGlyph, 0.08);
    for (int d = 0; d < 10; ++d) {
        const int x0 = d * kCellWidth + 2, y0 = 1, x1 = x0 + 7, ym = 7, y1 = 14;
        const struct
        {
            char name;
            int ax, ay, bx, by;
        } bars[7] = {{'a', x0 + 1, y0, x1 - 1, y0},     {'b', x1, y0 + 1, x1, ym - 1}, {'c', x1, ym + 1, x1, y1 - 1},
                     {'d', x0 + 1, y1, x1 - 1, y1},     {'e', x0, ym + 1, x0, y1 - 1}, {'f', x0, y0 + 1, x0, ym - 1},
                     {'g', x0 + 1, ym, x1 - 1, ym}};
        for (const auto& bar : bars) {
            const bool on = std::string(segments[d]).find(bar.name) != std::string::npos;
            const sColour colour = on ? kGlyph : off;
            const int dx = bar.ax == bar.bx ? 1 : 0, dy = bar.ay == bar.by ? 1 : 0;
            strip.Line(bar.ax, bar.ay, bar.bx, bar.by, colour);
            strip.Line(bar.ax - dx, bar.ay - dy, bar.bx - dx, bar.by - dy, colour);
        }
    }
    return strip;
}

// Three frames of 80 x 24: not selected (a light face, on which the dark red
// label reads), selected (a dark lit face for the bright red label) and a
// copy of the first.
cImage PanelButtons()
{
    const int width = 80, height = 24;
    cImage image(3 * width, height);
    for (int frame = 0; frame < 3; ++frame) {
        const bool selected = frame == 1;
        const int x0 = frame * width, right = x0 + width - 1, bottom = height - 1;
        // A raised light face, or a sunken dark one shaded at its top.
        const sColour face = selected ? sColour{30, 33, 40} : sColour{170, 174, 182};
        const sColour top = selected ? Mix(face, kBlack, 0.4) : Mix(face, {255, 255, 255}, 0.15);
        for (int y = 0; y < height; ++y)
            image.Line(x0, y, right, y, Mix(top, face, double(y) / height));
        Bevel(image, x0, 0, right, bottom, selected);
        image.Line(x0 + 4, bottom - 2, right - 4, bottom - 2, selected ? sColour{240, 170, 50} : Mix(kTrim, face, 0.5));
        image.Line(x0 + 1, 1, x0 + 1, bottom - 1, selected ? kBevelShade : sColour{210, 214, 220});
    }
    return image;
}

void AddPanelImage(tAssets& assets, const char* name, const cImage& image)
{
    assets.push_back({name, EncodeBmp24(image)});
}

} // namespace

void AddCockpitImages(tAssets& assets)
{
    const char* const backgrounds[kPanelKinds] = {"bmp\\phasers.bmp",  "bmp\\torpanel.bmp", "bmp\\navpanel.bmp",
                                                  "bmp\\shields.bmp",  "bmp\\status.bmp",   "bmp\\mappanel.bmp",
                                                  "bmp\\computer.bmp", "bmp\\msgpanel.bmp"};
    for (int kind = 0; kind < kPanelKinds; ++kind)
        AddPanelImage(assets, backgrounds[kind], PaintPanel(kind, -1));
    AddPanelImage(assets, "bmp\\panelbut.bmp", PanelButtons());
    AddPanelImage(assets, "bmp\\digits.bmp", DigitStrip());
    // Nav: impulse, warp, land, dock at 0, 64, 128, 192; warp down, up at 256, 278.
    AddPanelImage(assets, "bmp\\navlite.bmp", LitStrip(kNav, 300, {0, 1, 2, 3, 4, 5}, 0));
    // Phasers: power down at 68, up at 90; Shields: up at 0, down at 22.
    AddPanelImage(assets, "bmp\\phaslite.bmp", LitStrip(kPhasers, 112, {1, 0}, 68));
    AddPanelImage(assets, "bmp\\shldlite.bmp", LitStrip(kShields, 44, {0, 1}, 0));
    AddPanelImage(assets, "bmp\\torplite.bmp", LitButton(kTorpedoes, 0));
    AddPanelImage(assets, "bmp\\phasbut.bmp", LitButton(kPhasers, 2));
    AddPanelImage(assets, "bmp\\complite.bmp", LitButton(kComputer, 0));
    cImage tick(kTickSide, kTickSide);
    TickWell(tick, 0, 0, true);
    AddPanelImage(assets, "bmp\\phaschek.bmp", tick);
    cImage lamps(4 * kLampWidth, kLampHeight);
    for (int condition = 0; condition < 4; ++condition)
        Paste(lamps, Crop(PaintPanel(kStatus, condition), kLampX, kLampY, kLampWidth, kLampHeight),
              condition * kLampWidth);
    AddPanelImage(assets, "bmp\\condlite.bmp", lamps);
}
