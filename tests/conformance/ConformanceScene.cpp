/*
 * Draws three test pictures through a platform window's 2-D calls and its rasterizer, and predicts
 * for each the colours it must leave at named points and the text it must leave in given areas.
 * Load creates the four surfaces and two textures the pictures use and must come first; Release
 * destroys them through the same window and nulls each pointer. Each Draw method blacks the window
 * out, draws its 2-D pieces, then draws rasterized pieces between PushState and PopState so their
 * render states end with the call. Expected colours come from ConformancePictures' pixel functions
 * and the layout constants below, so drawing and checking share one layout.
 */
#include "tests/conformance/ConformanceScene.h"

#include <cstdio>

#include "framework/app/QVDisplayMirror.h"
#include "framework/app/QVGlobals.h"
#include "platform/IQVGraphicSurface.h"
#include "platform/IQVPlatformFactory.h"
#include "platform/IQVPlatformWindow.h"
#include "platform/QVVertex.h"

using namespace ConformancePictures;

namespace {

// Where the canonical pieces go.
const int kBarsX = 40, kBarsY = 40;
// The keyed surface sits inside kUnderKey (left, top, right, bottom), so its keyed-out pixels must
// show that rectangle's grey, as the "keyed transparent corner" check at (202, 30) expects.
const int kKeyedX = 198, kKeyedY = 26;
const int kUnderKey[4] = {180, 8, 280, 108};
// For the fill the right column is not drawn: x 140 is checked black, and the middle (90, 145)
// red.
const int kFilled[4] = {40, 120, 140, 170};
// The frame, by contrast, is checked green on both x 160 and x 260 and on its top row 120, with
// (210, 145) black inside.
const int kFramed[4] = {160, 120, 260, 170};
// The blue line runs from x 40 to 240 on this row and is checked at its middle, x 140.
const int kLineY = 190;
const int kTextX = 40, kTextY = 200;
const int kQuadX = 300, kQuadY = 40;
// The rasterizer line spans x 300 to 400 on this row and is checked at x 350.
const int kRasterLineY = 120;
// The sprite's first vertex carries texel (8, 8) and its second (0, 0); the checks expect pixel
// (dx, dy) of the sprite to show texel (8 + dx, 8 + dy), so offset (12, 20) shows texel (20, 28).
const int kSpriteX = 420, kSpriteY = 40, kSpriteSide = 32, kSpriteTexel = 8;
// Pieces that cross the display's edges: the bars half beyond the left edge
// and half below the bottom, and a text line whose glyphs cross the bottom.
const int kLeftBarsY = 300;
// The bottom bars start half their height above the display's last row; the edge text starts
// kEdgeTextAbove rows above it.
const int kBottomBarsX = 300;
const int kEdgeTextX = 460, kEdgeTextAbove = 10;

// The performance picture: a grid of small textured quads over the
// background, panels below it with lines of text on the first ones.
const int kGridX = 8, kGridY = 8, kGridColumns = 40, kGridRows = 25;
// Quads 12 pixels wide on a 15-pixel step leave 3-pixel gaps across, while the 11-row step makes
// each row overlap the next by one row. The grid spans x 8 to 605 and y 8 to 284, 1000 quads in
// all.
const int kGridStepX = 15, kGridStepY = 11, kGridSide = 12;
// Panel i goes to column i % 3 and row i / 3: three panels at x 20, 230 and 440 on y 300, the
// fourth at (20, 340).
const int kPanelsX = 20, kPanelsY = 300, kPanelStepX = 210, kPanelStepY = 40;
// Ten text lines start at (30, 310) and step down 14 rows; the checked text area spans y 310 to
// 450.
const int kLinesX = 30, kLinesY = 310, kLineStep = 14, kLines = 10;

// The 3-D states picture.
const int kGouraudX = 40, kGouraudY = 40, kStateSide = 64;
const int kByVertexX = 140, kByConstantX = 240, kModulatedY = 40;
// The blend square, x 350 to 410, lies wholly inside the blue rectangle kBlendRect, x 340 to 420,
// so every blended pixel has blue beneath it.
const int kBlendRect[4] = {340, 40, 420, 120};
const int kBlendX = 350, kBlendY = 50, kBlendSide = 60;
// Each depth pair is two 60-pixel squares, the second moved 30 pixels right and down, so they
// overlap in a 30 by 30 square.
const int kDepthY = 160, kNearFirstX = 40, kFarFirstX = 200, kDepthSide = 60, kDepthOverlap = 30;
const int kKeyRect[4] = {340, 160, 420, 240};
// The keyed texture is drawn 8 pixels inside the grey kKeyRect so its keyed-out texels show grey.
const int kKeyTextureX = 348, kKeyTextureY = 168;
const int kStatesLineY = 300;
// Where blending, modulation and interpolation round.
const int kStateTolerance = 16;

const sRgb kGrey = {64, 64, 64};
// These channels are 248 or 252, which set only the top five or six bits of a byte, so a back
// buffer keeping that many bits per channel stores them unchanged and their checks carry no
// tolerance.
const sRgb kRed = {248, 0, 0};
const sRgb kGreen = {0, 252, 0};
const sRgb kBlue = {0, 0, 248};
const sRgb kWhite = {248, 252, 248};
const sRgb kYellow = {248, 252, 0};
const sRgb kBlack = {0, 0, 0};
// Corners in fan order: top-left red, top-right green, bottom-right blue, bottom-left black.
const sRgb kGouraud[4] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {0, 0, 0}};
const sRgb kVertexTint = {128, 255, 255};
const sRgb kConstantTint = {255, 128, 255};
const sRgb kBlendColour = {255, 255, 0};
// Alpha 128 of 255 weighs the yellow and the blue beneath nearly equally.
const int kBlendAlpha = 128;

