/*
 * Stands in for the game's scene building in tests by driving the game's own scene and lists
 * directly. The constructor registers one empty model per key in kKeys and keeps each one alive in
 * m_models. Building a quadrant clears everything, then places the grid, sector objects, ship,
 * shield, starfield and cursors, and marks the surrounding quadrants visited. Star lights are
 * tracked per instance so that removal can drop them. Explosions and supernovas add effects that
 * carry a flash light. Each clear, build, removal and spawn is logged as text in m_calls for tests
 * to compare.
 */
#include "tests/game/support/FakeGameScene.h"

#include <algorithm>
#include <sstream>

#include "framework/app/QVDisplayMirror.h"
#include "framework/app/QVRandom.h"

namespace {

// Each key gets its own model, so KeyOf can map an instance back to its key by mesh pointer.
const char* const kKeys[] = {"GRID",        "SHIP",       "SHIP SHIELD", "STARFIELD",     "CURSOR",
                             "BERG CUBE",   "TYPE 1 PLANET", "DEAD WORLD", "GAS GIANT",   "BERG WORLD",
                             "TYPE 1 STAR", "RED GIANT",  "WHITE DWARF", "BLACK HOLE",    "BASE",
                             "PHOTON TORPEDO", "RADIAL EXPLOSION", "SUPERNOVA", "DEBRIS1"};

// Formats a name and two numbers with default stream formatting: Call("SpawnExplosion", 15, -5)
// gives "SpawnExplosion 15 -5".
std::string Call(const char* name, float a, float b)
{
    std::ostringstream text;
    text << name << ' ' << a << ' ' << b;
    return text.str();
}

cQVLight Flash()
{
    const u32 white = MakeColor(255, 255, 255, 255);
    return cQVLight(cQVVector(0.0f, 1.0f, 0.0f), white, white, 1.0f, 0.0f, 0.0f, cQVLight::kPoint);
}

} // namespace

cFakeGameScene::cFakeGameScene(cGameState& game) : m_game(game)
{
    for (const char* key : kKeys) {
        // m_models owns each model while the scene is handed only a raw pointer, so the models
        // live as long as this fake.
        std::unique_ptr<cQVObject3d> model(new cQVObject3d);
        // The fans' faces carry the material the effects fade.
        const std::string name = key;
        if (name == "RADIAL EXPLOSION" || name == "SUPERNOVA")
            model->GetPolygons().resize(4);
        m_game.scene.AddModel(key, model.get(), nullptr);
        m_models[key] = std::move(model);
    }
}

std::string cFakeGameScene::KeyOf(const cQVSceneObject* instance) const
{
    // An empty string for no instance and "?" for a mesh not made here, so neither can be mistaken
    // for a key.
    if (!instance)
        return "";
    for (const auto& model : m_models) {
        if (model.second.get() == instance->GetMesh())
            return model.first;
    }
    return "?";
}

int cFakeGameScene::CountInstances(const char* key) const
{
    int count = 0;
    for (const cQVSceneObject& object : m_game.scene.GetObjects()) {
        if (KeyOf(&object) == key)
            ++count;
    }
    return count;
}

void cFakeGameScene::ClearScene()
{
    m_calls.push_back("ClearScene");
    // The game's instance lists are cleared together with the objects they point into, and
    // m_starLights together with the lights its iterators refer to.
    m_game.scene.GetObjects().clear();
    m_game.scene.GetLights().clear();
    m_starLights.clear();
    m_game.torpedoes.clear();
    m_game.beams.clear();
    m_game.effects.clear();
    m_game.spinning.clear();
    m_game.enemyCubes.clear();
}

void cFakeGameScene::BuildQuadrantScene(int qx, int qy)
{
    ClearScene();
    m_calls.push_back(Call("BuildQuadrantScene", static_cast<float>(qx), static_cast<float>(qy)));
    m_game.scene.CreateObject("GRID");
    for (sSectorObject& object : m_game.galaxy.Quadrant(qx, qy).objects)
        CreateSectorObjectInstance(object);
    for (int dx = -1; dx <= 1; ++dx) {
        // Marks the 3x3 block around the quadrant, wrapping at the edges: for qx 0 and dx -1, (0 -
        // 1 + 8) % 8 gives 7.
        for (int dy = -1; dy <= 1; ++dy)
            m_game.galaxy.Quadrant((qx + dx + 8) % 8, (qy + dy + 8) % 8).visited = true;
    }
    m_game.shipInstance = m_game.scene.CreateObject("SHIP");
    m_game.shieldInstance = m_game.scene.CreateObject("SHIP SHIELD");
    m_game.shownQuadrantX = qx;
    m_game.shownQuadrantY = qy;
    m_game.scene.CreateObject("STARFIELD");
    Random(); // the starfield's positions
    // Two cursors; the first is told apart by a user value of 1.
    m_game.scene.CreateObject("CURSOR")->SetUserValue(1);
    m_game.scene.CreateObject("CURSOR");
}

