// The rules in play over the real tactical scene: what they change through
// the scene interface leaves the scene's lights, spinning list and effects
// consistent, and frames keep drawing through it.
#include <gtest/gtest.h>

#include "framework/app/QVDisplayMirror.h"
#include "framework/app/QVRandom.h"
#include "game/view/TacticalFrame.h"
#include "tests/game/support/FakeGameScreens.h"
#include "tests/game/view/ViewFixture.h"

namespace {

class RulesOverView : public cViewFixture
{
protected:
    RulesOverView()
    {
        SeedRandom(21);
        LoadResources();
        m_game.screenScene = &m_view;
        m_game.screenInspector = &m_inspector;
        m_game.screenDialogs = &m_dialogs;
    }

    cFakeGameInspector m_inspector;
    cFakeGameDialogs m_dialogs;
};

TEST_F(RulesOverView, AStarTurnedByTheRulesKeepsOneLightOfItsKind)
{
    sSectorObject& star = Put(1, 1, 4, 4, Star, YellowSun);
    m_view.BuildQuadrantScene(1, 1);
    m_game.ChangeSectorObject(star, Star, RedGiant, 0);
    ASSERT_EQ(1u, m_game.scene.GetLights().size());
    EXPECT_EQ(MakeColor(255, 0, 0, 255), m_game.scene.GetLights().front().GetDiffuse());
    m_game.ChangeSectorObject(star, Star, BlackHole, 0);
    EXPECT_TRUE(m_game.scene.GetLights().empty());
    SetupCamera(m_view, nullptr);
    m_game.scene.Render(&m_game.pipeline);
}

TEST_F(RulesOverView, APlanetTurnedByTheRulesSpinsAsItsNewKindOnly)
{
    sSectorObject& planet = Put(1, 1, 2, 2, Planet, GasGiant, 2);
    m_view.BuildQuadrantScene(1, 1);
    m_game.ChangeSectorObject(planet, Star, YellowSun, 0);
    EXPECT_TRUE(m_game.spinning.empty());
    EXPECT_EQ(1u, m_game.scene.GetLights().size());
    m_game.spinAngle = 30;
    SetupCamera(m_view, nullptr);
}

// Effects spawned here run their course on the rules' clock and leave
// nothing behind, while frames go on drawing.
TEST_F(RulesOverView, EffectsLiveOutTheirTicksAndLeaveTheSceneAsBefore)
{
    m_view.BuildQuadrantScene(3, 3);
    const size_t instances = m_game.scene.GetObjects().size();
    m_view.SpawnExplosion(5, 5);
    m_view.SpawnSupernova(-15, 25);
    for (int tick = 0; tick < 12; ++tick) {
        m_game.UpdateEffects();
        DrawTacticalSteps(m_view, &m_rasterizer, nullptr);
    }
    EXPECT_TRUE(m_game.effects.empty());
    EXPECT_EQ(instances, m_game.scene.GetObjects().size());
    EXPECT_TRUE(m_game.scene.GetLights().empty());
}

} // namespace