// Read on each call, so the edge pieces and their checks follow the display's current height.
int DisplayHeight()
{
    return GetDisplayRecord()->height;
}

// Packs 0xAARRGGBB with full alpha for the window's 2-D calls, e.g. kRed gives 0xFFF80000.
u32 WindowColour(sRgb c)
{
    return 0xFF000000u | (static_cast<u32>(c.r) << 16) | (static_cast<u32>(c.g) << 8) | static_cast<u32>(c.b);
}

// Rasterizer colours go through MakeColor instead, always opaque.
u32 VertexColour(sRgb c)
{
    return MakeColor(c.r, c.g, c.b, 255);
}

// A vertex at depth 0.5 and w 1.
cQVVertex Vertex(float x, float y, float u, float v, u32 colour)
{
    return cQVVertex(x, y, 0.5f, 1.0f, u, v, colour);
}

// A square fan at depth z, its texels 1:1 from (0, 0), the corners coloured
// in fan order. Its w grows with z, as a projection gives them: a Z-buffer
// compares z, Glide's W-buffer 1/w, and both must see the same order. One w
// for the whole square keeps its texels and colours affine.
void DrawSquare(cIQVRasterizer& rasterizer, int left, int top, int side, float z, const u32 colours[4])
{
    const float l = static_cast<float>(left), t = static_cast<float>(top), s = static_cast<float>(side);
    const float w = 1.0f + z;
    // Corners run clockwise from top-left with (u, v) equal to the pixel offsets, so texel (u, v)
    // lands on pixel (left + u, top + v).
    const cQVVertex square[4] = {cQVVertex(l, t, z, w, 0, 0, colours[0]), cQVVertex(l + s, t, z, w, s, 0, colours[1]),
                                 cQVVertex(l + s, t + s, z, w, s, s, colours[2]),
                                 cQVVertex(l, t + s, z, w, 0, s, colours[3])};
    // Each square is its own scene, so callers need not open one.
    rasterizer.BeginScene();
    rasterizer.DrawPolygon(square, 4);
    rasterizer.EndScene();
}

// One colour on all four corners gives a flat square.
void DrawSquare(cIQVRasterizer& rasterizer, int left, int top, int side, float z, u32 colour)
{
    const u32 colours[4] = {colour, colour, colour, colour};
    DrawSquare(rasterizer, left, top, side, z, colours);
}

