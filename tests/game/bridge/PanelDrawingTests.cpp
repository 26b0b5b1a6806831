/*
 * Checks what cControlPanel draws and keeps, through the bridge fixture's records of surface
 * loads, draw calls and rasterizer calls. The fixture builds a left panel at (0, 24) and a right
 * one at (320, 24). Show picks the panel by kind, clears the records and draws, so each check sees
 * only that one draw. The tests cover the shared panel images and their lifetime, the noise fill,
 * each instrument's digits, bars, needles, lights and texts, and the hover highlights. Where a
 * panel rolls random numbers, a cScriptedRandom in scope supplies them in order.
 */
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>

#include "framework/app/QVDisplayMirror.h"
#include "game/bridge/ControlPanel.h"
#include "game/bridge/PanelImages.h"
#include "platform/QVParamException.h"
#include "tests/game/bridge/BridgeFixture.h"
#include "tests/game/support/ScriptedRandom.h"

namespace {

const float kPi = 3.14159265f;
const u32 kGreenText = 0x0000FF00;

class PanelDrawing : public cBridgeFixture
{
protected:
    // Both panels use one shared set of images, so building two loads that set once; each panel's
    // kind is set later by Show.
    PanelDrawing() : m_left(new cControlPanel(0, 24)), m_right(new cControlPanel(320, 24))
    {
        int format[kDisplayFormatSize] = {};
        format[9] = 16;  // blue
        format[10] = 24; // red
        format[11] = 8;  // green
        UnpackDisplayFormat(format);
        // Energy 500 with shields 200 leaves 300 for the phasers, the figure the phaser tests
        // reach by pressing the bar's right end.
        m_ship.energy = 500;
        m_ship.shields = 200;
    }

    // Draws the panel of that kind, left for kinds 1-4, right for 5-8.
    cControlPanel& Show(int kind)
    {
        // Kinds up to kPanelShields go to the left panel and the rest to the right. ClearRecords
        // must come before Draw so that the records hold this draw alone.
        cControlPanel& panel = kind <= kPanelShields ? *m_left : *m_right;
        panel.SetKind(kind);
        ClearRecords();
        panel.Draw(&m_window);
        return panel;
    }

