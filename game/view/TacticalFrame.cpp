/*
 * Runs the tactical view's frame. It first updates what the game state shows (the sensor flicker,
 * the quadrant, the ship and the torpedoes), then draws the backdrop, camera, scene and phaser
 * beams in that order. The backdrop is drawn with depth off so the scene covers it, and depth is
 * back on before the scene renders. SetupCamera hands the pointer to the grid before the scene is
 * rendered, and the grid picks its cell while drawing. So the cell reported to the bridge is the
 * one picked in the previous frame.
 */
#include "game/view/TacticalFrame.h"

#include <algorithm>
#include <cstring>

#include "framework/app/QVDisplayMirror.h"
#include "framework/app/QVRandom.h"
#include "game/model/GameScreens.h"
#include "game/model/GameState.h"
#include "game/model/TacticalSpace.h"
#include "game/view/FlickerColour.h"
#include "game/view/PhaserEffects.h"
#include "game/view/TacticalPointer.h"
#include "game/view/TacticalScene.h"
#include "platform/IQVPlatformWindow.h"

namespace {

void SetTranslation(cQVSceneObject& object, float x, float y, float z)
{
    float matrix[16];
    std::memcpy(matrix, object.GetTransform().GetMatrix(), sizeof matrix);
    // Only elements 12 to 14 are replaced; the other thirteen, rotation included, stay as they
    // were.
    matrix[12] = x;
    matrix[13] = y;
    matrix[14] = z;
    object.GetTransform().SetMatrix(matrix);
}

} // namespace

void DrawBlankFrame(cIQVPlatformWindow& window)
{
    window.Blackout();
    window.DrawCommandInterpreter();
    window.Refresh();
}

void DrawTacticalFrame(cTacticalScene& view, cIQVPlatformWindow& window, cITacticalPointer* bridge)
{
    window.Blackout();
    DrawTacticalSteps(view, window.GetRasterizer(), bridge);
    // The interpreter is drawn after the view, so it lies on top.
    window.DrawCommandInterpreter();
    window.Refresh();
}

void DrawTacticalSteps(cTacticalScene& view, cIQVRasterizer* rasterizer, cITacticalPointer* bridge)
{
    UpdateSensorFlicker(view);
    CheckQuadrantChange(view);
    PlaceShip();
    AnimateTorpedoes();
    DrawNebulaPanorama(rasterizer);
    SetupCamera(view, bridge);
    rasterizer->SetRenderState(kRenderDepthWrite, true);
    rasterizer->SetRenderState(kRenderDepthTest, true);
    // The scene renders through the game's pipeline, which SetupCamera set up just before.
    gGame->scene.Render(&gGame->pipeline);
    DrawPhaserEffects(rasterizer);
}

void UpdateSensorFlicker(cTacticalScene& view)
{
    cGameState& game = *gGame;
    if (game.ship.IsDestroyed()) {
        // A destroyed ship is hidden, and every other object keeps last frame's visibility.
        if (game.shipInstance)
            game.shipInstance->visible = false;
        return;
    }
    // Random() % 100 runs from 0 to 99, so sensors at 50 show the scene in 51 frames of 100, and
    // 99 or more always shows it. All objects show or hide together.
    const bool seen = Random() % 100 <= game.ship.sensors;
    for (cQVSceneObject& object : game.scene.GetObjects())
        object.visible = seen;
    // The ship itself always shows while it stands.
    if (game.shipInstance)
        game.shipInstance->visible = true;
    if (cQVSceneObject* target = view.GetTargetCursor()) {
        target->visible = game.selectedX != -1 && game.selectedY != -1;
        if (target->visible)
            SetTranslation(*target, SectorToWorld(game.selectedX), 0.1f, SectorToWorld(game.selectedY));
    }
}

void CheckQuadrantChange(cTacticalScene& view)
{
    cGameState& game = *gGame;
    // For example, galaxy x 19 is quadrant 2, and 19 % 8 = 3 is the sector that PlaceShip uses.
    const int qx = game.ship.galaxyX / 8, qy = game.ship.galaxyY / 8;
    if (qx == game.shownQuadrantX && qy == game.shownQuadrantY)
        return;
    // The scene is rebuilt only when the quadrant differs from the one shown, and the inspector is
    // then told to show nothing.
    view.BuildQuadrantScene(qx, qy);
    if (game.screenInspector)
        game.screenInspector->InspectObject(nullptr);
}

void PlaceShip()
{
    cGameState& game = *gGame;
    cQVTransform transform;
    transform.Translate(SectorToWorld(game.ship.galaxyX % 8), 0, SectorToWorld(game.ship.galaxyY % 8));
    transform.RotateY(-game.ship.heading);
    if (game.shipInstance)
        game.shipInstance->SetTransform(transform);
    if (game.shieldInstance) {
        // The shield takes the same transform as the ship, and it shows only while shields are up.
        game.shieldInstance->SetTransform(transform);
        game.shieldInstance->visible = game.ship.shieldsUp;
    }
}

