#pragma once
// A game with the rules in play: fake screens and sounds installed, the
// ship's torpedo orders going to the rules, and a clock driven by hand.
// Between ticks the fixture does what a frame does for the rules: the view
// follows the ship into its quadrant, and the beam-drawn flag tells whether
// a beam is still firing.
#include "game/model/GameSounds.h"
#include "tests/game/support/FakeGameScene.h"
#include "tests/game/support/FakeGameScreens.h"
#include "tests/game/support/FakeSound.h"
#include "tests/game/support/GameFixture.h"

class cRulesFixture : public cGameFixture
{
protected:
    cRulesFixture();
    ~cRulesFixture() override;

    // Shows a quadrant as the view does: its instances, lists and flags.
    void Show(int qx, int qy) { m_scene.BuildQuadrantScene(qx, qy); }
    // Shows the ship's quadrant after placing the ship on galaxy sector (gx, gy).
    void ShowShipAt(int gx, int gy);
    // One clock tick, then a frame's part.
    void Tick();
    void Ticks(int count);
    void Frame();
    // Ticks until nothing is in flight, at most the given number.
    void TickUntilQuiet(int limit = 200);

    const std::string& LastMessage() const { return m_ship.GetLog().front(); }
    // The calls made on one sound.
    const std::vector<std::string>& Sound(eGameSound sound) const { return m_sounds[sound].m_calls; }

    cFakeGameScene m_scene;
    cFakeGameInspector m_inspector;
    cFakeGameDialogs m_dialogs;
    cFakeSound m_sounds[kGameSoundCount];
};
