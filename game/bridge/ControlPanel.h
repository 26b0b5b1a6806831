#pragma once
// A cockpit panel: a 320 x 164 hot spot of the bridge screen that shows one
// of eight ship instruments, redrawn from the game state every frame, and
// turns clicks on its controls into the ship's settings and the game's
// orders. The bridge keeps two: the left one for Phasers, Torpedoes, Nav and
// Shields, the right one for Status, Map, Computer and Messages.
#include <string>
#include <vector>

#include "framework/gui/QVHotSpot.h"
#include "platform/QVTypes.h"

class cIQVGraphicSurface;

enum PanelKind
{
    kPanelNone = 0,
    kPanelPhasers = 1,
    kPanelTorpedoes = 2,
    kPanelNav = 3,
    kPanelShields = 4,
    kPanelStatus = 5,
    kPanelMap = 6,
    kPanelComputer = 7,
    kPanelMessages = 8
};

// The text the Computer panel shows for the inspected object.
typedef std::vector<std::string> tInspectorLines;

class cControlPanel : public cQVHotSpot
{
public:
    enum { kWidth = 320, kHeight = 164 };

    // The controls, relative to the panel's top-left corner, inclusive.
    enum eControl
    {
        kWarpUp,
        kWarpDown,
        kWarpEngage,
        kImpulseEngage,
        kDock,
        kLand,
        kTorpedoFire,
        kPhaserFire,
        kPhaserPowerUp,
        kPhaserPowerDown,
        kPhaserPowerBar,
        kPhaserMode0,
        kPhaserMode1,
        kPlotCourse,
        kShieldEnergyUp,
        kShieldEnergyDown,
        kShieldEnergyBar,
        kShieldsOn,
        kShieldsOff,
        kControlCount
    };

    // The first panel made loads the shared images; a missing file ends the
    // construction with the reader's exception.
    cControlPanel(int x, int y);
    // The last panel destroyed releases the shared images.
    ~cControlPanel() override;
    cControlPanel(const cControlPanel&) = delete;
    cControlPanel& operator=(const cControlPanel&) = delete;

    int OnMouseDown(int x, int y) override;
    int OnMouseUp(int, int) override { return 0; }
    bool TestPoint(int, int) override { return false; }
    // The instrument of the current kind, then the newest log line under the
    // panels.
    void Draw(cIQVPlatformWindow* window) override;

    void SetKind(int kind) { m_kind = kind; }
    int GetKind() const { return m_kind; }
    // The pointer position in screen pixels, for the hover highlights.
    void SetMousePosition(int x, int y);
    int GetPhaserPower() const { return m_phaserPower; }
    int GetPhaserMode() const { return m_phaserMode; }
    void SetInspectorLines(const tInspectorLines& lines) { m_inspectorLines = lines; }
    const tInspectorLines& GetInspectorLines() const { return m_inspectorLines; }
    const int* GetControl(int control) const { return m_controls[control]; }

    // One log message, word-wrapped, upwards from y (relative to the panel's
    // top), which is lowered by the lines drawn.
    void DrawMessageLine(cIQVPlatformWindow* window, const std::string& text, int& y);

    // Panels alive now: the last one releases the shared images.
    static int LivePanels() { return sLivePanels; }

private:
    int Left() const { return m_rect[0]; }
    int Top() const { return m_rect[1]; }
    bool MouseOn(int control) const;
    bool PointOn(int control, int mx, int my) const;
    // The first of the controls under the pointer gets its lit image.
    void DrawHover(cIQVPlatformWindow* window, const int* controls, int count);
    void DrawHeadingNeedle(cIQVPlatformWindow* window, u32 colour);
    void DrawHeadingDigits(cIQVPlatformWindow* window, const int* xs, int y);
    void DrawShadowedText(cIQVPlatformWindow* window, int x, int y, const char* text);

    void DrawPhasers(cIQVPlatformWindow* window);
    void DrawTorpedoes(cIQVPlatformWindow* window);
    void DrawNav(cIQVPlatformWindow* window);
    void DrawShields(cIQVPlatformWindow* window);
    void DrawStatus(cIQVPlatformWindow* window);
    void DrawMap(cIQVPlatformWindow* window);
    void DrawComputer(cIQVPlatformWindow* window);
    void DrawMessages(cIQVPlatformWindow* window);

    bool OnHeadingDial(int x, int y);
    void ClickNav(int mx, int my);
    void ClickTorpedoes(int mx, int my);
    void ClickPhasers(int mx, int my);
    void ClickShields(int mx, int my);
    void ClickComputer(int mx, int my);

    int m_mouseX = 0;
    int m_mouseY = 0;
    int m_kind = kPanelNone;
    int m_phaserPower = 0;
    unsigned char m_phaserMode = 0;
    tInspectorLines m_inspectorLines;
    int m_controls[kControlCount][4];

    static int sLivePanels;
};

// The drawing pieces of the panels, over the shared digit strip. Values below
// 0 show as 0 (see DigitStrip.h).
void DrawDigit(cIQVPlatformWindow* window, int x, int y, int value);
void DrawDigitPair(cIQVPlatformWindow* window, int x, int y, int first, int second);
void DrawThreeDigits(cIQVPlatformWindow* window, int x, int y, int value);
// A bar shaded from dark red at the left to a brighter red, the brighter the
// fuller; rect is left, top, right, bottom in screen pixels.
void DrawBar(cIQVPlatformWindow* window, int value, int maximum, const int rect[4]);
// Text of the same length in random printable characters, codes 32 to 127.
std::string GarbleText(const std::string& text);
