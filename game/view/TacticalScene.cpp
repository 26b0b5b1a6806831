/*
 * Builds and tears down the tactical scene from the game state. BuildQuadrantScene clears
 * everything, then creates the grid, one instance per sector object, the ship, shield, starfield
 * and two cursors, and marks the surrounding quadrants visited. A star instance brings a point
 * light recorded in m_starLights, so RemoveSectorObjectInstance can take the light out together
 * with the instance. Explosions and supernovas push effects holding a flash light placed at the
 * front of the light list; an explosion also scatters debris and plays a sound.
 */
#include "game/view/TacticalScene.h"

#include <algorithm>

#include "framework/app/QVDisplayMirror.h"
#include "framework/app/QVRandom.h"
#include "game/model/GameSounds.h"
#include "game/model/GameState.h"
#include "game/model/TacticalSpace.h"
#include "game/view/ProceduralObjectBuilder.h"
#include "platform/IQVDigitalSound.h"

namespace {

// User values tag the fan instances so IsEffectShown can find one already on screen; it scans only
// the effects, so the cursors' equal values never match there.
enum { kExplosionFan = 0, kSupernovaFan = 1 };
enum { kTargetCursor = 0, kHoverCursor = 1 };

struct sInstanceKind
{
    const char* key = nullptr; // null: the object has no instance
    float height = 3.0f;
    bool spins = false;
    bool hasLight = false;
    u32 light = 0;
};

// An out-of-range subtype gives a planet the DEAD WORLD key but leaves a star with a null key, so
// a star of subtype 4 gets neither an instance nor a light.
sInstanceKind KindOf(const sSectorObject& object)
{
    static const char* const planets[] = {"TYPE 1 PLANET", "DEAD WORLD", "GAS GIANT", "BERG WORLD"};
    static const char* const stars[] = {"TYPE 1 STAR", "RED GIANT", "WHITE DWARF", "BLACK HOLE"};
    sInstanceKind kind;
    switch (object.type) {
    case Cube:
        kind.key = "BERG CUBE";
        kind.height = 0;
        break;
    case Planet:
        kind.key = object.subtype >= 0 && object.subtype < 4 ? planets[object.subtype] : "DEAD WORLD";
        kind.spins = true;
        break;
    case Star:
        if (object.subtype < 0 || object.subtype > 3)
            break;
        kind.key = stars[object.subtype];
        // A black hole gets no light; a yellow sun's light is yellow, a red giant's red, any other
        // star's white.
        kind.hasLight = object.subtype != BlackHole;
        kind.light = object.subtype == YellowSun  ? MakeColor(255, 255, 0, 255)
                     : object.subtype == RedGiant ? MakeColor(255, 0, 0, 255)
                                                  : MakeColor(255, 255, 255, 255);
        break;
    case Station:
        kind.key = "BASE";
        kind.height = 0;
        kind.spins = true;
        break;
    default:
        break;
    }
    return kind;
}

void PlaySound(eGameSound sound)
{
    if (gGameSounds[sound])
        gGameSounds[sound]->Play();
}

} // namespace

void cTacticalScene::ClearScene()
{
    cGameState& game = *gGame;
    game.scene.GetObjects().clear();
    game.scene.GetLights().clear();
    game.torpedoes.clear();
    game.beams.clear();
    game.effects.clear();
    game.spinning.clear();
    game.enemyCubes.clear();
    // Cleared with the light list, since its iterators point into that list.
    m_starLights.clear();
    // Reads the shown quadrant before BuildQuadrantScene updates it, so it nulls the instances of
    // the quadrant shown until now.
    for (sSectorObject& object : game.galaxy.Quadrant(game.shownQuadrantX, game.shownQuadrantY).objects)
        object.instance = nullptr;
    game.shipInstance = nullptr;
    game.shieldInstance = nullptr;
    m_grid.SetHoverCursor(nullptr);
    m_targetCursor = nullptr;
}

void cTacticalScene::CreateSectorObjectInstance(sSectorObject& object)
{
    const sInstanceKind kind = KindOf(object);
    if (!kind.key)
        return;
    cGameState& game = *gGame;
    std::list<cQVLight>& lights = game.scene.GetLights();
    const float x = SectorToWorld(object.x), z = SectorToWorld(object.y);
    if (kind.hasLight)
        lights.emplace_back(cQVVector(x, 0, z), kind.light, kind.light, 1.0f, 0.0f, 0.00125f, cQVLight::kPoint);

    // CreateObject may return null, so each use of the instance below checks it.
    cQVSceneObject* instance = game.scene.CreateObject(kind.key);
    object.instance = instance;
    // The light just added is the list's last element; a std::list iterator stays valid while
    // other lights are added or erased.
    if (kind.hasLight)
        m_starLights[instance] = std::prev(lights.end());
    if (kind.spins && instance)
        game.spinning.push_back(instance);
    // A cube is listed as an enemy whether or not its instance was made.
    if (object.type == Cube)
        game.enemyCubes.push_back(sEnemyCube{{}, &object});
    // Cubes and stations sit at height 0, everything else at 3.
    if (instance) {
        instance->GetTransform().LoadIdentity();
        instance->GetTransform().Translate(x, kind.height, z);
    }
}

