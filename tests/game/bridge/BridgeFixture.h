#pragma once
// The bridge's test bed: a game state, a fake factory whose surfaces load
// the cockpit's images at their sizes, a window that also records lines and
// hands out a recording rasterizer, fake sounds, and fake orders and menu.
#include <string>
#include <vector>

#include "game/bridge/BridgeOrders.h"
#include "tests/game/support/FakeSound.h"
#include "tests/game/support/GameFixture.h"
#include "tests/support/FakeApplication.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/RecordingRasterizer.h"

class cBridgeWindow : public cFakeWindow
{
public:
    explicit cBridgeWindow(tCallLog& log) : cFakeWindow(log) {}
    // A line: what "DrawLine", rect its two ends, and its colour.
    void DrawLine(int x1, int y1, int x2, int y2, const u32* colour, bool toBack) override;
    cIQVRasterizer* GetRasterizer() override { return &m_rasterizer; }

    cRecordingRasterizer m_rasterizer;
};

// Every order and the menu's answers, recorded in the order given.
class cFakeOrders : public cIBridgeOrders
{
public:
    void FirePhasers(int mode, int power) override;
    void Dock() override { m_calls.push_back("Dock"); }
    void Land() override { m_calls.push_back("Land"); }
    void StartNewGame() override;
    int RunEscMenu(cQVCommandInterpreter* parent) override;

    std::vector<std::string> m_calls;
    int m_menuResult = 6;
    // Whether the menu loads a game, which then runs.
    bool m_loads = false;
    // What the menu saw of the game while it ran.
    int m_gameStateInMenu = -1;
    cQVCommandInterpreter* m_menuParent = nullptr;
};

// Where the ship's torpedoes go: the headings they were fired along.
class cFakeLauncher : public cITorpedoLauncher
{
public:
    bool LaunchTorpedo(float, float, float heading) override
    {
        m_headings.push_back(heading);
        return true;
    }
    std::vector<float> m_headings;
};

// A digit cell drawn at a place of the screen.
struct sDrawnDigit
{
    int x, y, digit;
    bool operator==(const sDrawnDigit& o) const { return x == o.x && y == o.y && digit == o.digit; }
};

class cBridgeFixture : public cGameFixture
{
protected:
    cBridgeFixture();
    ~cBridgeFixture() override;

    // Click and panel sounds played so far, in order ("click", "panel").
    std::vector<std::string> Sounds() const;
    // The digit cells drawn, in drawing order.
    std::vector<sDrawnDigit> Digits() const;
    // The draw calls of one kind.
    std::vector<sDrawCall> Draws(const std::string& what) const;
    cIQVGraphicSurface* ImageNamed(const char* file) const;
    void ClearRecords();

    tCallLog m_log;
    cFakeFactory m_surfaces;
    cBridgeWindow m_window;
    cFakeSound m_click;
    cFakeSound m_panel;
    cFakeOrders m_orders;
    cFakeLauncher m_launcher;
    cFakeApplication m_application;
};

// Sizes of the cockpit's images, as the data tool makes them.
extern const tFakeImages kCockpitImages;