// Gouraud shading of a square fan (0, 1, 2), (0, 2, 3) at the centre of pixel
// (x, y) of the square.
sRgb GouraudAt(int x, int y)
{
    const float s = static_cast<float>(kStateSide);
    const float px = x + 0.5f, py = y + 0.5f;
    float weights[4] = {0, 0, 0, 0};
    // Pixels on or above the diagonal from top-left to bottom-right lie in triangle (0, 1, 2), the
    // rest in (0, 2, 3); each branch gives that triangle's barycentric weights, the fourth
    // corner's weight staying 0.
    if (px >= py) {
        weights[0] = 1 - px / s;
        weights[1] = (px - py) / s;
        weights[2] = py / s;
    } else {
        weights[0] = 1 - py / s;
        weights[2] = px / s;
        weights[3] = (py - px) / s;
    }
    float r = 0, g = 0, b = 0;
    for (int i = 0; i < 4; ++i) {
        r += weights[i] * kGouraud[i].r;
        g += weights[i] * kGouraud[i].g;
        b += weights[i] * kGouraud[i].b;
    }
    // For pixel (6, 2) the weights 0.898, 0.0625 and 0.039 give (229.1, 15.9, 9.96), rounded by
    // adding 0.5 and truncating to (229, 16, 10).
    return sRgb{static_cast<int>(r + 0.5f), static_cast<int>(g + 0.5f), static_cast<int>(b + 0.5f)};
}

sRgb Modulated(sRgb texel, sRgb tint)
{
    // Integer division truncates: texel 248 under tint 128 gives 31744 / 255 = 124;
    // kStateTolerance absorbs a rasterizer that rounds otherwise.
    return sRgb{texel.r * tint.r / 255, texel.g * tint.g / 255, texel.b * tint.b / 255};
}

cIQVGraphicSurface* LoadSurface(const char* name, bool keyed)
{
    cIQVGraphicSurface* surface = gPlatformFactory->CreateSurface();
    // The key, 0, is set before the image is loaded.
    if (keyed)
        surface->SetColorKey(0);
    surface->LoadImage(name);
    return surface;
}

void DestroySurface(cIQVGraphicSurface*& surface)
{
    // Takes the pointer by reference and nulls it, so a released scene holds no dangling surfaces.
    gPlatformFactory->DestroySurface(surface);
    surface = nullptr;
}

// The polygon, line and sprite states every rasterizer can do exactly: the
// texel or the vertex colour alone, no depth, no filtering.
void SetPlainStates(cIQVRasterizer& rasterizer)
{
    // Clears every state numbered from kRenderCull to kRenderBilinear; a state numbered outside
    // that range keeps whatever value it had.
    for (int state = kRenderCull; state <= kRenderBilinear; ++state)
        rasterizer.SetRenderState(state, false);
}

void DrawTexturedQuad(cIQVRasterizer& rasterizer, float left, float top, float side, u32 white)
{
    // Texel coordinates 0 to kCheckerSide - 1 span the quad; no scene is opened here, so the
    // caller wraps one or many quads in BeginScene and EndScene.
    const float last = static_cast<float>(kCheckerSide - 1);
    const cQVVertex quad[4] = {Vertex(left, top, 0, 0, white), Vertex(left + side, top, last, 0, white),
                               Vertex(left + side, top + side, last, last, white),
                               Vertex(left, top + side, 0, last, white)};
    rasterizer.DrawPolygon(quad, 4);
}

} // namespace

void cConformanceScene::Load(cIQVPlatformWindow& window)
{
    // Surfaces come from the platform factory, textures from the window's rasterizer, so the
    // window must already have one.
    m_bars = LoadSurface(kBarsName, false);
    m_keyed = LoadSurface(kKeyedName, true);
    m_panel = LoadSurface(kPanelName, false);
    m_background = LoadSurface(kBackgroundName, false);
    m_checker = window.GetRasterizer()->CreateTextureFromFile(kCheckerName, kTextureColour);
    // Made from the same image as m_keyed, but keyed on opaque black through the texture's own
    // key.
    m_keyedTexture = window.GetRasterizer()->CreateTextureFromFile(kKeyedName, kTextureColour);
    m_keyedTexture->SetColorKey(true, MakeColor(0, 0, 0, 255));
}