    std::unique_ptr<cControlPanel> m_left;
    std::unique_ptr<cControlPanel> m_right;
};

typedef std::vector<sDrawnDigit> tDigits;

TEST_F(PanelDrawing, SharedImagesAreMadeOnceAndGoWithTheLastPanel)
{
    // With both panels alive there is one set of surfaces, not one per panel.
    EXPECT_EQ(kPanelImageCount, m_surfaces.m_liveSurfaces);
    EXPECT_EQ(2, cControlPanel::LivePanels());
    const char* const files[] = {"bmp\\digits.bmp",   "bmp\\navpanel.bmp", "bmp\\status.bmp",   "bmp\\torpanel.bmp",
                                 "bmp\\phasers.bmp",  "bmp\\shields.bmp",  "bmp\\phaschek.bmp", "bmp\\computer.bmp",
                                 "bmp\\mappanel.bmp", "bmp\\navlite.bmp",  "bmp\\torplite.bmp", "bmp\\phaslite.bmp",
                                 "bmp\\phasbut.bmp",  "bmp\\shldlite.bmp", "bmp\\complite.bmp", "bmp\\condlite.bmp",
                                 "bmp\\msgpanel.bmp"};
    std::vector<std::string> loads;
    for (const std::string& entry : m_log) {
        // rfind from position 0 matches only at the start, which makes this a prefix test.
        // substr(18) then drops the 18 characters of "surface.LoadImage ".
        if (entry.rfind("surface.LoadImage ", 0) == 0)
            loads.push_back(entry.substr(18));
    }
    // Seventeen files, each loaded once and in this order, although two panels were built.
    EXPECT_EQ(std::vector<std::string>(std::begin(files), std::end(files)), loads);
    // The three noise images are not in the loaded list, yet they exist, each 320 by 164.
    for (int noise = kImageNoise1; noise <= kImageNoise3; ++noise) {
        EXPECT_EQ(320, gPanelImages[noise]->GetWidth());
        EXPECT_EQ(164, gPanelImages[noise]->GetHeight());
    }

    // Freeing one panel keeps the images for the other. Only freeing the last panel releases them
    // and nulls the shared slots, and a new panel builds them all again.
    m_right.reset();
    EXPECT_EQ(kPanelImageCount, m_surfaces.m_liveSurfaces);
    m_left.reset();
    EXPECT_EQ(0, m_surfaces.m_liveSurfaces);
    EXPECT_EQ(nullptr, gPanelImages[kImageDigits]);
    m_left.reset(new cControlPanel(0, 24));
    EXPECT_EQ(kPanelImageCount, m_surfaces.m_liveSurfaces);
}

TEST_F(PanelDrawing, AMissingImageLeavesNothingBehind)
{
    m_right.reset();
    m_left.reset();
    // With one file gone, construction throws after the images before it were loaded. The counts
    // that follow show that those were released and that no panel is counted as alive.
    m_surfaces.m_images.erase("bmp\\condlite.bmp");
    EXPECT_THROW(cControlPanel(0, 24), cQVParamException);
    EXPECT_EQ(0, m_surfaces.m_liveSurfaces);
    EXPECT_EQ(0, cControlPanel::LivePanels());
    m_surfaces.m_images = kCockpitImages;
    m_left.reset(new cControlPanel(0, 24));
    EXPECT_EQ(kPanelImageCount, m_surfaces.m_liveSurfaces);
}

TEST_F(PanelDrawing, NoiseFillsEveryRowWhateverThePitchSign)
{
    // A bottom-up surface: the top row last in memory, the pitch negative.
    unsigned char pixels[15 + 2];
    std::memset(pixels, 0xEE, sizeof pixels);
    cScriptedRandom random({});
    for (int i = 0; i < 15; ++i)
        random.Add(0x300 + i); // only the low byte is kept
    // The pointer starts at index 11 with 3 rows and a pitch of -5, so the rows are 11-15, 6-10
    // and 1-5, five bytes each. They take the random values 0-4, 5-9 and 10-14 in row order, and
    // the 0xEE guards at 0 and 16 stay untouched.
    FillRandomBytes(pixels + 1 + 10, 3, -5);
    const unsigned char expected[17] = {0xEE, 10, 11, 12, 13, 14, 5, 6, 7, 8, 9, 0, 1, 2, 3, 4, 0xEE};
    EXPECT_EQ(0, std::memcmp(expected, pixels, sizeof pixels));
}

// The digits each instrument shows for a fixed state, in drawing order.
struct sDigitCase
{
    const char* name;
    int kind;
    std::function<void(cGameState&)> set;
    tDigits digits;
};

TEST_F(PanelDrawing, EveryInstrumentShowsItsValuesAtItsPlaces)
{
    // Each triple is x, y and digit. Headings show in whole degrees, so kPi / 2 reads 090 and kPi
    // reads 180.
    const sDigitCase cases[] = {
        {"torpedoes", kPanelTorpedoes,
         [](cGameState& g) {
             g.ship.heading = kPi / 2;
             g.ship.torpedoes = 7;
         },
         {{270, 105, 0}, {282, 105, 9}, {294, 105, 0}, {270, 76, 0}, {282, 76, 0}, {294, 76, 7}}},
        {"nav, heading digits 12 then 13 apart", kPanelNav,
         [](cGameState& g) {
             g.ship.heading = kPi;
             g.ship.warp = 5;
         },
         {{251, 93, 5}, {258, 66, 1}, {270, 66, 8}, {283, 66, 0}}},
        {"nav, a crafted negative heading", kPanelNav,
         [](cGameState& g) {
             g.ship.heading = -1.0f;
             g.ship.warp = 0;
         },
         {{251, 93, 0}, {258, 66, 0}, {270, 66, 0}, {283, 66, 0}}},
        {"shields", kPanelShields, [](cGameState& g) { g.ship.shields = 42; },
         {{175, 59, 0}, {187, 59, 4}, {199, 59, 2}}},
        {"status", kPanelStatus,
         [](cGameState& g) {
             // Each system row has three digits and stands 23 pixels below the one before. System
             // i gets 10(i + 1) + i, so the rows read 010, 021, 032 and on.
             for (int i = 0; i < cPlayerShip::kSystemCount; ++i)
                 g.ship.System(i) = 10 * (i + 1) + i;
             // Position digits show one more than the zero-based values: quadrants 2 and 5 as 3
             // and 6, sectors 3 and 2 as 4 and 3.
             g.ship.galaxyX = 19; // quadrant 2, sector 3
             g.ship.galaxyY = 42; // quadrant 5, sector 2
             // A negative time left shows 000, as the negative heading does on Nav.
             g.hoursLeft = -5;
             g.ship.energy = 987;
             g.ship.shields = 321;
             g.ship.torpedoes = 9;
             // These two cubes are what the last row, at y 166, shows as 002.
             g.galaxy.Quadrant(1, 1).objects.resize(2);
             for (sSectorObject& cube : g.galaxy.Quadrant(1, 1).objects)
                 cube.type = Cube;
         },
         {{597, 28, 0},  {609, 28, 1},  {621, 28, 0},  {597, 51, 0},  {609, 51, 2},  {621, 51, 1},  {597, 74, 0},
          {609, 74, 3},  {621, 74, 2},  {597, 97, 0},  {609, 97, 4},  {621, 97, 3},  {597, 120, 0}, {609, 120, 5},
          {621, 120, 4}, {597, 143, 0}, {609, 143, 6}, {621, 143, 5}, {597, 166, 0}, {609, 166, 7}, {621, 166, 6},
          {440, 28, 3},  {458, 28, 6},  {488, 28, 4},  {506, 28, 3},  {440, 51, 0},  {452, 51, 0},  {464, 51, 0},
          {440, 74, 9},  {452, 74, 8},  {464, 74, 7},  {440, 97, 3},  {452, 97, 2},  {464, 97, 1},  {440, 120, 0},
          {452, 120, 0}, {464, 120, 9}, {440, 166, 0}, {452, 166, 0}, {464, 166, 2}}},
    };
    // The cases run in turn on one game state, so a later case starts from what earlier ones set.
    for (const sDigitCase& c : cases) {
        c.set(m_game);
        Show(c.kind);
        EXPECT_EQ(c.digits, Digits()) << c.name;
    }
}

TEST_F(PanelDrawing, PhaserPowerIsHeldToWhatTheShieldsLeave)
{
    m_game.GameState = cGameState::kRunning;
    m_left->SetKind(kPanelPhasers);
    m_left->OnMouseDown(274, 24 + 60); // the bar's right end: everything available
    // 300 is energy 500 less shields 200.
    ASSERT_EQ(300, m_left->GetPhaserPower());
    Show(kPanelPhasers);
    EXPECT_EQ((tDigits{{175, 59, 3}, {187, 59, 0}, {199, 59, 0}}), Digits());
    // A non-zero power draws its bar as one polygon.
    EXPECT_EQ(1u, m_window.m_rasterizer.CallsOf("DrawPolygon").size());

    // With nothing left over, the held power drops to 0 at the next draw, and then no bar is drawn
    // at all.
    m_ship.shields = m_ship.energy;
    Show(kPanelPhasers);
    EXPECT_EQ(0, m_left->GetPhaserPower());
    EXPECT_EQ((tDigits{{175, 59, 0}, {187, 59, 0}, {199, 59, 0}}), Digits());
    EXPECT_TRUE(m_window.m_rasterizer.m_calls.empty());
}

TEST_F(PanelDrawing, ShieldsWriteTheirClampBack)
{
    // Shields above the energy are cut to the energy, here 500, and shields below zero are cut to
    // 0. The panel writes the cut value back into the ship, and an empty bar makes no rasterizer
    // call.
    m_ship.shields = 650;
    Show(kPanelShields);
    EXPECT_EQ(500, m_ship.shields);
    EXPECT_EQ((tDigits{{175, 59, 5}, {187, 59, 0}, {199, 59, 0}}), Digits());
    m_ship.shields = -3;
    Show(kPanelShields);
    EXPECT_EQ(0, m_ship.shields);
    EXPECT_TRUE(m_window.m_rasterizer.m_calls.empty());
}

TEST_F(PanelDrawing, BarsRunFromDarkToBrighterRed)
{
    // rect holds the bar's left, top, right and bottom. bright is the red at its right end.
    struct
    {
        int kind;
        int shields;
        int rect[4];
        unsigned bright;
    } cases[] = {
        // Phasers with power 300 of 300 available; Shields with 250 of 500.
        {kPanelPhasers, 200, {43, 81, 274, 103}, 190},
        {kPanelShields, 250, {44, 82, 158, 102}, 126},
    };
    // Puts the phaser power at everything available before both cases run.
    m_left->SetKind(kPanelPhasers);
    m_left->OnMouseDown(274, 24 + 60);
    for (const auto& c : cases) {
        m_ship.shields = c.shields;
        Show(c.kind);
        // Each bar is one blended scene that holds one four-cornered polygon.
        EXPECT_EQ((std::vector<std::string>{"SetBlendMode", "BeginScene", "DrawPolygon", "EndScene"}),
                  m_window.m_rasterizer.Names());
        EXPECT_EQ((std::vector<int>{2, 2, 2, 0}), m_window.m_rasterizer.m_calls[0].args);
        const std::vector<cQVVertex>& v = m_window.m_rasterizer.m_calls[2].vertices;
        ASSERT_EQ(4u, v.size());
        // Corners run top-left, top-right, bottom-right, bottom-left.
        const float xs[4] = {float(c.rect[0]), float(c.rect[2]), float(c.rect[2]), float(c.rect[0])};
        const float ys[4] = {float(c.rect[1]), float(c.rect[1]), float(c.rect[3]), float(c.rect[3])};
        // The left corners stay at red 63 and the right corners take bright: 190 for a full bar
        // and 126 for a half one. Both fit 63 + 127 times the filled part, cut to a whole number.
        const u32 colours[4] = {MakeColor(63, 0, 0, 255), MakeColor(c.bright, 0, 0, 255),
                                MakeColor(c.bright, 0, 0, 255), MakeColor(63, 0, 0, 255)};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(xs[i], v[i].x) << c.kind << " corner " << i;
            EXPECT_EQ(ys[i], v[i].y) << c.kind << " corner " << i;
            EXPECT_EQ(0.0f, v[i].z);
            EXPECT_EQ(1.0f, v[i].w);
            EXPECT_EQ(colours[i], v[i].colour) << c.kind << " corner " << i;
        }
    }
}