tSceneLight cTacticalScene::FindStarLight(const cQVSceneObject* instance)
{
    const auto found = m_starLights.find(instance);
    return found == m_starLights.end() ? gGame->scene.GetLights().end() : found->second;
}

void cTacticalScene::RemoveSectorObjectInstance(sSectorObject& object)
{
    cQVSceneObject* instance = object.instance;
    if (!instance)
        return;
    cGameState& game = *gGame;
    const auto light = m_starLights.find(instance);
    if (light != m_starLights.end()) {
        // The light is erased through the stored iterator before the map entry, since erasing the
        // entry first would invalidate light.
        game.scene.GetLights().erase(light->second);
        m_starLights.erase(light);
    }
    // Removes every copy of the instance from the spin list.
    game.spinning.erase(std::remove(game.spinning.begin(), game.spinning.end(), instance), game.spinning.end());
    game.scene.RemoveObject(instance);
    object.instance = nullptr;
}

void cTacticalScene::BuildQuadrantScene(int qx, int qy)
{
    ClearScene();
    cGameState& game = *gGame;
    game.scene.CreateObject("GRID");
    for (sSectorObject& object : game.galaxy.Quadrant(qx, qy).objects)
        CreateSectorObjectInstance(object);
    // The 3 x 3 block around the quadrant, wrapping at the galaxy's edges.
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            game.galaxy.Quadrant((qx + dx + 8) % 8, (qy + dy + 8) % 8).visited = true;
    game.shipInstance = game.scene.CreateObject("SHIP");
    game.shieldInstance = game.scene.CreateObject("SHIP SHIELD");
    game.shownQuadrantX = qx;
    game.shownQuadrantY = qy;
    if (cQVSceneObject* starfield = game.scene.CreateObject("STARFIELD"))
        ScatterStars(*starfield->GetMesh());
    // Both cursors share the CURSOR key and are told apart by their user values.
    cQVSceneObject* hover = game.scene.CreateObject("CURSOR");
    if (hover)
        hover->SetUserValue(kHoverCursor);
    m_grid.SetHoverCursor(hover);
    m_targetCursor = game.scene.CreateObject("CURSOR");
    if (m_targetCursor)
        m_targetCursor->SetUserValue(kTargetCursor);
}

bool cTacticalScene::IsEffectShown(int userValue) const
{
    for (const sSceneEffect& effect : gGame->effects)
        if (effect.instance && effect.instance->GetUserValue() == userValue)
            return true;
    return false;
}

// A white flash without fall-off, lighting the whole quadrant from above.
tSceneLight cTacticalScene::AddFlash()
{
    std::list<cQVLight>& lights = gGame->scene.GetLights();
    cQVLight flash;
    flash.SetType(cQVLight::kPoint);
    flash.SetColors(MakeColor(255, 255, 255, 255), MakeColor(255, 255, 255, 255));
    flash.SetAttenuation(1.0f, 0.0f, 0.0f);
    lights.push_front(flash);
    return lights.begin();
}

void cTacticalScene::AddDebris(sSceneEffect& effect, float x, float z)
{
    static const char* const triangles[] = {"DEBRIS3", "DEBRIS4", "DEBRIS5", "DEBRIS6"};
    // For a non-negative Random(), n is 10 to 24 pieces and k is 4 to 6; with n = 10 and k = 4,
    // pieces j = 9 to 5 get a DEBRIS3 to DEBRIS6 key and j = 4 to 0 get DEBRIS1 or DEBRIS2.
    const int n = Random() % 15 + 10;
    const int k = Random() % 3 + 4;
    for (int j = n - 1; j >= 0; --j) {
        const char* key = j > k ? triangles[Random() % 4] : (Random() % 2 == 0 ? "DEBRIS1" : "DEBRIS2");
        sDebrisPiece piece;
        piece.instance = gGame->scene.CreateObject(key);
        if (piece.instance)
            piece.instance->GetTransform().Translate(x, 0, z);
        for (float& v : piece.velocity)
            v = static_cast<float>(4 - Random() % 9);
        for (float& s : piece.spin)
            s = (0.5f - (Random() % 100) * 0.01f) * 0.7f;
        piece.position[0] = x;
        piece.position[2] = z;
        effect.debris.push_back(piece);
    }
}

void cTacticalScene::SpawnExplosion(float x, float z)
{
    sSceneEffect effect;
    // Only one explosion fan is shown at a time; a later explosion still gets its flash, debris
    // and sound.
    if (!IsEffectShown(kExplosionFan)) {
        effect.instance = gGame->scene.CreateObject("RADIAL EXPLOSION");
        if (effect.instance)
            effect.instance->SetUserValue(kExplosionFan);
    }
    effect.light = AddFlash();
    AddDebris(effect, x, z);
    effect.x = x;
    effect.z = z;
    gGame->effects.push_back(std::move(effect));
    PlaySound(kSoundExplode);
}

void cTacticalScene::SpawnSupernova(float x, float z)
{
    // While a supernova is shown, another one adds nothing, not even a flash.
    if (IsEffectShown(kSupernovaFan))
        return;
    sSceneEffect effect;
    effect.instance = gGame->scene.CreateObject("SUPERNOVA");
    if (effect.instance)
        effect.instance->SetUserValue(kSupernovaFan);
    effect.light = AddFlash();
    effect.x = x;
    effect.z = z;
    gGame->effects.push_back(std::move(effect));
}