void cConformanceScene::Release(cIQVPlatformWindow& window)
{
    // Textures go back to the rasterizer that made them, so this must run while the window and its
    // rasterizer still exist.
    window.GetRasterizer()->DestroyTexture(m_checker);
    m_checker = nullptr;
    window.GetRasterizer()->DestroyTexture(m_keyedTexture);
    m_keyedTexture = nullptr;
    DestroySurface(m_bars);
    DestroySurface(m_keyed);
    DestroySurface(m_panel);
    DestroySurface(m_background);
}

void cConformanceScene::DrawCanonical(cIQVPlatformWindow& window)
{
    // Blackout first: the checks beside and inside the rectangles expect black.
    window.Blackout();
    u32 colour = WindowColour(kGrey);
    // The grey goes down before the keyed surface so its keyed-out pixels show it.
    window.FillRect(kUnderKey, &colour, true);
    window.DrawSurface(kBarsX, kBarsY, m_bars, true);
    window.DrawSurface(kKeyedX, kKeyedY, m_keyed, true);
    colour = WindowColour(kRed);
    window.FillRect(kFilled, &colour, true);
    colour = WindowColour(kGreen);
    window.FrameRect(kFramed, &colour, true);
    colour = WindowColour(kBlue);
    window.DrawLine(40, kLineY, 240, kLineY, &colour, true);
    colour = WindowColour(kWhite);
    window.DrawText(kTextX, kTextY, "Conformance 123", &colour, true);
    // Edge pieces and rasterized pieces come last, over the 2-D ones.
    DrawAcrossEdges(window);
    DrawRasterized(*window.GetRasterizer());
}

void cConformanceScene::DrawAcrossEdges(cIQVPlatformWindow& window)
{
    // Starting at -kBarsWidth / 2 leaves the left half beyond the display.
    window.DrawSurface(-kBarsWidth / 2, kLeftBarsY, m_bars, true);
    window.DrawSurface(kBottomBarsX, DisplayHeight() - kBarsHeight / 2, m_bars, true);
    const u32 colour = WindowColour(kWhite);
    window.DrawText(kEdgeTextX, DisplayHeight() - kEdgeTextAbove, "Text across the bottom edge", &colour, true);
}

void cConformanceScene::DrawRasterized(cIQVRasterizer& rasterizer)
{
    const u32 white = VertexColour(kWhite);
    rasterizer.PushState();
    SetPlainStates(rasterizer);
    // The texture alone, as a decal; the white vertex colour adds nothing.
    rasterizer.SetBlendMode(kSourceTexture, kSourceVertex, kSourceVertex, kBlendSourceA);
    rasterizer.SetTexture(m_checker);
    rasterizer.BeginScene();
    DrawTexturedQuad(rasterizer, kQuadX, kQuadY, kCheckerSide, white);
    rasterizer.EndScene();

    // The sprite reuses the bound checker texture and the decal blend.
    rasterizer.BeginScene();
    const cQVVertex sprite[2] = {Vertex(kSpriteX, kSpriteY, kSpriteTexel, kSpriteTexel, white),
                                 Vertex(kSpriteX + kSpriteSide, kSpriteY + kSpriteSide, 0, 0, white)};
    rasterizer.DrawSprite(sprite);
    rasterizer.EndScene();

    // Vertex colour alone, so the line is pure yellow.
    rasterizer.SetBlendMode(kSourceVertex, kSourceVertex, kSourceVertex, kBlendSourceA);
    rasterizer.BeginScene();
    const u32 yellow = VertexColour(kYellow);
    const cQVVertex line[2] = {Vertex(300, kRasterLineY, 0, 0, yellow), Vertex(400, kRasterLineY, 0, 0, yellow)};
    rasterizer.DrawLine(line);
    rasterizer.EndScene();
    rasterizer.PopState();
}