TEST_F(PanelDrawing, NeedlesPointAlongTheHeading)
{
    const struct
    {
        float heading;
        int endX, endY;
    } headings[] = {{0.0f, 82, 36}, {kPi / 2, 152, 106}, {kPi, 82, 176}};
    const struct
    {
        int kind;
        u32 colour;
    } dials[] = {{kPanelNav, 0xFFFF0000}, {kPanelTorpedoes, 0xFF00FF00}};
    for (const auto& dial : dials) {
        for (const auto& h : headings) {
            m_ship.heading = h.heading;
            Show(dial.kind);
            const std::vector<sDrawCall> lines = Draws("DrawLine");
            ASSERT_EQ(1u, lines.size());
            EXPECT_EQ((std::vector<int>{82, 106, h.endX, h.endY}), std::vector<int>(lines[0].rect, lines[0].rect + 4))
                << dial.kind << " at " << h.heading;
            EXPECT_EQ(dial.colour, lines[0].colour);
        }
    }
}

TEST_F(PanelDrawing, TicksAndConditionLightsStandInTheirCells)
{
    // The shields tick sits at (81, 120) when the shields are up and 23 pixels lower when they are
    // down, drawn with the phaschek image.
    m_ship.shieldsUp = true;
    Show(kPanelShields);
    EXPECT_EQ(81, Draws("DrawSurface").back().x);
    EXPECT_EQ(120, Draws("DrawSurface").back().y);
    m_ship.shieldsUp = false;
    Show(kPanelShields);
    EXPECT_EQ(143, Draws("DrawSurface").back().y);
    EXPECT_EQ(ImageNamed("bmp\\phaschek.bmp"), Draws("DrawSurface").back().surface);

    Show(kPanelPhasers);
    // The phaser mode tick starts at y 125. A press at local (30, 135) picks mode 1 and moves the
    // tick to 154.
    EXPECT_EQ(22, Draws("DrawSurface").back().x);
    EXPECT_EQ(125, Draws("DrawSurface").back().y);
    m_left->OnMouseDown(30, 24 + 135); // mode 1
    Show(kPanelPhasers);
    EXPECT_EQ(154, Draws("DrawSurface").back().y);

    // Conditions 1 to 4 take 38-pixel cells of condlite counted from x 0. Conditions 0, 5 and -1
    // fall back to the first cell.
    const int cells[] = {0, 0, 38, 76, 114, 0, 0}; // conditions 0 to 5, and -1
    const int conditions[] = {0, 1, 2, 3, 4, 5, -1};
    for (int i = 0; i < 7; ++i) {
        m_ship.condition = conditions[i];
        Show(kPanelStatus);
        const sDrawCall light = Draws("DrawSurfacePart").front();
        EXPECT_EQ(ImageNamed("bmp\\condlite.bmp"), light.surface);
        EXPECT_EQ(cells[i], light.srcX) << "condition " << conditions[i];
        EXPECT_EQ(439, light.x);
        EXPECT_EQ(143, light.y);
        EXPECT_EQ(38, light.width);
        EXPECT_EQ(18, light.height);
    }
}

