#include "tests/game/support/RulesFixture.h"

#include "game/rules/RuleSupport.h"

cRulesFixture::cRulesFixture() : m_scene(m_game)
{
    m_game.screenScene = &m_scene;
    m_game.screenInspector = &m_inspector;
    m_game.screenDialogs = &m_dialogs;
    m_game.torpedoLauncher = &GameTorpedoLauncher();
    for (int i = 0; i < kGameSoundCount; ++i)
        gGameSounds[i] = &m_sounds[i];
}

cRulesFixture::~cRulesFixture()
{
    for (cIQVDigitalSound*& sound : gGameSounds)
        sound = nullptr;
}

void cRulesFixture::ShowShipAt(int gx, int gy)
{
    PlaceShip(gx, gy);
    Show(gx / 8, gy / 8);
}

void cRulesFixture::Frame()
{
    const int qx = m_ship.galaxyX / 8;
    const int qy = m_ship.galaxyY / 8;
    if (qx != m_game.shownQuadrantX || qy != m_game.shownQuadrantY) {
        m_scene.BuildQuadrantScene(qx, qy);
        m_inspector.InspectObject(nullptr);
    }
    m_game.beamDrawn = false;
    for (const sPhaserBeam& beam : m_game.beams)
        m_game.beamDrawn = m_game.beamDrawn || beam.countdown > 0;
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
        if (m_game.torpedoes.empty() && m_game.beams.empty() && m_game.effects.empty())
            return;
        Tick();
    }
    ADD_FAILURE() << "still something in flight after " << limit << " ticks";
}
