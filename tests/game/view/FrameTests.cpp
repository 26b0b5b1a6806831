// The tactical frame's steps: sensors, quadrant change, ship and torpedo
// placement, the nebula band, the camera hand-over, the phaser beams and
// their sparks, and whole frames with and without a scene.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/app/QVDisplayMirror.h"
#include "framework/app/QVRandom.h"
#include "game/model/GameSounds.h"
#include "game/view/PhaserEffects.h"
#include "game/view/TacticalFrame.h"
#include "tests/framework/3d/AllocationCounter.h"
#include "tests/game/support/FakeSound.h"
#include "tests/game/support/ScriptedRandom.h"
#include "tests/game/view/BusyQuadrant.h"
#include "tests/game/view/StandInBridge.h"
#include "tests/game/view/ViewFixture.h"
#include "tests/support/CountingRasterizer.h"
#include "tests/support/FakePlatform.h"

namespace {

// Hands the test's rasterizer to the frame and logs Blackout into the same call log as the base
// fake window, so the order of all window calls can be checked.
class cRasterWindow : public cFakeWindow
{
public:
    cRasterWindow(tCallLog& log, cIQVRasterizer& rasterizer) : cFakeWindow(log), m_log(log), m_rasterizer(rasterizer) {}
    cIQVRasterizer* GetRasterizer() override { return &m_rasterizer; }
    void Blackout() override { m_log.push_back("window.Blackout"); }

private:
    tCallLog& m_log;
    cIQVRasterizer& m_rasterizer;
};

// The stand-in bridge of the picture program, with an inspector.
class cFakeBridge : public cStandInBridge, public cIGameInspector
{
public:
    // -2 is neither a cell nor the -1 of no pick, so a test can see whether the camera step wrote
    // the column and row.
    cFakeBridge()
    {
        m_column = -2;
        m_row = -2;
    }
    // Counts the calls and keeps the last object, so a test can check both that the inspector was
    // cleared and how often.
    void InspectObject(sSectorObject* object) override
    {
        ++m_inspections;
        m_inspected = object;
    }
    sSectorObject* GetInspectedObject() const override { return m_inspected; }

    int m_inspections = 0;
    sSectorObject* m_inspected = nullptr;
};

class TacticalFrame : public cViewFixture
{
protected:
    // The phaser slot of the global sound table points at a fake member, and the destructor clears
    // it again before that member is destroyed.
    TacticalFrame()
    {
        SeedRandom(9);
        LoadResources();
        m_game.screenInspector = &m_bridge;
        gGameSounds[kSoundPhaser] = &m_phaser;
        m_ship.RepairAll();
        m_ship.sensors = 100;
    }
    ~TacticalFrame() override { gGameSounds[kSoundPhaser] = nullptr; }

    // Uses only the upper-left 3x3 of the column-major matrix, so it turns a direction without
    // moving it.
    cQVVertex Turned(const cQVSceneObject& object, float x, float y, float z)
    {
        float m[16];
        object.GetTransform().CopyMatrix(m);
        return cQVVertex(m[0] * x + m[4] * y + m[8] * z, m[1] * x + m[5] * y + m[9] * z,
                         m[2] * x + m[6] * y + m[10] * z, 1, 0, 0);
    }

    // Both world ends lie on sector centres: (-35, -35) is sector (0, 0) and (5, 15) is sector (4,
    // 5).
    sPhaserBeam& AddBeam(int countdown)
    {
        m_game.beams.emplace_back();
        sPhaserBeam& beam = m_game.beams.back();
        beam.ends[0] = cQVVertex(-35, 0, -35, 1, 0, 0);
        beam.ends[1] = cQVVertex(5, 0, 15, 1, 0, 0);
        beam.countdown = countdown;
        return beam;
    }

