/*
 * Sets up a panel's hot-spot rectangle and its own copy of the control rectangles. The first panel
 * loads the shared panel images and the last one releases them. Draw picks the instrument by kind,
 * DrawHover lights the first control under the pointer, and the free helpers draw digits, shaded
 * bars and garbled text. Hover tests turn the screen pointer stored by SetMousePosition into panel
 * coordinates before comparing it with the rectangles.
 */
#include "game/bridge/ControlPanel.h"

#include <cstring>

#include "framework/app/QVDisplayMirror.h"
#include "framework/app/QVRandom.h"
#include "framework/3d/QVVertex.h"
#include "game/bridge/DigitStrip.h"
#include "game/bridge/PanelImages.h"
#include "game/model/GameState.h"
#include "platform/IQVPlatformWindow.h"
#include "platform/IQVRasterizer.h"

int cControlPanel::sLivePanels = 0;

namespace {

// Indexed by eControl as left, top, right, bottom. Kinds reuse places: warp up, phaser power up
// and shield energy up share one rectangle, told apart only by the panel kind handling the click.
const int kControlRects[cControlPanel::kControlCount][4] = {
    {293, 67, 315, 88},   // warp up
    {267, 67, 289, 88},   // warp down
    {241, 97, 300, 118},  // warp engage
    {163, 97, 226, 118},  // impulse engage
    {241, 128, 300, 150}, // dock
    {163, 128, 226, 150}, // land
    {164, 112, 299, 148}, // torpedo fire
    {202, 111, 310, 150}, // phaser fire
    {278, 57, 299, 78},   // phaser power up
    {17, 57, 38, 78},     // phaser power down
    {43, 57, 274, 79},    // phaser power bar
    {22, 101, 197, 119},  // phaser mode 0
    {22, 130, 197, 145},  // phaser mode 1
    {13, 110, 147, 147},  // plot course
    {278, 57, 299, 78},   // shield energy up
    {17, 57, 38, 78},     // shield energy down
    {44, 58, 273, 78},    // shield energy bar
    {81, 96, 245, 110},   // shields on
    {81, 119, 245, 132},  // shields off
};

// The lit image of a control, drawn at the control's top-left corner: a part
// of an image, or the whole image when the width is 0.
struct sHighlight
{
    ePanelImage image;
    int srcX, srcY, width, height;
};

// Indexed by eControl like kControlRects; warp up, for example, takes the 22 x 22 part at x 278 of
// its image.
const sHighlight kHighlights[cControlPanel::kControlCount] = {
    {kImageNavLite, 278, 0, 22, 22}, {kImageNavLite, 256, 0, 22, 22}, {kImageNavLite, 64, 0, 64, 22},
    {kImageNavLite, 0, 0, 64, 22},   {kImageNavLite, 192, 0, 64, 22}, {kImageNavLite, 128, 0, 64, 22},
    {kImageTorpLite, 0, 0, 0, 0},    {kImagePhasBut, 0, 0, 0, 0},     {kImagePhasLite, 90, 0, 22, 22},
    {kImagePhasLite, 68, 0, 22, 22}, {kNoPanelImage, 0, 0, 0, 0},     {kNoPanelImage, 0, 0, 0, 0},
    {kNoPanelImage, 0, 0, 0, 0},     {kImageCompLite, 0, 0, 0, 0},    {kImageShldLite, 0, 0, 22, 22},
    {kImageShldLite, 22, 0, 22, 22}, {kNoPanelImage, 0, 0, 0, 0},     {kNoPanelImage, 0, 0, 0, 0},
    {kNoPanelImage, 0, 0, 0, 0},
};

const u32 kLogGreen = 0x0000FF00;
const u32 kShadow = 0x00000000;
// The panel is 164 high, so the log line sits just below it.
const int kLogLineGap = 164;

} // namespace

cControlPanel::cControlPanel(int x, int y)
{
    // A panel at (320, 24) gets {320, 24, 640, 188}. Id 0 keeps the bridge from treating the panel
    // as one of its buttons.
    const int rect[4] = {x, y, x + kWidth, y + kHeight};
    std::memcpy(m_rect, rect, sizeof m_rect);
    SetId(0);
    std::memcpy(m_controls, kControlRects, sizeof m_controls);
    if (!PanelImagesExist())
        MakePanelImages();
    // Counted only after the images have loaded: a throw leaves the count unchanged, and the
    // destructor of an unfinished object never runs.
    ++sLivePanels;
}

cControlPanel::~cControlPanel()
{
    if (--sLivePanels == 0)
        DestroyPanelImages();
}

void cControlPanel::SetMousePosition(int x, int y)
{
    m_mouseX = x;
    m_mouseY = y;
}

