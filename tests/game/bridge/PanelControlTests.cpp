/*
 * Tests how the control panels act on clicks. A left panel stands at (0, 24) and a right one at
 * (320, 24), and Click sets a panel's kind and clicks at an offset from its top-left corner. The
 * tests check that nothing happens unless a game is running, and how the dial's geometry gives a
 * heading. They also cover each control's effect, message and sound, the ends of the phaser and
 * shield bars, torpedo and course-plotting clicks, and the panels that never sound.
 */
#include <cmath>
#include <functional>
#include <memory>

#include "game/bridge/ControlPanel.h"
#include "tests/game/bridge/BridgeFixture.h"

namespace {

// Headings from the dial stay below this, and the torpedo case expects 7.0 less it.
const float kFullTurn = 6.28318f;
typedef std::vector<std::string> tNames;

class PanelControls : public cBridgeFixture
{
protected:
    PanelControls() : m_left(0, 24), m_right(320, 24)
    {
        // Energy 500 is the ceiling for shields, and 100 hours makes any hours charged show.
        m_ship.energy = 500;
        m_ship.shields = 200;
        m_game.hoursLeft = 100;
    }

    // A click at (mx, my) of the panel showing that kind.
    void Click(int kind, int mx, int my)
    {
        // Kinds up to Shields go to the left panel and the rest to the right.
        cControlPanel& panel = kind <= kPanelShields ? m_left : m_right;
        panel.SetKind(kind);
        panel.OnMouseDown(panel.GetRect()[0] + mx, panel.GetRect()[1] + my);
    }

