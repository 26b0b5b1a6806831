#pragma once
// The bridge's test bed: a game with the rules in play over fake screens and
// sounds, a fake factory whose surfaces load the cockpit's images at their
// sizes (and whose streams are the game's files in memory), a window that
// also records lines and hands out a recording rasterizer, and a fake
// in-game menu.
#include <string>
#include <vector>

#include "game/bridge/InGameMenu.h"
#include "tests/game/support/RulesFixture.h"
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

// The in-game menu: what it saw and the answer it gives. A menu that loads
// or starts a game leaves it running, as the real one does.
class cFakeInGameMenu : public cIInGameMenu
{
public:
    int Run(cQVCommandInterpreter* parent) override;

    int m_runs = 0;
    int m_result = 6;
    bool m_loads = false;
    int m_gameStateInMenu = -1;
    cQVCommandInterpreter* m_parent = nullptr;
};

// Surfaces as the fake factory makes them, data streams over the game's
// files in memory.
class cBridgeFactory : public cFakeFactory
{
public:
    cBridgeFactory(tCallLog& log, cMemoryFactory& files) : cFakeFactory(log), m_files(files) {}
    cIQVDataStream* CreateDataStream() override { return m_files.CreateDataStream(); }
    void DestroyDataStream(cIQVDataStream* stream) override { m_files.DestroyDataStream(stream); }

private:
    cMemoryFactory& m_files;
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

class cBridgeFixture : public cRulesFixture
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
    cBridgeFactory m_surfaces;
    cBridgeWindow m_window;
    cFakeInGameMenu m_menu;
    cFakeLauncher m_launcher;
    cFakeApplication m_application;
};

// Sizes of the cockpit's images, as the data tool makes them.
extern const tFakeImages kCockpitImages;