std::vector<sCheckPoint> cConformanceScene::CanonicalPoints() const
{
    std::vector<sCheckPoint> points;
    static const char* const kBarNames[8] = {"bar white", "bar yellow", "bar cyan", "bar green",
                                             "bar magenta", "bar red", "bar blue", "bar grey"};
    for (int bar = 0; bar < 8; ++bar) {
        // Each bar is sampled at its centre column on the middle row, its colour taken from row 0
        // of the bars image; bar 2 is at 2 * kBarWidth + kBarWidth / 2.
        const int x = bar * kBarWidth + kBarWidth / 2;
        points.push_back({kBarNames[bar], kBarsX + x, kBarsY + kBarsHeight / 2, BarsAt(x, 0)});
    }
    points.push_back({"keyed transparent corner", kKeyedX + 4, kKeyedY + 4, kGrey});
    // Points 20 and 31 pixels in are compared with the keyed image itself.
    points.push_back({"keyed square", kKeyedX + 20, kKeyedY + 20, KeyedAt(20, 20)});
    points.push_back({"keyed core", kKeyedX + 31, kKeyedY + 31, KeyedAt(31, 31)});
    // These literals come from kFilled and kFramed: 90 and 145 are kFilled's centre, 140 its right
    // edge, 160 and 260 kFramed's sides, 120 its top and 210 its middle; they must move with those
    // rectangles.
    points.push_back({"filled rectangle", 90, 145, kRed});
    points.push_back({"filled rectangle right edge excluded", 140, 145, kBlack});
    points.push_back({"framed rectangle top", 210, 120, kGreen});
    points.push_back({"framed rectangle left", 160, 145, kGreen});
    points.push_back({"framed rectangle right", 260, 145, kGreen});
    points.push_back({"framed rectangle inside", 210, 145, kBlack});
    points.push_back({"line", 140, kLineY, kBlue});
    static const int kCells[3] = {0, 3, 7};
    static const char* const kCellNames[9] = {"polygon cell 0,0", "polygon cell 3,0", "polygon cell 7,0",
                                              "polygon cell 0,3", "polygon cell 3,3", "polygon cell 7,3",
                                              "polygon cell 0,7", "polygon cell 3,7", "polygon cell 7,7"};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            // Cells 0, 3 and 7 across and down, each sampled at its centre; pixel offset (u, v)
            // from the quad's corner is compared with CheckerAt(u, v).
            const int u = kCells[column] * kCheckerCell + kCheckerCell / 2;
            const int v = kCells[row] * kCheckerCell + kCheckerCell / 2;
            points.push_back({kCellNames[row * 3 + column], kQuadX + u, kQuadY + v, CheckerAt(u, v)});
        }
    points.push_back({"rasterizer line", 350, kRasterLineY, kYellow});
    points.push_back({"sprite first texel", kSpriteX, kSpriteY, CheckerAt(kSpriteTexel, kSpriteTexel)});
    points.push_back({"sprite middle", kSpriteX + 12, kSpriteY + 20,
                      CheckerAt(kSpriteTexel + 12, kSpriteTexel + 20)});
    // left is the bars column that lands on screen x 0, top the first row of the bottom bars.
    const int left = kBarsWidth / 2, bottom = DisplayHeight(), top = bottom - kBarsHeight / 2;
    points.push_back({"bars across the left edge, bar magenta", 8, kLeftBarsY + 24, BarsAt(left + 8, 24)});
    points.push_back({"bars across the left edge, bar grey", 56, kLeftBarsY + 24, BarsAt(left + 56, 24)});
    points.push_back({"bars across the bottom edge, bar white", kBottomBarsX + 8, top + 12, BarsAt(8, 12)});
    // The display's last row is bars row kBarsHeight / 2 - 1 counted from top, so the literal 23
    // holds only while kBarsHeight / 2 is 24.
    points.push_back({"bars across the bottom edge, bar blue, last row", kBottomBarsX + 104, bottom - 1,
                      BarsAt(104, 23)});
    return points;
}

std::vector<sTextArea> cConformanceScene::CanonicalTexts() const
{
    const int bottom = DisplayHeight();
    // The first area is 200 by 30 from the text's origin and needs 15 white pixels; the edge area
    // keeps only the 12 rows above the bottom, where 10 suffice.
    return {sTextArea{kTextX, kTextY, kTextX + 200, kTextY + 30, kWhite, 15},
            sTextArea{kEdgeTextX, bottom - kEdgeTextAbove - 2, kEdgeTextX + 220, bottom, kWhite, 10}};
}