    cControlPanel m_left;
    cControlPanel m_right;
};

// Points on every control of every kind, and some beside them.
std::vector<std::pair<int, int>> Probes(const cControlPanel& panel)
{
    // Fixed points are the dial's centre and top, a corner of the panel and its bottom-right
    // pixel, 320 by 164. Both corners of every control's rectangle are added to them.
    std::vector<std::pair<int, int>> points = {{82, 82}, {82, 20}, {5, 5}, {319, 163}};
    for (int control = 0; control < cControlPanel::kControlCount; ++control) {
        const int* r = panel.GetControl(control);
        points.emplace_back(r[0], r[1]);
        points.emplace_back(r[2], r[3]);
    }
    return points;
}

TEST_F(PanelControls, NothingHappensUnlessAGameRuns)
{
    m_ship.AddMessage("before");
    m_ship.heading = 1.0f;
    m_ship.warp = 4;
    m_ship.torpedoes = 5;
    // Both states that are not running must make every panel ignore every probe.
    for (int state : {int(cGameState::kInGameMenu), int(cGameState::kNoGame)}) {
        m_game.GameState = state;
        for (int kind = kPanelPhasers; kind <= kPanelMessages; ++kind) {
            for (const auto& point : Probes(m_left))
                Click(kind, point.first, point.second);
        }
    }
    for (int sound = 0; sound < kGameSoundCount; ++sound)
        EXPECT_TRUE(Sound(eGameSound(sound)).empty()) << sound;
    EXPECT_TRUE(m_launcher.m_headings.empty());
    EXPECT_TRUE(m_game.beams.empty());
    EXPECT_EQ(1.0f, m_ship.heading);
    EXPECT_EQ(4, m_ship.warp);
    EXPECT_EQ(5, m_ship.torpedoes);
    EXPECT_EQ(200, m_ship.shields);
    EXPECT_FALSE(m_ship.shieldsUp);
    EXPECT_EQ(0, m_left.GetPhaserPower());
    EXPECT_EQ(0, m_left.GetPhaserMode());
    EXPECT_EQ(100, m_game.hoursLeft);
    // The log still holds only the message added before.
    EXPECT_EQ(1u, m_ship.GetLog().size());
}

TEST_F(PanelControls, TheDialsSetTheHeading)
{
    const struct
    {
        int mx, my;
        float heading;
    } cases[] = {
        {82, 20, 0.0f},                 // straight up
        {150, 82, 1.5707964f},          // right
        {82, 140, 3.1415927f},          // straight down
        {20, 82, 4.712389f},            // left
        {82 + 49, 82 - 49, 0.7853982f}, // 69.3 from the centre: inside
    };
    for (int kind : {kPanelNav, kPanelTorpedoes}) {
        for (const auto& c : cases) {
            m_ship.heading = 2.0f;
            Click(kind, c.mx, c.my);
            EXPECT_NEAR(c.heading, m_ship.heading, 1e-5) << kind << " at " << c.mx << ", " << c.my;
        }
    }
    EXPECT_TRUE(Sounds().empty());
    EXPECT_TRUE(m_launcher.m_headings.empty());

    // Every point of the dial gives a heading in [0, 6.28318).
    for (int dy = -70; dy <= 70; ++dy) {
        for (int dx = -70; dx <= 70; ++dx) {
            m_ship.heading = -1.0f;
            Click(kPanelNav, 82 + dx, 82 + dy);
            // 4900 is 70 squared: points at or beyond radius 70 must leave the -1 untouched.
            if (dx * dx + dy * dy >= 4900) {
                ASSERT_EQ(-1.0f, m_ship.heading) << dx << ", " << dy;
                continue;
            }
            ASSERT_GE(m_ship.heading, 0.0f) << dx << ", " << dy;
            ASSERT_LT(m_ship.heading, kFullTurn) << dx << ", " << dy;
        }
    }
}

TEST_F(PanelControls, TheRimIsOutsideTheDial)
{
    m_ship.heading = 2.0f;
    // Points exactly 70 from the centre miss the dial. The torpedo panel still clicks for them,
    // while the nav panel stays silent.
    Click(kPanelTorpedoes, 82, 82 - 70);
    Click(kPanelTorpedoes, 82 + 70, 82);
    EXPECT_EQ(2.0f, m_ship.heading);
    EXPECT_EQ((tNames{"click Play", "click Play"}), Sounds());
    ClearRecords();
    Click(kPanelNav, 82, 82 + 70);
    EXPECT_EQ(2.0f, m_ship.heading);
    EXPECT_TRUE(Sounds().empty());
}

// One click on a panel, what it changes and what it sounds.
struct sClickCase
{
    const char* name;
    int kind;
    int control;
    // before runs after the per-case resets; check receives the panel that was clicked.
    std::function<void(cGameState&)> before;
    std::function<void(cGameState&, const cControlPanel&)> check;
    // The message the order left in the log; null for none.
    const char* message;
    tNames sounds;
};

TEST_F(PanelControls, EachControlChangesWhatItShouldAndSounds)
{
    const tNames click = {"click Play"};
    const sClickCase cases[] = {
        {"warp up", kPanelNav, cControlPanel::kWarpUp, [](cGameState& g) { g.ship.warp = 3; },
         [](cGameState& g, const cControlPanel&) { EXPECT_EQ(4, g.ship.warp); }, nullptr, click},
        {"warp up stops at 9", kPanelNav, cControlPanel::kWarpUp, [](cGameState& g) { g.ship.warp = 9; },
         [](cGameState& g, const cControlPanel&) { EXPECT_EQ(9, g.ship.warp); }, nullptr, click},
        {"warp down", kPanelNav, cControlPanel::kWarpDown, [](cGameState& g) { g.ship.warp = 3; },
         [](cGameState& g, const cControlPanel&) { EXPECT_EQ(2, g.ship.warp); }, nullptr, click},
        {"warp down stops at 0", kPanelNav, cControlPanel::kWarpDown, [](cGameState& g) { g.ship.warp = 0; },
         [](cGameState& g, const cControlPanel&) { EXPECT_EQ(0, g.ship.warp); }, nullptr, click},
        // A move charges its hours at once: ten a quadrant, one a sector.
        {"warp engage", kPanelNav, cControlPanel::kWarpEngage, [](cGameState& g) { g.ship.warp = 2; },
         [](cGameState& g, const cControlPanel&) { EXPECT_EQ(80, g.hoursLeft); }, nullptr, click},
        {"impulse engage", kPanelNav, cControlPanel::kImpulseEngage,
         [](cGameState& g) {
             g.ship.warp = 2;
             // Warp 2 under impulse costs two hours, 100 to 98, at one an hour a sector.
             g.ship.galaxyX = g.ship.galaxyY = 8 * 4 + 4;
         },
         [](cGameState& g, const cControlPanel&) { EXPECT_EQ(98, g.hoursLeft); }, nullptr, click},
        // Nothing to dock at or land on: the rules refuse, with their message.
        {"dock", kPanelNav, cControlPanel::kDock, nullptr, nullptr, "No friendly starbase nearby", click},
        {"land", kPanelNav, cControlPanel::kLand, nullptr, nullptr, "No friendly inhabited world nearby", click},
        {"torpedo fire", kPanelTorpedoes, cControlPanel::kTorpedoFire, [](cGameState& g) { g.ship.heading = 7.0f; },
         [](cGameState& g, const cControlPanel&) { EXPECT_EQ(4, g.ship.torpedoes); }, nullptr, {}},
        {"phaser power up", kPanelPhasers, cControlPanel::kPhaserPowerUp, nullptr,
         [](cGameState&, const cControlPanel& p) { EXPECT_EQ(1, p.GetPhaserPower()); }, nullptr, click},
        {"phaser mode 1", kPanelPhasers, cControlPanel::kPhaserMode1, nullptr,
         [](cGameState&, const cControlPanel& p) { EXPECT_EQ(1, p.GetPhaserMode()); }, nullptr, click},
        {"phaser fire", kPanelPhasers, cControlPanel::kPhaserFire,
         [](cGameState& g) {
             // The ship sits at sector (2, 2) of the shown quadrant (4, 4), with a cube at (6, 2)
             // there to fire on.
             g.ship.galaxyX = g.ship.galaxyY = 8 * 4 + 2;
             g.shownQuadrantX = g.shownQuadrantY = 4;
             sSectorObject cube;
             cube.x = 6;
             cube.y = 2;
             cube.type = Cube;
             cube.value = 250;
             g.galaxy.Quadrant(4, 4).objects.push_back(cube);
         },
         [](cGameState& g, const cControlPanel&) {
             ASSERT_EQ(1u, g.beams.size());
             EXPECT_EQ(1, g.beams.front().damage); // mode 1, power 1, phasers at 100
         },
         "Firing phasers...", click},
        {"phaser power down stops at 0", kPanelPhasers, cControlPanel::kPhaserPowerDown, nullptr,
         [](cGameState&, const cControlPanel& p) { EXPECT_EQ(0, p.GetPhaserPower()); }, nullptr, click},
        {"phaser mode 0", kPanelPhasers, cControlPanel::kPhaserMode0, nullptr,
         [](cGameState&, const cControlPanel& p) { EXPECT_EQ(0, p.GetPhaserMode()); }, nullptr, click},
        {"shield energy up", kPanelShields, cControlPanel::kShieldEnergyUp, nullptr,
         [](cGameState& g, const cControlPanel&) { EXPECT_EQ(201, g.ship.shields); }, nullptr, click},
        {"shield energy up held to the energy", kPanelShields, cControlPanel::kShieldEnergyUp,
         [](cGameState& g) { g.ship.shields = 500; },
         [](cGameState& g, const cControlPanel&) { EXPECT_EQ(500, g.ship.shields); }, nullptr, click},
        {"shield energy down", kPanelShields, cControlPanel::kShieldEnergyDown, nullptr,
         [](cGameState& g, const cControlPanel&) { EXPECT_EQ(199, g.ship.shields); }, nullptr, click},
        {"shields on", kPanelShields, cControlPanel::kShieldsOn, nullptr,
         [](cGameState& g, const cControlPanel&) { EXPECT_TRUE(g.ship.shieldsUp); }, nullptr, click},
        {"shields off", kPanelShields, cControlPanel::kShieldsOff, nullptr,
         [](cGameState& g, const cControlPanel&) { EXPECT_FALSE(g.ship.shieldsUp); }, nullptr, click},
    };
    // The panels are not rebuilt between cases, so phaser power and mode carry from one case to
    // the next: the fire case uses the power 1 and mode 1 set just before it.
    m_ship.torpedoes = 5;
    m_ship.phasers = 100;
    for (const sClickCase& c : cases) {
        SCOPED_TRACE(c.name);
        ClearRecords();
        // Hours, energy and shields are reset so each case starts from 100, 500 and 200.
        m_game.hoursLeft = 100;
        m_ship.energy = 500;
        m_ship.shields = 200;
        if (c.before)
            c.before(m_game);
        const cControlPanel& panel = c.kind <= kPanelShields ? m_left : m_right;
        const int* r = panel.GetControl(c.control);
        // Cases with no message expect the log to keep this length.
        const size_t logged = m_ship.GetLog().size();
        Click(c.kind, r[2], r[3]); // the bottom-right corner is inside
        if (c.check)
            c.check(m_game, panel);
        if (c.message)
            EXPECT_EQ(c.message, LastMessage());
        else
            EXPECT_EQ(logged, m_ship.GetLog().size());
        EXPECT_EQ(c.sounds, Sounds());
    }
    ASSERT_EQ(1u, m_launcher.m_headings.size());
    // The heading of 7.0 was wrapped into one turn before launch, about 0.71682.
    EXPECT_NEAR(7.0f - kFullTurn, m_launcher.m_headings[0], 1e-6);
}

TEST_F(PanelControls, TheBarsEndsGiveNothingAndEverything)
{
    // The phaser bar runs from x 43 to 274, 231 pixels for power 0 to 300. The shield bar runs
    // from 44 to 273 for shields 0 up to the energy of 500.
    Click(kPanelPhasers, 43, 60);
    EXPECT_EQ(0, m_left.GetPhaserPower());
    Click(kPanelPhasers, 274, 60);
    EXPECT_EQ(300, m_left.GetPhaserPower());
    Click(kPanelPhasers, 158, 60); // halfway: trunc(115 / 231 x 300)
    EXPECT_EQ(149, m_left.GetPhaserPower());
    Click(kPanelShields, 44, 60);
    EXPECT_EQ(0, m_ship.shields);
    Click(kPanelShields, 273, 60);
    EXPECT_EQ(500, m_ship.shields);
    // Power above what the shields now leave is taken back by the next click.
    Click(kPanelPhasers, 5, 5);
    // Energy 500 less shields 500 leaves nothing, so power 300 falls to 0.
    EXPECT_EQ(0, m_left.GetPhaserPower());
    // Bar clicks make no sound.
    EXPECT_TRUE(Sounds().empty());
}

TEST_F(PanelControls, TorpedoPanelClicksElsewhereOnlySound)
{
    m_ship.torpedoes = 5;
    Click(kPanelTorpedoes, 310, 10);
    Click(kPanelTorpedoes, 163, 112); // one pixel left of the fire button
    EXPECT_EQ((tNames{"click Play", "click Play"}), Sounds());
    EXPECT_TRUE(m_launcher.m_headings.empty());
    EXPECT_EQ(5, m_ship.torpedoes);
}

TEST_F(PanelControls, PlottingACourseTellsWhenThePathIsBlocked)
{
    const int* plot = m_right.GetControl(cControlPanel::kPlotCourse);
    PlaceShip(8 * 2 + 1, 8 * 3 + 4); // sector (1, 4) of quadrant (2, 3)
    m_ship.heading = 1.0f;
    m_ship.warp = 7;
    // No target has been chosen, so plotting refuses with this message and leaves heading and warp
    // as they were.
    Click(kPanelComputer, plot[0], plot[1]);
    EXPECT_EQ("Cannot plot solution, path blocked", m_ship.GetLog().front());
    EXPECT_EQ(1.0f, m_ship.heading);
    EXPECT_EQ(7, m_ship.warp);

    // The target (5, 4) lies straight right of the ship's sector (1, 4): heading a quarter turn
    // and warp 4, the four sectors between.
    m_game.selectedX = 5;
    m_game.selectedY = 4;
    Click(kPanelComputer, plot[2], plot[3]);
    EXPECT_EQ(1u, m_ship.GetLog().size());
    EXPECT_NEAR(1.5707964f, m_ship.heading, 1e-5);
    EXPECT_EQ(4, m_ship.warp);

    // A star at (3, 4) now lies on that path, so the plot adds a second refusal to the log.
    Put(2, 3, 3, 4, Star);
    Click(kPanelComputer, plot[0], plot[3]);
    EXPECT_EQ(2u, m_ship.GetLog().size());
    EXPECT_EQ((tNames{"click Play", "click Play", "click Play"}), Sounds());
    ClearRecords();
    // One pixel past the button's right edge is outside it, and the Computer panel stays silent
    // there.
    Click(kPanelComputer, plot[2] + 1, plot[3]);
    EXPECT_TRUE(Sounds().empty());
}

TEST_F(PanelControls, StatusMapAndMessagesAreSilent)
{
    // Clicks anywhere on these three panels must neither sound nor log a message.
    for (int kind : {kPanelStatus, kPanelMap, kPanelMessages}) {
        for (const auto& point : Probes(m_right))
            Click(kind, point.first, point.second);
    }
    EXPECT_TRUE(Sounds().empty());
    EXPECT_TRUE(m_ship.GetLog().empty());
}

} // namespace