bool cControlPanel::PointOn(int control, int mx, int my) const
{
    const int* r = m_controls[control];
    // Inclusive on all sides, in panel coordinates: (293, 67) and (315, 88) both hit warp up.
    return r[0] <= mx && mx <= r[2] && r[1] <= my && my <= r[3];
}

bool cControlPanel::MouseOn(int control) const
{
    return PointOn(control, m_mouseX - Left(), m_mouseY - Top());
}

void cControlPanel::DrawHover(cIQVPlatformWindow* window, const int* controls, int count)
{
    // controls lists the eControl indices that the kind offers; the first one under the pointer is
    // lit and the rest are skipped.
    for (int i = 0; i < count; ++i) {
        if (!MouseOn(controls[i]))
            continue;
        const sHighlight& lit = kHighlights[controls[i]];
        const int x = Left() + m_controls[controls[i]][0];
        const int y = Top() + m_controls[controls[i]][1];
        if (lit.width == 0)
            window->DrawSurface(x, y, gPanelImages[lit.image], true);
        else
            window->DrawSurfacePart(x, y, lit.srcX, lit.srcY, lit.width, lit.height, gPanelImages[lit.image], true);
        return;
    }
}

void cControlPanel::Draw(cIQVPlatformWindow* window)
{
    switch (m_kind) {
    case kPanelPhasers: DrawPhasers(window); break;
    case kPanelTorpedoes: DrawTorpedoes(window); break;
    case kPanelNav: DrawNav(window); break;
    case kPanelShields: DrawShields(window); break;
    case kPanelStatus: DrawStatus(window); break;
    case kPanelMap: DrawMap(window); break;
    case kPanelComputer: DrawComputer(window); break;
    case kPanelMessages: DrawMessages(window); break;
    default: break;
    }
    // Drawn at screen x 0 whatever the panel's left, with > before the front line of the log.
    const std::list<std::string>& log = gGame->ship.GetLog();
    if (!log.empty())
        window->DrawText(0, Top() + kLogLineGap, (">" + log.front()).c_str(), &kLogGreen, true);
}

void cControlPanel::DrawShadowedText(cIQVPlatformWindow* window, int x, int y, const char* text)
{
    // The black copy, one pixel right and down, goes first, so the green text is drawn over it.
    window->DrawText(x + 1, y + 1, text, &kShadow, true);
    window->DrawText(x, y, text, &kLogGreen, true);
}

void DrawDigit(cIQVPlatformWindow* window, int x, int y, int value)
{
    DrawDigitCell(window, gPanelImages[kImageDigits], x, y, value);
}

void DrawDigitPair(cIQVPlatformWindow* window, int x, int y, int first, int second)
{
    DrawDigit(window, x, y, first);
    // 18 apart: a 12-pixel cell plus a 6-pixel gap.
    DrawDigit(window, x + 18, y, second);
}

void DrawThreeDigits(cIQVPlatformWindow* window, int x, int y, int value)
{
    DrawThreeDigitCells(window, gPanelImages[kImageDigits], x, y, value);
}

void DrawBar(cIQVPlatformWindow* window, int value, int maximum, const int rect[4])
{
    // Zero returns before the division, so a zero maximum never divides and an empty value draws
    // nothing.
    if (value == 0 || maximum == 0)
        return;
    // fill scales value to 0..127 while it is within maximum, and the brightness is 63 plus fill
    // capped at 192: 50 of 100 gives fill 63 and brightness 126, and a full bar gives 190.
    const int fill = value * 127 / maximum;
    const unsigned bright = static_cast<unsigned>(63 + (fill < 192 ? fill : 192));
    const u32 dark = MakeColor(63, 0, 0, 255);
    const u32 lit = MakeColor(bright, 0, 0, 255);
    const float left = static_cast<float>(rect[0]), top = static_cast<float>(rect[1]);
    const float right = static_cast<float>(rect[2]), bottom = static_cast<float>(rect[3]);
    // The left corners are dark and the right corners lit, which shades the bar from left to
    // right.
    const cQVVertex corners[4] = {
        cQVVertex(left, top, 0, 1, 0, 0, dark),
        cQVVertex(right, top, 0, 1, 0, 0, lit),
        cQVVertex(right, bottom, 0, 1, 0, 0, lit),
        cQVVertex(left, bottom, 0, 1, 0, 0, dark),
    };
    // Vertex colours straight through; the mode is left for the next drawer
    // to set, as every drawer of the frame does.
    cIQVRasterizer* rasterizer = window->GetRasterizer();
    rasterizer->SetBlendMode(kSourceVertex, kSourceVertex, kSourceVertex, kBlendSourceA);
    rasterizer->BeginScene();
    rasterizer->DrawPolygon(corners, 4);
    rasterizer->EndScene();
}

std::string GarbleText(const std::string& text)
{
    std::string garbled(text.size(), ' ');
    for (char& c : garbled)
        c = static_cast<char>(32 + Random() % 96);
    return garbled;
}
