/*
 * Draws each phaser beam as a line in window pixels and animates the sparks at its struck end,
 * once per frame after the scene. DrawPhaserEffects projects each beam's two world ends into its
 * spare ends 2 and 3 and draws the line while the beam's countdown is positive. It then steps and
 * draws the beam's sparks with depth testing and writing off, and turns both back on afterwards.
 * Sparks keep falling and fading after firing stops, and the phaser sound is stopped once no beam
 * is firing.
 */
#include "game/view/PhaserEffects.h"

#include "framework/app/QVDisplayMirror.h"
#include "framework/app/QVRandom.h"
#include "game/model/GameSounds.h"
#include "game/model/GameState.h"
#include "game/view/FlickerColour.h"
#include "game/view/ViewProjection.h"
#include "platform/IQVDigitalSound.h"

namespace {

// Orange to yellow, with a short random life and a kick up or sideways.
void Respawn(sPhaserSpark& spark)
{
    // The ranges are: x offset 3 down to -2, y offset 0 to 5, life 15 to 34 frames, x velocity 1.0
    // down to -0.96875 and y velocity 0 to 0.484375. Red 192 to 255 with green 32 to 95 gives the
    // orange to yellow.
    spark.xOffset = static_cast<float>(3 - Random() % 6);
    spark.yOffset = static_cast<float>(Random() % 6);
    spark.life = static_cast<float>(Random() % 20 + 15);
    spark.xVelocity = (32 - Random() % 64) * 0.03125f;
    spark.yVelocity = (Random() % 32) * 0.015625f;
    const int green = 32 + Random() % 64;
    const int red = 192 + Random() % 64;
    spark.colour = MakeColor(red, green, 0, 255);
}

void UpdateSparks(sPhaserBeam& beam)
{
    const bool firing = beam.countdown > 0;
    for (sPhaserSpark& spark : beam.sparks) {
        // alive works as a flag: 0 is dead, anything else is alive.
        if (spark.alive != 0.0f) {
            spark.xOffset += spark.xVelocity;
            spark.yOffset += spark.yVelocity;
            spark.yVelocity += 0.1f; // gravity, downwards on the window
            spark.life -= 1.0f;
            // While the beam fires, an expired spark starts over at once; after firing stops it
            // dies instead.
            if (spark.life < 0) {
                if (firing)
                    Respawn(spark);
                else
                    spark.alive = 0.0f;
            }
        } else if (Random() % 75 == 0 && firing) {
            Respawn(spark);
            spark.alive = 1.0f;
        }
    }
}

// Each of the four bytes times 0.8, whatever the packing.
u32 Fade(u32 colour)
{
    u32 faded = 0;
    for (int shift = 0; shift < 32; shift += 8)
        faded |= static_cast<u32>(((colour >> shift) & 0xFF) * 0.8f) << shift;
    return faded;
}

void DrawSparks(cIQVRasterizer* rasterizer, sPhaserBeam& beam, const cQVVertex& start, const cQVVertex& end)
{
    for (sPhaserSpark& spark : beam.sparks) {
        if (spark.alive == 0.0f)
            continue;
        // The result is stored back, so a spark dims each frame it is drawn until Respawn gives it
        // a new colour.
        spark.colour = Fade(spark.colour);
        // Offsets are window pixels from the struck end. Both dash points take the beam start's
        // depth and w.
        const float x = end.x + spark.xOffset, y = end.y + spark.yOffset;
        const cQVVertex dash[2] = {cQVVertex(x, y, start.z, start.w, 0, 0, spark.colour),
                                   cQVVertex(x + 1.0f, y, start.z, start.w, 0, 0, spark.colour)};
        rasterizer->BeginScene();
        rasterizer->DrawLine(dash);
        rasterizer->EndScene();
    }
}

} // namespace

void DrawPhaserEffects(cIQVRasterizer* rasterizer)
{
    cGameState& game = *gGame;
    game.beamDrawn = false;
    for (sPhaserBeam& beam : game.beams) {
        // Ends 2 and 3 take the window positions; the world ends stay.
        cQVVertex eye[2];
        game.pipeline.TransformVertices(beam.ends, eye, 2);
        ProjectToWindow(game.pipeline, eye, &beam.ends[2], 2);
        // A beam that fails this test draws neither its line nor its sparks, but its sparks still
        // step below.
        const bool shown = IsInFront(game.pipeline, beam.ends[2], beam.ends[3]);
        beam.ends[2].colour = beam.ends[3].colour = FlickerColour();
        if (beam.countdown > 0) {
            if (shown) {
                rasterizer->BeginScene();
                rasterizer->DrawLine(&beam.ends[2]);
                rasterizer->EndScene();
            }
            // This is set even when the beam is off-screen, so the phaser sound keeps playing
            // while any beam fires.
            game.beamDrawn = true;
        }
        UpdateSparks(beam);
        rasterizer->SetRenderState(kRenderDepthWrite, false);
        rasterizer->SetRenderState(kRenderDepthTest, false);
        if (shown)
            DrawSparks(rasterizer, beam, beam.ends[2], beam.ends[3]);
        rasterizer->SetRenderState(kRenderDepthWrite, true);
        rasterizer->SetRenderState(kRenderDepthTest, true);
    }
    if (!game.beamDrawn && gGameSounds[kSoundPhaser])
        gGameSounds[kSoundPhaser]->Stop();
}
