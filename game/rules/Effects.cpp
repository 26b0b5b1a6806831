// Explosions and supernovas: each clock tick the fan grows, turns and fades,
// the flash dims and the debris flies; a spent effect leaves the scene.
#include "framework/app/QVDisplayMirror.h"
#include "game/model/GameState.h"

namespace {

const float kFinalScale = 10.0f;

void FadeFan(cQVSceneObject& fan, const sSceneEffect& effect)
{
    // Opacity falls as the fan grows: 255 at scale 1, 127.5 at 6, 25.5 at 10; a scale below 1
    // would give more than 255, hence the cap.
    float alpha = (11.0f - effect.scale) * 0.1f * 255.0f;
    if (alpha > 255.0f)
        alpha = 255.0f;
    cQVTransform& transform = fan.GetTransform();
    transform.LoadIdentity();
    transform.Translate(effect.x, 0.0f, effect.z);
    transform.RotateY(effect.angle);
    transform.Scale(effect.scale, effect.scale, effect.scale);
    const u32 colour = MakeColor(255, 255, 255, static_cast<unsigned>(alpha));
    for (cQVPolygon& polygon : fan.GetPolygons()) {
        polygon.material.colors[cQVMaterial::kEmissive] = colour;
        polygon.material.SplitColors();
    }
}

void MoveDebris(sDebrisPiece& piece)
{
    for (int i = 0; i < 3; ++i) {
        piece.position[i] += piece.velocity[i];
        piece.angle[i] += piece.spin[i];
    }
    cQVTransform& transform = piece.instance->GetTransform();
    transform.LoadIdentity();
    transform.Translate(piece.position[0], piece.position[1], piece.position[2]);
    transform.RotateX(piece.angle[0]);
    transform.RotateY(piece.angle[2]);
    transform.RotateZ(piece.angle[1]);
}

void Animate(sSceneEffect& effect)
{
    // Scale closes a quarter of its gap to 11 each tick: from 1 it goes 3.5, 5.375, 6.78, 7.84 and
    // so on, first passing kFinalScale on the ninth tick, so growth and turning slow as it nears
    // 10.
    effect.scale += (11.0f - effect.scale) * 0.25f;
    effect.angle += (10.0f - effect.scale) * 0.1f * 0.2f;
    unsigned brightness = 0;
    // The tick that passes kFinalScale marks the effect spent and darkens its light; UpdateEffects
    // removes it on its next call.
    if (effect.scale > kFinalScale) {
        effect.active = 0;
    } else {
        // The flash dims as the fan grows: 243 at scale 1, 128 at scale 10.
        brightness = 128 + static_cast<unsigned>((10.0f - effect.scale) * 12.8f);
        if (brightness > 255)
            brightness = 255;
    }
    const u32 colour = MakeColor(brightness, 0, 0, 0);
    effect.light->SetColors(colour, colour);
    if (effect.instance)
        FadeFan(*effect.instance, effect);
    for (sDebrisPiece& piece : effect.debris)
        MoveDebris(piece);
}

} // namespace

void cGameState::UpdateEffects()
{
    // Active effects advance in place; a spent one gives up its fan, each debris piece's instance
    // and its light, and erase's returned iterator keeps the walk valid.
    for (auto effect = effects.begin(); effect != effects.end();) {
        if (effect->active) {
            Animate(*effect);
            ++effect;
            continue;
        }
        if (effect->instance)
            scene.RemoveObject(effect->instance);
        for (sDebrisPiece& piece : effect->debris)
            scene.RemoveObject(piece.instance);
        scene.GetLights().erase(effect->light);
        effect = effects.erase(effect);
    }
}