void cConformanceScene::DrawStates(cIQVPlatformWindow& window)
{
    // The blue rectangle lies under the blend square and the grey one under the keyed texture.
    window.Blackout();
    u32 colour = WindowColour(kBlue);
    window.FillRect(kBlendRect, &colour, true);
    colour = WindowColour(kGrey);
    window.FillRect(kKeyRect, &colour, true);

    cIQVRasterizer& rasterizer = *window.GetRasterizer();
    const u32 white = VertexColour(kWhite);
    rasterizer.PushState();
    SetPlainStates(rasterizer);
    // No texture: vertex colours alone give the Gouraud square.
    rasterizer.SetTexture(nullptr);
    rasterizer.SetBlendMode(kSourceVertex, kSourceVertex, kSourceVertex, kBlendSourceA);
    u32 corners[4];
    for (int i = 0; i < 4; ++i)
        corners[i] = VertexColour(kGouraud[i]);
    DrawSquare(rasterizer, kGouraudX, kGouraudY, kStateSide, 0.5f, corners);

    rasterizer.SetTexture(m_checker);
    rasterizer.SetBlendMode(kSourceTexture, kSourceVertex, kSourceVertex, kBlendModulate);
    // Tint (128, 255, 255) halves the texels' red.
    DrawSquare(rasterizer, kByVertexX, kModulatedY, kStateSide, 0.5f, VertexColour(kVertexTint));
    // The constant is set before the blend that reads it; the vertices are white, so texels shown
    // unmodulated would fail the constant-tint checks.
    rasterizer.SetColor(MakeColor(kConstantTint.r, kConstantTint.g, kConstantTint.b, 255));
    rasterizer.SetBlendMode(kSourceTexture, kSourceConstant, kSourceConstant, kBlendModulate);
    DrawSquare(rasterizer, kByConstantX, kModulatedY, kStateSide, 0.5f, white);

    rasterizer.SetTexture(nullptr);
    rasterizer.SetBlendMode(kSourceVertex, kSourceVertex, kSourceVertex, kBlendAlphaBlend);
    // Yellow at alpha 128 over the blue rectangle, the alpha taken from the vertex.
    DrawSquare(rasterizer, kBlendX, kBlendY, kBlendSide, 0.5f,
               MakeColor(kBlendColour.r, kBlendColour.g, kBlendColour.b, kBlendAlpha));

    // Near (z 0.2) red and far (z 0.8) green overlap; the near one shows in
    // the overlap whichever comes first.
    rasterizer.SetBlendMode(kSourceVertex, kSourceVertex, kSourceVertex, kBlendSourceA);
    rasterizer.SetRenderState(kRenderDepthTest, true);
    rasterizer.SetRenderState(kRenderDepthWrite, true);
    const int shift = kDepthSide - kDepthOverlap;
    // Near first at x 40, then far; at x 200 far goes first, so the test must reject the later far
    // pixels in one pair and overwrite them in the other.
    DrawSquare(rasterizer, kNearFirstX, kDepthY, kDepthSide, 0.2f, VertexColour(kRed));
    DrawSquare(rasterizer, kNearFirstX + shift, kDepthY + shift, kDepthSide, 0.8f, VertexColour(kGreen));
    DrawSquare(rasterizer, kFarFirstX + shift, kDepthY + shift, kDepthSide, 0.8f, VertexColour(kGreen));
    DrawSquare(rasterizer, kFarFirstX, kDepthY, kDepthSide, 0.2f, VertexColour(kRed));
    // The depth states go off again so the keyed square and the line draw without the test.
    rasterizer.SetRenderState(kRenderDepthTest, false);
    rasterizer.SetRenderState(kRenderDepthWrite, false);

    rasterizer.SetTexture(m_keyedTexture);
    rasterizer.SetBlendMode(kSourceTexture, kSourceVertex, kSourceVertex, kBlendSourceA);
    // Drawn at its own size, texels 1:1, over the grey rectangle.
    DrawSquare(rasterizer, kKeyTextureX, kKeyTextureY, kKeyedSide, 0.5f, white);

    rasterizer.SetTexture(nullptr);
    rasterizer.SetBlendMode(kSourceVertex, kSourceVertex, kSourceVertex, kBlendSourceA);
    const u32 yellow = VertexColour(kYellow);
    const cQVVertex line[2] = {Vertex(40, kStatesLineY, 0, 0, yellow), Vertex(200, kStatesLineY, 0, 0, yellow)};
    rasterizer.BeginScene();
    rasterizer.DrawLine(line);
    rasterizer.EndScene();
    rasterizer.PopState();
}