cQVSceneObject* cFakeGameScene::CreateAt(const char* key, int x, int y, float height)
{
    cQVSceneObject* instance = m_game.scene.CreateObject(key);
    // Sector 0 maps to -35 and sector 7 to 35, ten units apart, which centres the 8x8 grid on the
    // origin.
    instance->GetTransform().Translate(10.0f * x - 35.0f, height, 10.0f * y - 35.0f);
    return instance;
}

void cFakeGameScene::CreateSectorObjectInstance(sSectorObject& object)
{
    static const char* const kPlanets[] = {"TYPE 1 PLANET", "DEAD WORLD", "GAS GIANT", "BERG WORLD"};
    static const char* const kStars[] = {"TYPE 1 STAR", "RED GIANT", "WHITE DWARF", "BLACK HOLE"};
    switch (object.type) {
    case Cube:
        object.instance = CreateAt("BERG CUBE", object.x, object.y, 0.0f);
        // The cube entry points at the sector object itself, so that object must stay where it is
        // in the quadrant while the entry exists.
        m_game.enemyCubes.push_back(sEnemyCube{{}, &object});
        break;
    case Planet:
        // A planet subtype outside 0 to 3 shows as a dead world rather than indexing past
        // kPlanets.
        object.instance = CreateAt(object.subtype >= 0 && object.subtype < 4 ? kPlanets[object.subtype] : "DEAD WORLD",
                                   object.x, object.y, 3.0f);
        m_game.spinning.push_back(object.instance);
        break;
    case Star: {
        // A star subtype outside 0 to 3 gets no instance at all.
        if (object.subtype < 0 || object.subtype > 3)
            break;
        // A star's light goes in before its instance; a black hole has none.
        std::list<cQVLight>& lights = m_game.scene.GetLights();
        if (object.subtype != BlackHole)
            lights.push_back(cQVLight());
        object.instance = CreateAt(kStars[object.subtype], object.x, object.y, 3.0f);
        if (object.subtype != BlackHole)
            m_starLights[object.instance] = std::prev(lights.end());
        break;
    }
    case Station:
        object.instance = CreateAt("BASE", object.x, object.y, 0.0f);
        m_game.spinning.push_back(object.instance);
        break;
    default:
        break;
    }
}

void cFakeGameScene::RemoveSectorObjectInstance(sSectorObject& object)
{
    m_calls.push_back(Call("RemoveSectorObjectInstance", static_cast<float>(object.x), static_cast<float>(object.y)));
    // A star's light goes with its instance; objects without a tracked light skip this step.
    auto light = m_starLights.find(object.instance);
    if (light != m_starLights.end()) {
        m_game.scene.GetLights().erase(light->second);
        m_starLights.erase(light);
    }
    std::vector<cQVSceneObject*>& spinning = m_game.spinning;
    spinning.erase(std::remove(spinning.begin(), spinning.end(), object.instance), spinning.end());
    m_game.scene.RemoveObject(object.instance);
    // Nulled so the object no longer refers to the removed instance.
    object.instance = nullptr;
}

void cFakeGameScene::SpawnExplosion(float x, float z)
{
    m_calls.push_back(Call("SpawnExplosion", x, z));
    Random(); // the debris
    // Only one explosion fan is shown at a time: an effect whose instance has user value 0 counts
    // as one, while supernovas are marked 1. Later explosions still get a flash and debris.
    bool fanShown = false;
    for (const sSceneEffect& effect : m_game.effects)
        fanShown = fanShown || (effect.instance && effect.instance->GetUserValue() == 0);
    sSceneEffect effect;
    if (!fanShown)
        effect.instance = m_game.scene.CreateObject("RADIAL EXPLOSION");
    std::list<cQVLight>& lights = m_game.scene.GetLights();
    lights.push_front(Flash());
    // The flash goes to the front and its iterator is kept in the effect; it stays valid while
    // other lights come and go.
    effect.light = lights.begin();
    // One debris piece with fixed velocity and spin, so tests can predict where it goes.
    sDebrisPiece piece;
    piece.velocity[0] = 1.0f;
    piece.velocity[2] = -2.0f;
    piece.spin[1] = 0.25f;
    piece.position[0] = x;
    piece.position[2] = z;
    piece.instance = m_game.scene.CreateObject("DEBRIS1");
    effect.debris.push_back(piece);
    effect.x = x;
    effect.z = z;
    m_game.effects.push_back(effect);
}

void cFakeGameScene::SpawnSupernova(float x, float z)
{
    m_calls.push_back(Call("SpawnSupernova", x, z));
    // While a supernova is already showing, a second call only logs itself and adds no effect or
    // light.
    for (const sSceneEffect& effect : m_game.effects) {
        if (effect.instance && effect.instance->GetUserValue() == 1)
            return;
    }
    sSceneEffect effect;
    effect.instance = m_game.scene.CreateObject("SUPERNOVA");
    effect.instance->SetUserValue(1);
    std::list<cQVLight>& lights = m_game.scene.GetLights();
    lights.push_front(Flash());
    effect.light = lights.begin();
    effect.x = x;
    effect.z = z;
    m_game.effects.push_back(effect);
}
