// The quadrant scene: its instances and lights, the scanned quadrants, the
// effects, and single objects leaving the scene with what they brought.
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/app/QVDisplayMirror.h"
#include "framework/app/QVRandom.h"
#include "game/model/GameSounds.h"
#include "game/view/TacticalFrame.h"
#include "tests/game/support/FakeSound.h"
#include "tests/game/support/ScriptedRandom.h"
#include "tests/game/view/ViewFixture.h"

namespace {

// Seeds the random source, loads the scene resources and puts a fake explosion sound into the
// global sound table, so spawns can be checked for playing it.
class TacticalScene : public cViewFixture
{
protected:
    TacticalScene()
    {
        SeedRandom(7);
        LoadResources();
        gGameSounds[kSoundExplode] = &m_explode;
    }
    // Takes the fake out of the global table, so nothing later reaches it after the fixture is
    // destroyed.
    ~TacticalScene() override { gGameSounds[kSoundExplode] = nullptr; }

    cFakeSound m_explode;
};

// Reads an instance's x position. const_cast lets it take a const pointer.
float X(const cQVSceneObject* object)
{
    return const_cast<cQVSceneObject*>(object)->GetTransform().GetTranslation().x;
}

TEST_F(TacticalScene, AnEmptyQuadrantHasItsFurnitureAndNoLight)
{
    m_view.BuildQuadrantScene(2, 5);
    // The grid comes first, then the ship, its shield, the starfield, the hover cursor and the
    // target cursor.
    EXPECT_EQ((std::vector<std::string>{"GRID", "SHIP", "SHIP SHIELD", "STARFIELD", "CURSOR", "CURSOR"}),
              InstanceKeys());
    EXPECT_TRUE(m_game.scene.GetLights().empty());
    const std::vector<cQVSceneObject*> instances = Instances();
    EXPECT_EQ(instances[1], m_game.shipInstance);
    EXPECT_EQ(instances[2], m_game.shieldInstance);
    EXPECT_EQ(instances[4], m_view.GetHoverCursor());
    // The cursors are told apart by user value: 1 for hover, 0 for target.
    EXPECT_EQ(1, instances[4]->GetUserValue());
    EXPECT_EQ(instances[5], m_view.GetTargetCursor());
    EXPECT_EQ(0, instances[5]->GetUserValue());
    // The build records which quadrant it shows.
    EXPECT_EQ(2, m_game.shownQuadrantX);
    EXPECT_EQ(5, m_game.shownQuadrantY);
}

TEST_F(TacticalScene, EveryKindOfObjectGetsItsModelPlaceAndExtras)
{
    // Arguments 3 and 4 are column and row; positions follow x = 10·column − 35 and z = 10·row −
    // 35.
    sSectorObject& cube = Put(3, 3, 0, 0, Cube, 0, 300);
    Put(3, 3, 1, 0, Planet, Inhabited, Friendly);
    Put(3, 3, 2, 0, Planet, DeadWorld);
    Put(3, 3, 3, 0, Planet, GasGiant);
    Put(3, 3, 4, 0, Planet, Cyberworld);
    // A planet of subtype 9 still gets an instance, the DEAD WORLD model, as the key list below
    // shows.
    Put(3, 3, 5, 0, Planet, 9);
    Put(3, 3, 6, 0, Star, YellowSun);
    Put(3, 3, 7, 0, Star, RedGiant);
    Put(3, 3, 0, 7, Star, WhiteDwarf);
    sSectorObject& hole = Put(3, 3, 1, 7, Star, BlackHole);
    // A star of subtype 7 gets no instance at all.
    sSectorObject& odd = Put(3, 3, 2, 7, Star, 7);
    sSectorObject& base = Put(3, 3, 7, 7, Station, 0, 1);
    m_view.BuildQuadrantScene(3, 3);

    EXPECT_EQ((std::vector<std::string>{"GRID", "BERG CUBE", "TYPE 1 PLANET", "DEAD WORLD", "GAS GIANT",
                                        "BERG WORLD", "DEAD WORLD", "TYPE 1 STAR", "RED GIANT", "WHITE DWARF",
                                        "BLACK HOLE", "BASE", "SHIP", "SHIP SHIELD", "STARFIELD", "CURSOR",
                                        "CURSOR"}),
              InstanceKeys());
    EXPECT_EQ(nullptr, odd.instance) << "a star of no known kind has no instance";
    ASSERT_TRUE(hole.instance && cube.instance && base.instance);
    const cQVVector holeAt = hole.instance->GetTransform().GetTranslation();
    // Column 1 gives 10 − 35 = −25 and row 7 gives 70 − 35 = 35.
    EXPECT_EQ(-25.0f, holeAt.x);
    // Star instances sit at height 3, while their lights sit at height 0.
    EXPECT_EQ(3.0f, holeAt.y);
    EXPECT_EQ(35.0f, holeAt.z);
    EXPECT_EQ(0.0f, cube.instance->GetTransform().GetTranslation().y);
    EXPECT_EQ(35.0f, X(base.instance));

    // All five planets, including subtype 9, and the station spin. Stars and the cube do not.
    EXPECT_EQ(6u, m_game.spinning.size()) << "five planets and the station";
    EXPECT_EQ(base.instance, m_game.spinning.back());
    ASSERT_EQ(1u, m_game.enemyCubes.size());
    EXPECT_EQ(&cube, m_game.enemyCubes.front().cube);
    // The enemy cube enters the list with an empty path.
    EXPECT_TRUE(m_game.enemyCubes.front().path.empty());

    // A light for each star but the black hole, at height 0, in list order.
    ASSERT_EQ(3u, m_game.scene.GetLights().size());
    const u32 colours[3] = {MakeColor(255, 255, 0, 255), MakeColor(255, 0, 0, 255), MakeColor(255, 255, 255, 255)};
    // Cells (6, 0), (7, 0) and (0, 7) give (25, −35), (35, −35) and (−35, 35).
    const float xs[3] = {25, 35, -35}, zs[3] = {-35, -35, 35};
    int i = 0;
    for (const cQVLight& light : m_game.scene.GetLights()) {
        EXPECT_FALSE(light.IsDirectional());
        EXPECT_EQ(colours[i], light.GetDiffuse());
        EXPECT_EQ(colours[i], light.GetSpecular());
        EXPECT_EQ(xs[i], light.GetPosition().x);
        EXPECT_EQ(0.0f, light.GetPosition().y);
        EXPECT_EQ(zs[i], light.GetPosition().z);
        // Attenuation is 1 / (0.00125·d² + 1). At d = 28 that is 1 / (0.98 + 1) ≈ 0.505.
        EXPECT_FLOAT_EQ(1.0f / (0.00125f * 28 * 28 + 1), light.Attenuation(28));
        ++i;
    }
}

TEST_F(TacticalScene, ScannedQuadrantsWrapAtTheGalaxysEdges)
{
    const struct
    {
        int q, low, high;
    } cases[] = {{0, 7, 1}, {7, 6, 0}};
    for (const auto& c : cases) {
        // A fresh galaxy with every visited flag cleared, so only the build's scan can set them.
        m_game.galaxy.Generate();
        for (cQuadrant& quadrant : m_game.galaxy.quadrants)
            quadrant.visited = false;
        m_view.BuildQuadrantScene(c.q, c.q);
        int visited = 0;
        for (int qx = 0; qx < 8; ++qx)
            for (int qy = 0; qy < 8; ++qy) {
                // Near means both coordinates fall in the wrapped set of three, giving a 3 × 3
                // block of 9 quadrants.
                const bool near = (qx == c.low || qx == c.q || qx == c.high) && (qy == c.low || qy == c.q || qy == c.high);
                EXPECT_EQ(near, m_game.galaxy.Quadrant(qx, qy).visited) << qx << ", " << qy;
                visited += m_game.galaxy.Quadrant(qx, qy).visited;
            }
        EXPECT_EQ(9, visited);
    }
}

TEST_F(TacticalScene, EachBuildScattersTheStarsAfresh)
{
    {
        cScriptedRandom random({});
        // Draws 0 to 1199 in order, three per star.
        for (int i = 0; i < 1200; ++i)
            random.Add(i);
        m_view.BuildQuadrantScene(1, 1);
    }
    // Index 3 is the starfield, by the instance order shown in the empty-quadrant test.
    const cQVObject3d& stars = *Instances()[3]->GetMesh();
    ASSERT_EQ(400u, stars.GetVertices().size());
    EXPECT_EQ(0 - 120.0f, stars.GetVertices()[0].x);
    EXPECT_EQ(1 - 30.0f, stars.GetVertices()[0].y);
    EXPECT_EQ(2 - 120.0f, stars.GetVertices()[0].z);
    // Star 399's x draw is 1197, and 1197 mod 240 = 237, so x is 117.
    EXPECT_EQ(1197 % 240 - 120.0f, stars.GetVertices()[399].x);
}

// n = 10 + r mod 15 pieces, of which the last k + 1 (k = 4 + r mod 3) are models.
TEST_F(TacticalScene, ExplosionsShareOneFanAndBringTheirOwnFlashAndDebris)
{
    m_view.BuildQuadrantScene(0, 0);
    {
        // Draws 0 and 0 give n = 10 pieces and k = 4, so the last 5 pieces are models. Pieces are
        // queued from j = 9 down to 0.
        cScriptedRandom random({0, 0}); // 10 pieces, the last 5 models
        for (int j = 9; j >= 0; --j)
            random.Add({j > 4 ? j % 4 : j % 2, 8, 4, 0, 0, 50, 99});
        m_view.SpawnExplosion(5, -15);
    }

    ASSERT_EQ(1u, m_game.effects.size());
    const sSceneEffect& effect = m_game.effects.front();
    ASSERT_TRUE(effect.instance);
    EXPECT_EQ(0, effect.instance->GetUserValue());
    EXPECT_EQ(1.0f, effect.scale);
    EXPECT_EQ(5.0f, effect.x);
    EXPECT_EQ(-15.0f, effect.z);
    EXPECT_EQ(1, effect.active);
    // The flash light is inserted at the front of the scene's light list.
    EXPECT_EQ(m_game.scene.GetLights().begin(), effect.light) << "the flash goes to the front";
    EXPECT_EQ(MakeColor(255, 255, 255, 255), effect.light->GetDiffuse());
    EXPECT_EQ(1.0f, effect.light->Attenuation(100)) << "no fall-off";
    EXPECT_EQ(1.0f, effect.light->GetPosition().y);
    ASSERT_EQ(10u, effect.debris.size());
    const sDebrisPiece& first = effect.debris.front();
    EXPECT_EQ(-4.0f, first.velocity[0]);
    EXPECT_EQ(0.0f, first.velocity[1]);
    EXPECT_EQ(4.0f, first.velocity[2]);
    EXPECT_FLOAT_EQ(0.35f, first.spin[0]);
    EXPECT_FLOAT_EQ(0.0f, first.spin[1]);
    EXPECT_FLOAT_EQ((0.5f - 0.99f) * 0.7f, first.spin[2]);
    EXPECT_EQ(5.0f, first.position[0]);
    EXPECT_EQ(5.0f, X(first.instance));
    const std::vector<std::string> keys = InstanceKeys();
    // The explosion fan follows the scene's first six instances, and the debris follows the fan.
    EXPECT_EQ("RADIAL EXPLOSION", keys[6]);
    EXPECT_EQ((std::vector<std::string>{"DEBRIS4", "DEBRIS3", "DEBRIS6", "DEBRIS5", "DEBRIS4", "DEBRIS1",
                                        "DEBRIS2", "DEBRIS1", "DEBRIS2", "DEBRIS1"}),
              std::vector<std::string>(keys.begin() + 7, keys.end()));
    EXPECT_EQ(std::vector<std::string>{"Play"}, m_explode.m_calls);

    // A second explosion while the first fan exists gets no fan instance, but still brings its own
    // flash light and debris.
    SeedRandom(11);
    m_view.SpawnExplosion(0, 0);
    ASSERT_EQ(2u, m_game.effects.size());
    EXPECT_EQ(nullptr, m_game.effects.back().instance) << "one explosion fan at a time";
    EXPECT_EQ(2u, m_game.scene.GetLights().size());
    EXPECT_GE(m_game.effects.back().debris.size(), 10u);
    // 10 + (0 to 14) pieces.
    EXPECT_LE(m_game.effects.back().debris.size(), 24u);
}

TEST_F(TacticalScene, OneSupernovaAtATime)
{
    m_view.BuildQuadrantScene(0, 0);
    const size_t before = m_game.scene.GetObjects().size();
    m_view.SpawnSupernova(-35, 35);
    ASSERT_EQ(1u, m_game.effects.size());
    // The supernova's user value is 1, while an explosion fan's is 0.
    EXPECT_EQ(1, m_game.effects.front().instance->GetUserValue());
    EXPECT_TRUE(m_game.effects.front().debris.empty());
    EXPECT_EQ(before + 1, m_game.scene.GetObjects().size());
    // A second supernova is refused: no effect and no light are added.
    m_view.SpawnSupernova(5, 5);
    EXPECT_EQ(1u, m_game.effects.size());
    EXPECT_EQ(1u, m_game.scene.GetLights().size());
    // A supernova plays no explosion sound.
    EXPECT_TRUE(m_explode.m_calls.empty());
    m_view.SpawnExplosion(5, 5);
    EXPECT_TRUE(m_game.effects.back().instance) << "an explosion beside a supernova brings its own fan";
}

// The rules change a star's kind by taking its instance out and making the
// new one: the old light goes with the old instance.
TEST_F(TacticalScene, AStarChangingKindKeepsOneLightOfItsColour)
{
    sSectorObject& star = Put(4, 4, 3, 3, Star, YellowSun);
    m_view.BuildQuadrantScene(4, 4);
    // Indexed by subtype − 1, so this relies on RedGiant and WhiteDwarf being 1 and 2.
    const u32 colours[] = {MakeColor(255, 0, 0, 255), MakeColor(255, 255, 255, 255)};
    for (int subtype : {RedGiant, WhiteDwarf, BlackHole}) {
        m_view.RemoveSectorObjectInstance(star);
        EXPECT_EQ(nullptr, star.instance);
        star.subtype = subtype;
        m_view.CreateSectorObjectInstance(star);
        if (subtype == BlackHole) {
            EXPECT_TRUE(m_game.scene.GetLights().empty());
        } else {
            ASSERT_EQ(1u, m_game.scene.GetLights().size()) << subtype;
            EXPECT_EQ(colours[subtype - 1], m_game.scene.GetLights().front().GetDiffuse());
            EXPECT_EQ(m_game.scene.GetLights().begin(), m_view.FindStarLight(star.instance));
        }
    }
    // The six furniture instances plus the star's single current instance; each rebuild replaced
    // it rather than adding one.
    EXPECT_EQ(7u, m_game.scene.GetObjects().size());
}

TEST_F(TacticalScene, APlanetChangingKindLeavesTheSpinningList)
{
    sSectorObject& planet = Put(4, 4, 3, 3, Planet, Inhabited, Primitive);
    Put(4, 4, 5, 5, Station, 0, 1);
    m_view.BuildQuadrantScene(4, 4);
    // Kept to show that removal drops this pointer from the spinning list.
    cQVSceneObject* old = planet.instance;
    m_view.RemoveSectorObjectInstance(planet);
    // Only the station is left spinning.
    ASSERT_EQ(1u, m_game.spinning.size());
    EXPECT_NE(old, m_game.spinning.front());
    planet.subtype = DeadWorld;
    m_view.CreateSectorObjectInstance(planet);
    ASSERT_EQ(2u, m_game.spinning.size());
    // The recreated planet is appended after the station.
    EXPECT_EQ(planet.instance, m_game.spinning.back());
    // A frame spins exactly what is left in the scene.
    SetupCamera(m_view, nullptr);
}

TEST_F(TacticalScene, ClearingNullsEveryPointerIntoTheScene)
{
    sSectorObject& planet = Put(0, 1, 3, 3, Planet, GasGiant);
    // A torpedo is added before the build and a beam after it; clearing empties both lists.
    m_game.torpedoes.emplace_back();
    m_view.BuildQuadrantScene(0, 1);
    m_game.beams.emplace_back();
    m_view.SpawnExplosion(0, 0);
    m_view.ClearScene();
    EXPECT_TRUE(m_game.scene.GetObjects().empty());
    EXPECT_TRUE(m_game.scene.GetLights().empty());
    EXPECT_TRUE(m_game.torpedoes.empty() && m_game.beams.empty() && m_game.effects.empty());
    EXPECT_TRUE(m_game.spinning.empty() && m_game.enemyCubes.empty());
    EXPECT_EQ(nullptr, planet.instance);
    EXPECT_EQ(nullptr, m_game.shipInstance);
    EXPECT_EQ(nullptr, m_game.shieldInstance);
    EXPECT_EQ(nullptr, m_view.GetHoverCursor());
    EXPECT_EQ(nullptr, m_view.GetTargetCursor());
    // The planet's instance is already null here, so this second removal must leave everything
    // unchanged.
    m_view.RemoveSectorObjectInstance(planet); // nothing left to remove
}

} // namespace