std::vector<sCheckPoint> cConformanceScene::StatesPoints() const
{
    std::vector<sCheckPoint> points;
    static const char* const kGouraudNames[4] = {"Gouraud near the red corner", "Gouraud near the green corner",
                                                 "Gouraud below the diagonal", "Gouraud near the black corner"};
    // Two points lie above the diagonal, in triangle (0, 1, 2), and two below, so both triangles'
    // interpolation is checked.
    static const int kGouraudAt[4][2] = {{6, 2}, {58, 6}, {12, 40}, {4, 58}};
    for (int i = 0; i < 4; ++i) {
        const int x = kGouraudAt[i][0], y = kGouraudAt[i][1];
        points.push_back({kGouraudNames[i], kGouraudX + x, kGouraudY + y, GouraudAt(x, y), kStateTolerance});
    }
    // Pixel offsets into the modulated squares, which show texel (u, v) at offset (u, v).
    static const int kCells[2][2] = {{4, 4}, {28, 12}};
    static const char* const kVertexNames[2] = {"texture times vertex colours, cell 0,0",
                                                "texture times vertex colours, cell 3,1"};
    static const char* const kConstantNames[2] = {"texture times the constant colour, cell 0,0",
                                                  "texture times the constant colour, cell 3,1"};
    for (int i = 0; i < 2; ++i) {
        const int u = kCells[i][0], v = kCells[i][1];
        points.push_back({kVertexNames[i], kByVertexX + u, kModulatedY + v, Modulated(CheckerAt(u, v), kVertexTint),
                          kStateTolerance});
        points.push_back({kConstantNames[i], kByConstantX + u, kModulatedY + v,
                          Modulated(CheckerAt(u, v), kConstantTint), kStateTolerance});
    }
    // Yellow over blue: red and green (255 * 128) / 255 = 128, blue (248 * 127) / 255 = 123,
    // giving (128, 128, 123).
    const sRgb blended = {(kBlendColour.r * kBlendAlpha + kBlue.r * (255 - kBlendAlpha)) / 255,
                          (kBlendColour.g * kBlendAlpha + kBlue.g * (255 - kBlendAlpha)) / 255,
                          (kBlendColour.b * kBlendAlpha + kBlue.b * (255 - kBlendAlpha)) / 255};
    points.push_back({"alpha blended over a filled rectangle", kBlendX + 30, kBlendY + 30, blended, kStateTolerance});
    // (344, 44) is inside the blue rectangle but left of and above the blend square, so it stays
    // pure blue, with no tolerance.
    points.push_back({"filled rectangle beside the blend", kBlendRect[0] + 4, kBlendRect[1] + 4, kBlue});
    // overlap 45 puts the point at the middle of the 30 by 30 overlap, (85, 205) for the first
    // pair; far alone is 6 pixels in from the far square's bottom-right corner, (124, 244).
    const int overlap = kDepthSide - kDepthOverlap / 2;
    const int shift = kDepthSide - kDepthOverlap;
    points.push_back({"depth: near first, overlap", kNearFirstX + overlap, kDepthY + overlap, kRed});
    points.push_back({"depth: near first, far alone", kNearFirstX + shift + kDepthSide - 6,
                      kDepthY + shift + kDepthSide - 6, kGreen});
    points.push_back({"depth: far first, overlap", kFarFirstX + overlap, kDepthY + overlap, kRed});
    points.push_back({"depth: far first, far alone", kFarFirstX + shift + kDepthSide - 6,
                      kDepthY + shift + kDepthSide - 6, kGreen});
    points.push_back({"keyed texels: transparent corner", kKeyTextureX + 4, kKeyTextureY + 4, kGrey});
    points.push_back({"keyed texels: square", kKeyTextureX + 20, kKeyTextureY + 20, KeyedAt(20, 20)});
    points.push_back({"keyed texels: core", kKeyTextureX + 31, kKeyTextureY + 31, KeyedAt(31, 31)});
    // Middle of the line from x 40 to 200.
    points.push_back({"rasterizer line", 120, kStatesLineY, kYellow});
    return points;
}