TEST_F(PanelDrawing, MapShowsNoiseOrTheVisitedQuadrants)
{
    cQuadrant& empty = m_game.galaxy.Quadrant(0, 0);
    empty.visited = true;
    cQuadrant& busy = m_game.galaxy.Quadrant(1, 2);
    busy.visited = true;
    // Quadrant (1, 2) gets one cube, one station, two stars and ten planets. Quadrant (0, 0) is
    // visited but empty.
    Put(1, 2, 0, 0, Cube);
    Put(1, 2, 1, 0, Station);
    for (int i = 0; i < 12; ++i)
        Put(1, 2, i % 8, 1 + i / 8, i < 2 ? Star : Planet);
    Put(5, 5, 0, 0, Cube); // not visited: not shown
    PlaceShip(9, 17);      // quadrant (1, 2)

    // With galaxyMap 0 the map is a noise picture only, drawn alone at the right panel's left
    // edge. With these scripted values it is the second noise picture.
    m_ship.galaxyMap = 0;
    {
        cScriptedRandom random({0, 4});
        Show(kPanelMap);
    }
    ASSERT_EQ(1u, m_window.m_draws.size());
    EXPECT_EQ(gPanelImages[kImageNoise2], m_window.m_draws[0].surface);
    EXPECT_EQ(320, m_window.m_draws[0].x);

    // At 100 the map shows three digits for each visited quadrant, in cells 37 wide and 18 high
    // counted from (342, 44). So (1, 2) lands at (379, 80), and the unvisited (5, 5) gets no
    // digits.
    m_ship.galaxyMap = 100;
    {
        cScriptedRandom random({99});
        Show(kPanelMap);
    }
    EXPECT_EQ(ImageNamed("bmp\\mappanel.bmp"), m_window.m_draws[0].surface);
    EXPECT_EQ((tDigits{{342, 44, 0}, {354, 44, 0}, {366, 44, 0}, {379, 80, 1}, {391, 80, 1}, {403, 80, 2}}),
              Digits());
    // The ship's quadrant, (1, 2) by PlaceShip(9, 17), is boxed by four lines along the edges of
    // its 37 by 18 cell.
    const std::vector<sDrawCall> box = Draws("DrawLine");
    ASSERT_EQ(4u, box.size());
    const int ends[4][4] = {{379, 80, 416, 80}, {379, 98, 416, 98}, {379, 80, 379, 98}, {416, 80, 416, 98}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(std::vector<int>(ends[i], ends[i] + 4), std::vector<int>(box[i].rect, box[i].rect + 4));
        EXPECT_EQ(0xFF0000FFu, box[i].colour);
    }
}