void AnimateTorpedoes()
{
    for (sTorpedo& torpedo : gGame->torpedoes) {
        if (!torpedo.instance)
            continue;
        // Shown at the centre of the sector it is in, tumbling at random.
        const float x = SectorToWorld(static_cast<int>(torpedo.x) % 8);
        const float z = SectorToWorld(static_cast<int>(torpedo.y) % 8);
        float angles[3];
        for (float& angle : angles)
            angle = (Random() % 100) * 0.0628318f;
        cQVTransform& transform = torpedo.instance->GetTransform();
        // The transform is reset each frame so the random turns do not pile up.
        transform.LoadIdentity();
        transform.Translate(x, 0, z);
        transform.RotateX(angles[0]);
        transform.RotateY(angles[1]);
        transform.RotateZ(angles[2]);
        // The torpedo's light follows it and flickers with it.
        torpedo.light->SetPosition(cQVVector(x, 0, z));
        const u32 colour = FlickerColour();
        torpedo.light->SetColors(colour, colour);
    }
}

void DrawNebulaPanorama(cIQVRasterizer* rasterizer)
{
    enum { kTop = 188, kBottom = 479, kStrip = 256, kTurn = 1536, kRight = 640 };
    const u32 white = 0xFFFFFFFFu;
    rasterizer->SetRenderState(kRenderDepthWrite, false);
    rasterizer->SetRenderState(kRenderDepthTest, false);
    rasterizer->SetBlendMode(kSourceTexture, kSourceVertex, kSourceVertex, kBlendModulate);
    rasterizer->SetColor(white);

    // kTurn pixels span a full turn, made of six 256-wide strips, one per nebula texture. For
    // example, yaw 90 gives s = 384 and p = 1152. The first strip then starts at -128 with texture
    // 4, followed by 128 with 5 and 384 with 0, covering x from 0 to 640.
    const int s = gGame->cameraYaw * kTurn / 360;
    const int p = kTurn - s % kTurn;
    int left = -(p % kStrip);
    // For a negative yaw, s % kTurn is negative, so p runs from 1536 up to 3071 and the modulo
    // still picks a strip in range.
    int index = (p / kStrip) % 6;
    while (left < kRight) {
        const float l = static_cast<float>(left), r = static_cast<float>(left + kStrip);
        cQVVertex quad[4] = {cQVVertex(l, kTop, 1, 1, 0, 0, white), cQVVertex(r, kTop, 1, 1, kStrip, 0, white),
                             cQVVertex(r, kBottom, 1, 1, kStrip, kStrip, white),
                             cQVVertex(l, kBottom, 1, 1, 0, kStrip, white)};
        for (cQVVertex& v : quad) {
            // Edges beyond the window are clipped to it and their texture coordinate moved to
            // match: the strip at -128 starts at x = 0 with u = 128.
            if (v.x < 0) {
                v.u = std::min(-v.x, static_cast<float>(kStrip));
                v.x = 0;
            } else if (v.x > kRight) {
                // For example, a strip from 512 to 768 ends at 640 with u = 128.
                v.u = std::max(kStrip - (v.x - kRight), 0.0f);
                v.x = kRight;
            }
        }
        rasterizer->SetTexture(gGame->nebulaTextures[index]);
        rasterizer->BeginScene();
        rasterizer->DrawPolygon(quad, 4);
        rasterizer->EndScene();
        index = (index + 1) % 6;
        left += kStrip;
    }
    rasterizer->SetRenderState(kRenderDepthTest, true);
    rasterizer->SetRenderState(kRenderDepthWrite, true);
}

void SetupCamera(cTacticalScene& view, cITacticalPointer* bridge)
{
    cGameState& game = *gGame;
    const DisplayRecord* display = GetDisplayRecord();
    cQVPipeline& pipeline = game.pipeline;
    pipeline.SetViewport(0, 0, display->width, display->height);
    pipeline.SetFrustum(-3, 3, -2, 2, 3, 1200);
    pipeline.LoadIdentity(cQVPipeline::kModelView);
    // The world is shifted by (0, -20, -100), tilted about x by a fixed angle and turned about y
    // by minus the camera yaw.
    pipeline.Translate(0, -20, -100);
    pipeline.RotateX(0.3490656f);
    pipeline.RotateY(-game.cameraYaw * kRadiansPerDegree);

    // Planets and stations turn together about their own vertical axes.
    cQVTransform spin;
    spin.RotateY(game.spinAngle * kRadiansPerDegree);
    const float* rotation = spin.GetMatrix();
    for (cQVSceneObject* object : game.spinning) {
        float matrix[16];
        std::memcpy(matrix, object->GetTransform().GetMatrix(), sizeof matrix);
        // Only the upper-left 3 by 3 block is replaced, so each object keeps its own translation
        // while all share one spin angle.
        for (int column = 0; column < 3; ++column)
            for (int row = 0; row < 3; ++row)
                matrix[4 * column + row] = rotation[4 * column + row];
        object->GetTransform().SetMatrix(matrix);
    }

    if (bridge) {
        // Both stay at -1 to mean no pointer unless GetPointer writes them.
        int x = -1, y = -1;
        bridge->GetPointer(x, y);
        view.GetGrid().SetMouse(x, y);
        bridge->SetHoveredCell(view.GetGrid().GetColumn(), view.GetGrid().GetRow());
    }
}
