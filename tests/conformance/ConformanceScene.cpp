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
const int kKeyedX = 198, kKeyedY = 26;
const int kUnderKey[4] = {180, 8, 280, 108};
const int kFilled[4] = {40, 120, 140, 170};
const int kFramed[4] = {160, 120, 260, 170};
const int kLineY = 190;
const int kTextX = 40, kTextY = 200;
const int kQuadX = 300, kQuadY = 40;
const int kRasterLineY = 120;
const int kSpriteX = 420, kSpriteY = 40, kSpriteSide = 32, kSpriteTexel = 8;

const sRgb kGrey = {64, 64, 64};
const sRgb kRed = {248, 0, 0};
const sRgb kGreen = {0, 252, 0};
const sRgb kBlue = {0, 0, 248};
const sRgb kWhite = {248, 252, 248};
const sRgb kYellow = {248, 252, 0};
const sRgb kBlack = {0, 0, 0};

u32 WindowColour(sRgb c)
{
    return 0xFF000000u | (static_cast<u32>(c.r) << 16) | (static_cast<u32>(c.g) << 8) | static_cast<u32>(c.b);
}

u32 VertexColour(sRgb c)
{
    return MakeColor(c.r, c.g, c.b, 255);
}

cQVVertex Vertex(float x, float y, float u, float v, u32 colour)
{
    return cQVVertex(x, y, 0.5f, 1.0f, u, v, colour);
}

cIQVGraphicSurface* LoadSurface(const char* name, bool keyed)
{
    cIQVGraphicSurface* surface = gPlatformFactory->CreateSurface();
    if (keyed)
        surface->SetColorKey(0);
    surface->LoadImage(name);
    return surface;
}

void DestroySurface(cIQVGraphicSurface*& surface)
{
    gPlatformFactory->DestroySurface(surface);
    surface = nullptr;
}

// The polygon, line and sprite states every rasterizer can do exactly: the
// texel or the vertex colour alone, no depth, no filtering.
void SetPlainStates(cIQVRasterizer& rasterizer)
{
    for (int state = kRenderCull; state <= kRenderBilinear; ++state)
        rasterizer.SetRenderState(state, false);
}

void DrawTexturedQuad(cIQVRasterizer& rasterizer, float left, float top, float side, u32 white)
{
    const float last = static_cast<float>(kCheckerSide - 1);
    const cQVVertex quad[4] = {Vertex(left, top, 0, 0, white), Vertex(left + side, top, last, 0, white),
                               Vertex(left + side, top + side, last, last, white),
                               Vertex(left, top + side, 0, last, white)};
    rasterizer.DrawPolygon(quad, 4);
}

} // namespace

void cConformanceScene::Load(cIQVPlatformWindow& window)
{
    m_bars = LoadSurface(kBarsName, false);
    m_keyed = LoadSurface(kKeyedName, true);
    m_panel = LoadSurface(kPanelName, false);
    m_background = LoadSurface(kBackgroundName, false);
    m_checker = window.GetRasterizer()->CreateTextureFromFile(kCheckerName, kTextureColour);
}

void cConformanceScene::Release(cIQVPlatformWindow& window)
{
    window.GetRasterizer()->DestroyTexture(m_checker);
    m_checker = nullptr;
    DestroySurface(m_bars);
    DestroySurface(m_keyed);
    DestroySurface(m_panel);
    DestroySurface(m_background);
}

void cConformanceScene::DrawCanonical(cIQVPlatformWindow& window)
{
    window.Blackout();
    u32 colour = WindowColour(kGrey);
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
    DrawRasterized(*window.GetRasterizer());
}

void cConformanceScene::DrawRasterized(cIQVRasterizer& rasterizer)
{
    const u32 white = VertexColour(kWhite);
    rasterizer.PushState();
    SetPlainStates(rasterizer);
    rasterizer.SetBlendMode(kSourceTexture, kSourceVertex, kSourceVertex, kBlendSourceA);
    rasterizer.SetTexture(m_checker);
    rasterizer.BeginScene();
    DrawTexturedQuad(rasterizer, kQuadX, kQuadY, kCheckerSide, white);
    rasterizer.EndScene();

    rasterizer.BeginScene();
    const cQVVertex sprite[2] = {Vertex(kSpriteX, kSpriteY, kSpriteTexel, kSpriteTexel, white),
                                 Vertex(kSpriteX + kSpriteSide, kSpriteY + kSpriteSide, 0, 0, white)};
    rasterizer.DrawSprite(sprite);
    rasterizer.EndScene();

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
        const int x = bar * kBarWidth + kBarWidth / 2;
        points.push_back({kBarNames[bar], kBarsX + x, kBarsY + kBarsHeight / 2, BarsAt(x, 0)});
    }
    points.push_back({"keyed transparent corner", kKeyedX + 4, kKeyedY + 4, kGrey});
    points.push_back({"keyed square", kKeyedX + 20, kKeyedY + 20, KeyedAt(20, 20)});
    points.push_back({"keyed core", kKeyedX + 31, kKeyedY + 31, KeyedAt(31, 31)});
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
            const int u = kCells[column] * kCheckerCell + kCheckerCell / 2;
            const int v = kCells[row] * kCheckerCell + kCheckerCell / 2;
            points.push_back({kCellNames[row * 3 + column], kQuadX + u, kQuadY + v, CheckerAt(u, v)});
        }
    points.push_back({"rasterizer line", 350, kRasterLineY, kYellow});
    points.push_back({"sprite first texel", kSpriteX, kSpriteY, CheckerAt(kSpriteTexel, kSpriteTexel)});
    points.push_back({"sprite middle", kSpriteX + 12, kSpriteY + 20,
                      CheckerAt(kSpriteTexel + 12, kSpriteTexel + 20)});
    return points;
}

sTextArea cConformanceScene::CanonicalText() const
{
    return sTextArea{kTextX, kTextY, kTextX + 200, kTextY + 30, kWhite, 15};
}

void cConformanceScene::DrawPerformance(cIQVPlatformWindow& window)
{
    window.Blackout();
    window.DrawSurface(0, 0, m_background, true);
    for (int panel = 0; panel < 4; ++panel)
        window.DrawSurface(20 + 210 * (panel % 3), 300 + 40 * (panel / 3), m_panel, true);
    const u32 colour = WindowColour(kWhite);
    char line[64];
    for (int i = 0; i < 10; ++i) {
        std::snprintf(line, sizeof line, "Sector %d, %d: all quiet", i, 9 - i);
        window.DrawText(30, 310 + 14 * i, line, &colour, true);
    }
    cIQVRasterizer& rasterizer = *window.GetRasterizer();
    const u32 white = VertexColour(kWhite);
    rasterizer.PushState();
    SetPlainStates(rasterizer);
    rasterizer.SetBlendMode(kSourceTexture, kSourceVertex, kSourceVertex, kBlendSourceA);
    rasterizer.SetTexture(m_checker);
    rasterizer.BeginScene();
    for (int row = 0; row < 25; ++row)
        for (int column = 0; column < 40; ++column)
            DrawTexturedQuad(rasterizer, 8.0f + 15 * column, 8.0f + 11 * row, 12.0f, white);
    rasterizer.EndScene();
    rasterizer.PopState();
}