void cConformanceScene::DrawPerformance(cIQVPlatformWindow& window)
{
    window.Blackout();
    // The background goes at the origin, under everything else.
    window.DrawSurface(0, 0, m_background, true);
    for (int panel = 0; panel < 4; ++panel)
        window.DrawSurface(kPanelsX + kPanelStepX * (panel % 3), kPanelsY + kPanelStepY * (panel / 3), m_panel, true);
    const u32 colour = WindowColour(kWhite);
    char line[64];
    for (int i = 0; i < kLines; ++i) {
        // Line i reads "Sector i, 9 - i: all quiet"; 64 bytes hold the longest.
        std::snprintf(line, sizeof line, "Sector %d, %d: all quiet", i, 9 - i);
        window.DrawText(kLinesX, kLinesY + kLineStep * i, line, &colour, true);
    }
    cIQVRasterizer& rasterizer = *window.GetRasterizer();
    const u32 white = VertexColour(kWhite);
    rasterizer.PushState();
    SetPlainStates(rasterizer);
    rasterizer.SetBlendMode(kSourceTexture, kSourceVertex, kSourceVertex, kBlendSourceA);
    rasterizer.SetTexture(m_checker);
    rasterizer.BeginScene();
    // All 1000 quads share one scene, one texture and one set of states.
    for (int row = 0; row < kGridRows; ++row)
        for (int column = 0; column < kGridColumns; ++column)
            DrawTexturedQuad(rasterizer, static_cast<float>(kGridX + kGridStepX * column),
                             static_cast<float>(kGridY + kGridStepY * row), static_cast<float>(kGridSide), white);
    rasterizer.EndScene();
    rasterizer.PopState();
}

// A quad spreads 64 texels over 12 pixels, so a pixel meets five or six.
// The pixels checked are those whose texels stay in one checker cell
// whether a rasterizer samples at the pixel's corner or at its centre:
// pixel 2 of a side gives texels 10.5-13.1 (cell 1), pixel 10 52.5-55.1
// (cell 6). The bottom row is left alone: the next row of quads covers it.
std::vector<sCheckPoint> cConformanceScene::PerformancePoints() const
{
    std::vector<sCheckPoint> points;
    static const int kQuads[3][2] = {{0, 0}, {20, 12}, {kGridColumns - 1, kGridRows - 1}};
    static const char* const kQuadNames[3][2] = {{"first quad, cell 1,1", "first quad, cell 6,1"},
                                                 {"middle quad, cell 1,1", "middle quad, cell 6,1"},
                                                 {"last quad, cell 1,1", "last quad, cell 6,1"}};
    for (int i = 0; i < 3; ++i) {
        // The first, a middle and the last quad, at (8, 8), (308, 140) and (593, 272).
        const int left = kGridX + kGridStepX * kQuads[i][0], top = kGridY + kGridStepY * kQuads[i][1];
        points.push_back({kQuadNames[i][0], left + 2, top + 2, CheckerAt(12, 12)});
        points.push_back({kQuadNames[i][1], left + 10, top + 2, CheckerAt(52, 12)});
    }
    // Beside the grid, between the grid and the panels, below the third panel.
    static const int kBackground[3][2] = {{620, 100}, {300, 292}, {630, 470}};
    for (const auto& at : kBackground)
        points.push_back({"background", at[0], at[1], BackgroundAt(at[0], at[1])});
    // The second and third panels, clear of the text.
    const int second = kPanelsX + kPanelStepX, third = kPanelsX + 2 * kPanelStepX;
    points.push_back({"second panel inside", second + 150, kPanelsY + 100, PanelAt(150, 100)});
    points.push_back({"third panel inside", third + 160, kPanelsY + 60, PanelAt(160, 60)});
    points.push_back({"third panel border", third + 2, kPanelsY + 2, PanelAt(2, 2)});
    return points;
}

std::vector<sTextArea> cConformanceScene::PerformanceTexts() const
{
    // One area over all ten lines, 200 wide from x 30 and from y 310 to 450, needing 100 white
    // pixels.
    return {sTextArea{kLinesX, kLinesY, kLinesX + 200, kLinesY + kLineStep * kLines, kWhite, 100}};
}