TEST_F(PanelDrawing, ComputerShowsItsLinesOrGarbleAndNoise)
{
    m_ship.computer = 100;
    {
        cScriptedRandom random({99});
        Show(kPanelComputer);
    }
    std::vector<sDrawCall> text = Draws("DrawText");
    // Each line is drawn twice: first a shadow in colour 0 one pixel right and down, then the
    // green text at (334, 38).
    ASSERT_EQ(2u, text.size());
    EXPECT_EQ("No Object", text[0].text);
    EXPECT_EQ(335, text[0].x);
    EXPECT_EQ(39, text[0].y);
    EXPECT_EQ(0u, text[0].colour);
    EXPECT_EQ(334, text[1].x);
    EXPECT_EQ(38, text[1].y);
    EXPECT_EQ(kGreenText, text[1].colour);

    // With computer 0 the lines keep their lengths, 12 and 8, but each character is random. Each
    // garbled line is still drawn twice, and the next line sits 14 pixels lower.
    m_right->SetInspectorLines({"Object Type:", "Starship"});
    m_ship.computer = 0;
    {
        cScriptedRandom random({0});
        for (int i = 0; i < 12 + 8; ++i)
            random.Add(33 + 96 * i); // every character comes out as 'A'
        random.Add(5);               // the third noise picture
        Show(kPanelComputer);
    }
    text = Draws("DrawText");
    ASSERT_EQ(4u, text.size());
    EXPECT_EQ(std::string(12, 'A'), text[1].text);
    EXPECT_EQ(text[0].text, text[1].text);
    EXPECT_EQ(std::string(8, 'A'), text[3].text);
    EXPECT_EQ(38 + 14, text[3].y);
    // After the text, the third noise picture is drawn 135 pixels square at (493, 37), from its
    // own top-left corner.
    const sDrawCall noise = Draws("DrawSurfacePart").back();
    EXPECT_EQ(gPanelImages[kImageNoise3], noise.surface);
    EXPECT_EQ((std::vector<int>{493, 37, 0, 0, 135, 135}),
              (std::vector<int>{noise.x, noise.y, noise.srcX, noise.srcY, noise.width, noise.height}));
}

