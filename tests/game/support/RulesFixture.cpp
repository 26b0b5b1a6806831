/*
 * Wires the fixture's fake screens, inspector, dialogs and sounds into the game and the global
 * sound table, and clears the sound slots again on teardown. Each tick advances the game clock and
 * then follows the ship as a frame would, so a test sees the state a frame would leave.
 */
#include "tests/game/support/RulesFixture.h"

#include "game/rules/RuleSupport.h"
#include "tests/game/support/GameDriver.h"

cRulesFixture::cRulesFixture() : m_scene(m_game)
{
    m_game.screenScene = &m_scene;
    m_game.screenInspector = &m_inspector;
    m_game.screenDialogs = &m_dialogs;
    m_game.torpedoLauncher = &GameTorpedoLauncher();
    for (int i = 0; i < kGameSoundCount; ++i)
        gGameSounds[i] = &m_sounds[i];
}

// The global sound slots point into this fixture's members, so they are cleared here before those
// members are destroyed.
cRulesFixture::~cRulesFixture()
{
    for (cIQVDigitalSound*& sound : gGameSounds)
        sound = nullptr;
}

void cRulesFixture::ShowShipAt(int gx, int gy)
{
    PlaceShip(gx, gy);
    // A galaxy sector divides by 8 into its quadrant: galaxy sector (19, 27) is shown as quadrant
    // (2, 3).
    Show(gx / 8, gy / 8);
}

void cRulesFixture::Frame()
{
    FollowShipAsAFrameDoes(m_game);
}

void cRulesFixture::Tick()
{
    m_game.GameTick();
    Frame();
}

void cRulesFixture::Ticks(int count)
{
    for (int i = 0; i < count; ++i)
        Tick();
}

void cRulesFixture::TickUntilQuiet(int limit)
{
    for (int i = 0; i < limit; ++i) {
        // Checked before each tick, so a game that is already quiet takes no tick at all; reaching
        // the limit fails the test, but the test keeps running.
        if (m_game.torpedoes.empty() && m_game.beams.empty() && m_game.effects.empty())
            return;
        Tick();
    }
    ADD_FAILURE() << "still something in flight after " << limit << " ticks";
}