    cFakeBridge m_bridge;
    cFakeSound m_phaser;
};

TEST_F(TacticalFrame, NebulaStripsFollowTheYaw)
{
    const struct
    {
        int yaw, strips, firstX, firstTexture;
        float firstU;
    } cases[] = {{0, 3, 0, 0, 0}, {1, 4, -252, 5, 252}, {90, 3, -128, 4, 128}, {359, 3, -5, 0, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.yaw);
        m_game.cameraYaw = c.yaw;
        m_rasterizer.m_calls.clear();
        DrawNebulaPanorama(&m_rasterizer);
        const std::vector<sRasterizerCall> quads = m_rasterizer.CallsOf("DrawPolygon");
        const std::vector<sRasterizerCall> textures = m_rasterizer.CallsOf("SetTexture");
        ASSERT_EQ(static_cast<size_t>(c.strips), quads.size());
        EXPECT_EQ(m_game.nebulaTextures[c.firstTexture], textures[0].texture);
        // The textures wrap after six, so the strip after texture 5 uses texture 0.
        EXPECT_EQ(m_game.nebulaTextures[(c.firstTexture + 1) % 6], textures[1].texture);
        // The first strip starts at its place, cut at the window's left edge.
        EXPECT_EQ(0.0f, quads[0].vertices[0].x);
        EXPECT_EQ(c.firstU, quads[0].vertices[0].u);
        EXPECT_EQ(static_cast<float>(c.firstX + 256), quads[0].vertices[1].x);
        // The band covers window rows 188 to 479 while v runs down the texture to 256.
        EXPECT_EQ(188.0f, quads[0].vertices[0].y);
        EXPECT_EQ(479.0f, quads[0].vertices[2].y);
        EXPECT_EQ(256.0f, quads[0].vertices[2].v);
        // The last strip is cut at the right edge.
        const sRasterizerCall& last = quads.back();
        EXPECT_EQ(640.0f, last.vertices[1].x);
        EXPECT_EQ(640.0f - last.vertices[0].x, last.vertices[1].u);
        // The band is drawn with depth writes off, and the last state call turns them back on for
        // what follows.
        EXPECT_EQ((std::vector<int>{kRenderDepthWrite, 0}), m_rasterizer.CallsOf("SetRenderState")[0].args);
        EXPECT_EQ((std::vector<int>{kRenderDepthWrite, 1}), m_rasterizer.CallsOf("SetRenderState").back().args);
    }
}

TEST_F(TacticalFrame, TheShipSitsInItsSectorWithItsNoseAlongTheHeading)
{
    m_view.BuildQuadrantScene(0, 0);
    // Galaxy sector (3, 5) is scene (-5, 15): 10 * 3 - 35 and 10 * 5 - 35.
    PlaceShip(3, 5);
    m_ship.heading = 3.14159265f / 2;
    m_ship.shieldsUp = false;
    ::PlaceShip();
    // The model's nose lies along -z, so turning (0, 0, -1) gives the heading's direction.
    const cQVVertex nose = Turned(*m_game.shipInstance, 0, 0, -1);
    EXPECT_NEAR(1.0f, nose.x, 1e-5f) << "heading pi/2 points the nose to +x";
    EXPECT_NEAR(0.0f, nose.z, 1e-5f);
    const cQVVector at = m_game.shipInstance->GetTransform().GetTranslation();
    EXPECT_EQ(-5.0f, at.x);
    EXPECT_EQ(15.0f, at.z);
    EXPECT_FALSE(m_game.shieldInstance->visible);
    m_ship.shieldsUp = true;
    ::PlaceShip();
    EXPECT_TRUE(m_game.shieldInstance->visible);
    EXPECT_EQ(15.0f, m_game.shieldInstance->GetTransform().GetTranslation().z);
}

TEST_F(TacticalFrame, TorpedoesTumbleAtTheirSectorCentresUnderAFlickeringLight)
{
    m_view.BuildQuadrantScene(1, 0);
    m_game.scene.GetLights().emplace_front();
    sTorpedo torpedo;
    // x 10.7 falls in sector 2, centre -15, and y 5.2 in sector 5, centre 15; the torpedo snaps to
    // those centres.
    torpedo.x = 10.7f; // sector 2 of quadrant 1
    torpedo.y = 5.2f;
    torpedo.instance = m_game.scene.CreateObject("PHOTON TORPEDO");
    torpedo.light = m_game.scene.GetLights().begin();
    m_game.torpedoes.push_back(torpedo);
    m_game.torpedoes.emplace_back(); // already struck: no instance, untouched
    {
        // Six draws, all for the live torpedo; a draw for the struck one would run the script
        // short. The inner scope ends the script, so its leftover check runs and the random source
        // is uninstalled before the checks below.
        cScriptedRandom random({0, 0, 0, 1, 2, 129});
        AnimateTorpedoes();
    }
    const cQVVector at = torpedo.instance->GetTransform().GetTranslation();
    EXPECT_FLOAT_EQ(-15.0f, at.x);
    EXPECT_FLOAT_EQ(0.0f, at.y);
    EXPECT_FLOAT_EQ(15.0f, at.z);
    EXPECT_EQ(-15.0f, torpedo.light->GetPosition().x);
    EXPECT_EQ(15.0f, torpedo.light->GetPosition().z);
    EXPECT_EQ(MakeColor(129, 130, 129, 255), torpedo.light->GetDiffuse());
}

TEST_F(TacticalFrame, SensorsShowTheSceneOnARollUpToTheirValue)
{
    m_view.BuildQuadrantScene(0, 0);
    m_ship.sensors = 40;
    m_game.selectedX = 2;
    m_game.selectedY = 6;
    // With sensors at 40, a roll of 40 shows the scene and 41 hides it: the scene shows when the
    // roll does not exceed the sensors.
    for (int roll : {40, 41}) {
        {
            cScriptedRandom random({roll});
            UpdateSensorFlicker(m_view);
        }
        for (cQVSceneObject* object : Instances()) {
            if (object == m_game.shipInstance) {
                // The ship and the target cursor stay shown whatever the roll.
                EXPECT_TRUE(object->visible);
            } else if (object != m_view.GetTargetCursor()) {
                EXPECT_EQ(roll == 40, object->visible);
            }
        }
        EXPECT_TRUE(m_view.GetTargetCursor()->visible);
        const cQVVector at = m_view.GetTargetCursor()->GetTransform().GetTranslation();
        // Selected sector (2, 6) puts the target cursor at (-15, 25), just above the grid plane.
        EXPECT_EQ(-15.0f, at.x);
        EXPECT_FLOAT_EQ(0.1f, at.y);
        EXPECT_EQ(25.0f, at.z);
    }
    // With no selection the cursor hides, yet one value is still drawn.
    m_game.selectedX = -1;
    cScriptedRandom random({0});
    UpdateSensorFlicker(m_view);
    EXPECT_FALSE(m_view.GetTargetCursor()->visible);
}

TEST_F(TacticalFrame, ADestroyedShipIsHiddenAndTheRestKeepsItsLastRoll)
{
    m_view.BuildQuadrantScene(0, 0);
    // Hidden beforehand, to show that the rest keep their last state rather than being reset.
    Instances()[0]->visible = false;
    for (int i = 0; i < cPlayerShip::kSystemCount; ++i)
        m_ship.System(i) = 0;
    // An empty script: with every system at 0, any roll would fail the test.
    cScriptedRandom random({});
    UpdateSensorFlicker(m_view);
    EXPECT_FALSE(m_game.shipInstance->visible);
    EXPECT_FALSE(Instances()[0]->visible);
    EXPECT_TRUE(Instances()[3]->visible);
}

TEST_F(TacticalFrame, EnteringAnotherQuadrantBuildsItFullyVisibleAndClearsTheInspector)
{
    m_view.BuildQuadrantScene(0, 0);
    // The first two arguments are the quadrant, so the planet lands on sector (4, 4) of quadrant
    // (2, 1).
    Put(2, 1, 4, 4, Planet, GasGiant);
    // Galaxy (19, 15) lies in quadrant (2, 1).
    PlaceShip(2 * 8 + 3, 1 * 8 + 7);
    CheckQuadrantChange(m_view);
    EXPECT_EQ(2, m_game.shownQuadrantX);
    EXPECT_EQ(1, m_game.shownQuadrantY);
    EXPECT_EQ(1, m_bridge.m_inspections);
    EXPECT_EQ(nullptr, m_bridge.m_inspected);
    EXPECT_EQ(7u, Instances().size());
    for (cQVSceneObject* object : Instances())
        EXPECT_TRUE(object->visible);
    // A second call in the same quadrant neither rebuilds it nor clears the inspector again.
    CheckQuadrantChange(m_view);
    EXPECT_EQ(1, m_bridge.m_inspections) << "the same quadrant is not built again";
}

// The bridge's pointer goes to the grid; the grid's pick of the frame
// before comes back; planets turn with the spin angle about their own axes.
TEST_F(TacticalFrame, TheCameraHandsThePointerOverAndSpinsThePlanets)
{
    sSectorObject& planet = Put(0, 0, 6, 1, Planet, DeadWorld);
    m_view.BuildQuadrantScene(0, 0);
    // The pointer sits on the grid near the window's middle.
    m_bridge.m_x = 330;
    m_bridge.m_y = 300;
    SetupCamera(m_view, &m_bridge);
    EXPECT_EQ(-1, m_bridge.m_column) << "nothing picked yet";
    // The grid picks during the render, and the next SetupCamera passes that pick on to the
    // bridge, one frame late.
    m_game.scene.Render(&m_game.pipeline);
    m_game.spinAngle = 90;
    SetupCamera(m_view, &m_bridge);
    EXPECT_EQ(4, m_bridge.m_column);
    EXPECT_NE(-1, m_bridge.m_row);
    const cQVVertex facing = Turned(*planet.instance, 1, 0, 0);
    EXPECT_NEAR(0.0f, facing.x, 1e-5f);
    EXPECT_NEAR(-1.0f, facing.z, 1e-5f) << "RotateY(90 degrees) turns +x to -z";
    const cQVVector at = planet.instance->GetTransform().GetTranslation();
    // Sector (6, 1) is at x 25, z -25, and the planet sits 3 units above the grid plane.
    EXPECT_EQ(25.0f, at.x);
    EXPECT_EQ(3.0f, at.y);
    EXPECT_EQ(-25.0f, at.z);
}

// The beam's window ends go to its scratch ends; a firing beam is drawn and
// its sparks come alive one in 75 per frame.
TEST_F(TacticalFrame, AFiringBeamIsDrawnAndRespawnsItsSparks)
{
    m_view.BuildQuadrantScene(0, 0);
    SetupCamera(m_view, nullptr);
    sPhaserBeam& beam = AddBeam(5);
    {
        // Eleven values for the beam and its first spark, then a 1 for each other spark, which
        // leaves those sparks dead.
        cScriptedRandom random({0, 0, 0, 0, 5, 6, 19, 0, 31, 63, 63});
        for (int i = 1; i < sPhaserBeam::kSparkCount; ++i)
            random.Add(1);
        DrawPhaserEffects(&m_rasterizer);
    }
    // The flag is set because the countdown is still running.
    EXPECT_TRUE(m_game.beamDrawn);
    EXPECT_EQ(-35.0f, beam.ends[0].x) << "the world ends stay";
    EXPECT_EQ(5.0f, beam.ends[1].x);
    const std::vector<sRasterizerCall> lines = m_rasterizer.CallsOf("DrawLine");
    ASSERT_EQ(2u, lines.size()) << "the beam and one spark";
    // The drawn line reads the scratch ends 2 and 3, not the world ends.
    EXPECT_EQ(beam.ends[2].x, lines[0].vertices[0].x);
    EXPECT_EQ(beam.ends[3].y, lines[0].vertices[1].y);
    EXPECT_EQ(MakeColor(128, 128, 128, 255), lines[0].vertices[0].colour);

    const sPhaserSpark& spark = beam.sparks[0];
    EXPECT_EQ(1.0f, spark.alive);
    EXPECT_EQ(-2.0f, spark.xOffset);
    EXPECT_EQ(0.0f, spark.yOffset);
    EXPECT_EQ(34.0f, spark.life);
    EXPECT_EQ(1.0f, spark.xVelocity);
    EXPECT_FLOAT_EQ(0.484375f, spark.yVelocity);
    // Drawn faded already: (255, 95, 0, 255) times 0.8.
    EXPECT_EQ(MakeColor(204, 76, 0, 204), spark.colour);
    // The spark is drawn as a one-pixel dash from the target's window end moved by its x offset,
    // -2 here.
    EXPECT_EQ(lines[1].vertices[0].x + 1.0f, lines[1].vertices[1].x);
    EXPECT_FLOAT_EQ(beam.ends[3].x - 2.0f, lines[1].vertices[0].x);
    EXPECT_EQ(beam.ends[2].w, lines[1].vertices[0].w);
    // A beam that is still drawn makes no phaser call.
    EXPECT_TRUE(m_phaser.m_calls.empty());
}

// Once the beam stops firing its sparks fall, fade and die without new
// ones; the phaser sound stops in the first frame without a drawn beam.
TEST_F(TacticalFrame, ABeamThatStoppedLetsItsSparksDieAndStopsThePhaser)
{
    m_view.BuildQuadrantScene(0, 0);
    SetupCamera(m_view, nullptr);
    // Countdown 0: the beam no longer fires, but its sparks still move.
    sPhaserBeam& beam = AddBeam(0);
    sPhaserSpark& spark = beam.sparks[0];
    spark.alive = 1.0f;
    spark.life = 1.0f;
    spark.yVelocity = 0.5f;
    spark.colour = MakeColor(200, 100, 0, 255);
    {
        // Every value must be drawn even though no spark is reborn, so the number of draws per
        // frame does not depend on whether the beam fires.
        cScriptedRandom random({1, 1, 1});
        for (int i = 1; i < sPhaserBeam::kSparkCount; ++i)
            random.Add(0); // a dead spark of a silent beam stays dead even on 0
        DrawPhaserEffects(&m_rasterizer);
    }
    EXPECT_FALSE(m_game.beamDrawn);
    EXPECT_EQ(1.0f, spark.alive);
    // After one frame the offset has grown by the old velocity, 0.5, and the velocity by 0.1; the
    // colour fades by 0.8, so 200 becomes 160, 100 becomes 80 and alpha 255 becomes 204.
    EXPECT_EQ(0.5f, spark.yOffset);
    EXPECT_FLOAT_EQ(0.6f, spark.yVelocity);
    EXPECT_EQ(MakeColor(160, 80, 0, 204), spark.colour);
    // Stop comes in the first frame without a drawn beam.
    EXPECT_EQ(std::vector<std::string>{"Stop"}, m_phaser.m_calls);
    {
        cScriptedRandom random({1, 1, 1});
        for (int i = 1; i < sPhaserBeam::kSparkCount; ++i)
            random.Add(0);
        DrawPhaserEffects(&m_rasterizer);
    }
    // A life of 1.0 runs out in the second frame.
    EXPECT_EQ(0.0f, spark.alive) << "its life ran out";
    for (const sPhaserSpark& other : beam.sparks)
        EXPECT_EQ(0.0f, other.alive);
}

TEST_F(TacticalFrame, AFrameDrawsInTheStepsOrder)
{
    tCallLog log;
    cRasterWindow window(log, m_rasterizer);
    PlaceShip(3, 3);
    m_view.BuildQuadrantScene(0, 0);
    m_rasterizer.m_calls.clear();
    DrawTacticalFrame(m_view, window, &m_bridge);
    // The window is blacked out, the interpreter is drawn and the window is refreshed, in that
    // order.
    EXPECT_EQ((tCallLog{"window.Blackout", "window.DrawCommandInterpreter", "window.Refresh"}), log);
    const std::vector<std::string> names = m_rasterizer.Names();
    // The nebula first, then the depth states for the scene, the grid's lines.
    EXPECT_EQ("SetRenderState", names[0]);
    // More than the grid's 18 lines and the nebula's 3 strips at yaw 0, so the scene itself was
    // drawn too.
    EXPECT_GT(m_rasterizer.CallsOf("DrawLine").size(), 18u);
    EXPECT_GT(m_rasterizer.CallsOf("DrawPolygon").size(), 3u);
    log.clear();
    // A blank frame makes the same window calls.
    DrawBlankFrame(window);
    EXPECT_EQ((tCallLog{"window.Blackout", "window.DrawCommandInterpreter", "window.Refresh"}), log);
}

// A frame before the first scene, or after a clear without a rebuild (a
// failed load), draws the backdrop and the interpreter only.
TEST_F(TacticalFrame, AFrameWithoutASceneDrawsTheBackdropOnly)
{
    tCallLog log;
    cRasterWindow window(log, m_rasterizer);
    // A frame before any scene is built must get through without a scene.
    DrawTacticalFrame(m_view, window, &m_bridge);
    m_view.BuildQuadrantScene(0, 0);
    m_game.selectedX = m_game.selectedY = 3;
    AddBeam(3);
    // The clear leaves a selection and a firing beam behind, and the frame must draw neither.
    m_view.ClearScene();
    m_rasterizer.m_calls.clear();
    DrawTacticalFrame(m_view, window, &m_bridge);
    // Three polygons are the nebula strips at yaw 0; with no lines there is no grid, beam or
    // cursor.
    EXPECT_EQ(3u, m_rasterizer.CallsOf("DrawPolygon").size());
    EXPECT_TRUE(m_rasterizer.CallsOf("DrawLine").empty());
    // The inspector is never touched without a scene.
    EXPECT_EQ(0, m_bridge.m_inspections);
}

// After the first frame, a busy frame allocates nothing.
TEST_F(TacticalFrame, FramesAllocateNothingOnceRunning)
{
    MakeBusyQuadrant(m_view);
    cCountingRasterizer counting;
    m_game.scene.SetRasterizer(&counting);
    // The first frame may allocate while its buffers grow, so only the five frames after it are
    // counted.
    DrawTacticalSteps(m_view, &counting, &m_bridge);
    StartCountingAllocations();
    for (int i = 0; i < 5; ++i)
        DrawTacticalSteps(m_view, &counting, &m_bridge);
    EXPECT_EQ(0, StopCountingAllocations());
    // Over a hundred polygons shows that the busy scene was actually drawn.
    EXPECT_GT(counting.m_polygons, 100);
}

} // namespace