// The green lines of the Messages panel, top to bottom, and their y.
std::vector<std::pair<int, std::string>> GreenLines(const std::vector<sDrawCall>& text)
{
    // y 188 is where the newest log line stands under both panels. Leaving it out keeps only the
    // Messages panel's own lines, and sorting by y puts them top to bottom.
    std::vector<std::pair<int, std::string>> lines;
    for (const sDrawCall& call : text) {
        if (call.colour == kGreenText && call.y < 188)
            lines.emplace_back(call.y, call.text);
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

TEST_F(PanelDrawing, MessagesWrapInReadingOrderUpwards)
{
    const std::string a(30, 'a'), b(30, 'b'), c(10, 'c'), w(60, 'w');
    // With 6-pixel characters a line fits below 50 characters.
    m_ship.AddMessage((a + " " + b + " " + c).c_str());
    // The 72-character message breaks after a, because ">" plus a, a space and b would pass 49
    // characters. The second line, ">" plus b and c, takes the rest, trailing space included.
    Show(kPanelMessages);
    EXPECT_EQ((std::vector<std::pair<int, std::string>>{{24 + 127, ">" + a}, {24 + 141, ">" + b + " " + c + " "}}),
              GreenLines(Draws("DrawText")));
    // The bottom line is drawn first: its shadow at (330, 166) comes one pixel off the green copy
    // at (329, 165), so drawing goes upwards.
    EXPECT_EQ(320 + 9, Draws("DrawText")[1].x);
    EXPECT_EQ(320 + 10, Draws("DrawText")[0].x);
    EXPECT_EQ(24 + 142, Draws("DrawText")[0].y);

    m_ship.ClearLog();
    // A 60-character word is never split, so each of these messages stays whole on one line, with
    // the older one above the newer.
    m_ship.AddMessage((w + " end").c_str());
    m_ship.AddMessage(w.c_str());
    Show(kPanelMessages);
    EXPECT_EQ((std::vector<std::pair<int, std::string>>{{24 + 127, ">" + w + " end"}, {24 + 141, ">" + w}}),
              GreenLines(Draws("DrawText")));
}

TEST_F(PanelDrawing, MessagesStopBelowTwelve)
{
    const std::string a(30, 'a'), b(30, 'b');
    for (int i = 0; i < 7; ++i)
        m_ship.AddMessage((a + " " + b).c_str());
    Show(kPanelMessages);
    // Five whole messages, then the end of the sixth at y 1; nothing more.
    const auto lines = GreenLines(Draws("DrawText"));
    // The lines are 14 pixels apart, from y 165 up to 25; the next one up would start above the
    // panel's top.
    ASSERT_EQ(11u, lines.size());
    EXPECT_EQ(24 + 1, lines[0].first);
    EXPECT_EQ(">" + b + " ", lines[0].second);
}

TEST_F(PanelDrawing, TheNewestLogLineStandsUnderBothPanels)
{
    // With an empty log, the Messages panel draws its background and no text.
    Show(kPanelMessages);
    EXPECT_TRUE(Draws("DrawText").empty());
    EXPECT_EQ(1u, m_window.m_draws.size());

    m_ship.AddMessage("old");
    m_ship.AddMessage("Torpedo away...");
    // The loop runs over kinds from kPanelPhasers to kPanelMessages, on both panels. Each draws
    // the newest message at (0, 188), with x 0 even on the right panel.
    for (int kind = kPanelPhasers; kind <= kPanelMessages; ++kind) {
        if (kind == kPanelMap || kind == kPanelComputer)
            continue; // they roll
        Show(kind);
        const sDrawCall line = Draws("DrawText").back();
        EXPECT_EQ(">Torpedo away...", line.text) << kind;
        EXPECT_EQ(0, line.x);
        EXPECT_EQ(188, line.y);
        EXPECT_EQ(kGreenText, line.colour);
    }
}

struct sHoverCase
{
    int kind;
    int control;
    const char* image;
    int srcX, width, height; // width 0: the whole image
};

TEST_F(PanelDrawing, HoverLightsTheControlUnderThePointer)
{
    const sHoverCase cases[] = {
        {kPanelNav, cControlPanel::kWarpUp, "bmp\\navlite.bmp", 278, 22, 22},
        {kPanelNav, cControlPanel::kWarpDown, "bmp\\navlite.bmp", 256, 22, 22},
        {kPanelNav, cControlPanel::kWarpEngage, "bmp\\navlite.bmp", 64, 64, 22},
        {kPanelNav, cControlPanel::kImpulseEngage, "bmp\\navlite.bmp", 0, 64, 22},
        {kPanelNav, cControlPanel::kDock, "bmp\\navlite.bmp", 192, 64, 22},
        {kPanelNav, cControlPanel::kLand, "bmp\\navlite.bmp", 128, 64, 22},
        {kPanelTorpedoes, cControlPanel::kTorpedoFire, "bmp\\torplite.bmp", 0, 0, 0},
        {kPanelPhasers, cControlPanel::kPhaserFire, "bmp\\phasbut.bmp", 0, 0, 0},
        {kPanelPhasers, cControlPanel::kPhaserPowerUp, "bmp\\phaslite.bmp", 90, 22, 22},
        {kPanelPhasers, cControlPanel::kPhaserPowerDown, "bmp\\phaslite.bmp", 68, 22, 22},
        {kPanelShields, cControlPanel::kShieldEnergyUp, "bmp\\shldlite.bmp", 0, 22, 22},
        {kPanelShields, cControlPanel::kShieldEnergyDown, "bmp\\shldlite.bmp", 22, 22, 22},
        {kPanelComputer, cControlPanel::kPlotCourse, "bmp\\complite.bmp", 0, 0, 0},
    };
    // Computer at 100 keeps the panel from garbling its text, but its draw still takes one
    // scripted value, which is added for each corner.
    m_ship.computer = 100;
    for (const sHoverCase& c : cases) {
        cControlPanel& panel = c.kind <= kPanelShields ? *m_left : *m_right;
        // GetControl gives left, top, right and bottom in panel coordinates. The screen point adds
        // the panel's x and the 24 of its top.
        const int* r = panel.GetControl(c.control);
        const int left = c.kind <= kPanelShields ? 0 : 320;
        // Both corners are on the control; one pixel past it is not.
        const int corners[3][2] = {{r[0], r[1]}, {r[2], r[3]}, {r[2] + 1, r[3]}};
        for (int corner = 0; corner < 3; ++corner) {
            panel.SetMousePosition(left + corners[corner][0], 24 + corners[corner][1]);
            cScriptedRandom random({});
            if (c.kind == kPanelComputer)
                random.Add(0);
            Show(c.kind);
            const cIQVGraphicSurface* lit = ImageNamed(c.image);
            std::vector<sDrawCall> shown;
            for (const sDrawCall& call : m_window.m_draws) {
                if (call.surface == lit)
                    shown.push_back(call);
            }
            if (corner == 2) {
                EXPECT_TRUE(shown.empty()) << c.image << " control " << c.control;
                continue;
            }
            ASSERT_EQ(1u, shown.size()) << c.image << " control " << c.control;
            // Lit images with width 0 are drawn whole. The others are drawn as a cell taken at
            // srcX, placed at the control's top-left corner.
            EXPECT_EQ(c.width == 0 ? "DrawSurface" : "DrawSurfacePart", shown[0].what);
            EXPECT_EQ(left + r[0], shown[0].x);
            EXPECT_EQ(24 + r[1], shown[0].y);
            EXPECT_EQ(c.srcX, shown[0].srcX) << c.image << " control " << c.control;
            EXPECT_EQ(c.width, shown[0].width);
            EXPECT_EQ(c.height, shown[0].height);
        }
    }
}

} // namespace
