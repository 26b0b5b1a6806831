// Photon torpedoes: the launch, the flight one sector per clock tick, and
// what a hit does to each kind of sector object.
#include <cmath>

#include "framework/app/QVDisplayMirror.h"
#include "framework/app/QVRandom.h"
#include "game/model/GameScreens.h"
#include "game/model/GameSounds.h"
#include "game/model/GameState.h"
#include "game/rules/RuleSupport.h"

namespace {

// Clearing instance marks the torpedo spent: the update loop skips it and drops it from the list
// at the end of the tick.
void RemoveTorpedo(cGameState& game, sTorpedo& torpedo)
{
    game.scene.RemoveObject(torpedo.instance);
    game.scene.GetLights().erase(torpedo.light);
    torpedo.instance = nullptr;
}

bool OnSector(const sSectorObject& object, int x, int y)
{
    return object.x == x && object.y == y;
}

void PlanetHit(cGameState& game, sSectorObject& planet)
{
    switch (planet.subtype) {
    case Inhabited:
        // Each hit makes the world one step less friendly, then kills it.
        if (planet.value == Friendly)
            game.ChangeSectorObject(planet, Planet, Inhabited, Hostile);
        else if (planet.value == Hostile)
            game.ChangeSectorObject(planet, Planet, Inhabited, Primitive);
        else if (planet.value == Primitive)
            game.ChangeSectorObject(planet, Planet, DeadWorld, 0);
        // Every hit on an inhabited world counts as struck, whatever its state.
        ++game.worldsStruck;
        game.ship.AddMessage("Torpedo detonated on inhabited world");
        break;
    case DeadWorld:
        game.ship.AddMessage("Torpedo detonated on dead world");
        break;
    // A gas giant's value counts hits: value 0 goes to 1, 1 goes to 2, and a hit at 2 makes it a
    // yellow sun.
    case GasGiant:
        // The third hit ignites the giant into a sun.
        if (planet.value < 2)
            game.ChangeSectorObject(planet, Planet, GasGiant, planet.value + 1);
        else
            game.ChangeSectorObject(planet, Star, YellowSun, 0);
        game.ship.AddMessage("Torpedo detonated in gas giant");
        break;
    case Cyberworld:
        game.ship.AddMessage("Torpedo detonated on cyberworld");
        break;
    default:
        break;
    }
}

// Each hit moves a star one step, from yellow sun to red giant to white dwarf to black hole; a
// black hole stays as it is.
void StarHit(cGameState& game, int qx, int qy, sSectorObject& star)
{
    switch (star.subtype) {
    case YellowSun:
        game.ChangeSectorObject(star, Star, RedGiant, 0);
        game.ship.AddMessage("Torpedo detonated in yellow sun");
        break;
    case RedGiant:
        // The supernova runs first; it touches only cubes and planets, so the star itself survives
        // to become a white dwarf.
        game.Supernova(qx, qy, star.x, star.y);
        game.ChangeSectorObject(star, Star, WhiteDwarf, 0);
        game.ship.AddMessage("Torpedo detonated in red giant, causing supernova");
        break;
    case WhiteDwarf:
        game.ChangeSectorObject(star, Star, BlackHole, 0);
        game.ship.AddMessage("Torpedo detonated on white dwarf");
        break;
    case BlackHole:
        game.ship.AddMessage("Torpedo detonated near black hole");
        break;
    default:
        game.ship.AddMessage("Torpedo detonated in star");
        break;
    }
}

class cGameTorpedoLauncher : public cITorpedoLauncher
{
public:
    bool LaunchTorpedo(float x, float y, float heading) override { return gGame->LaunchTorpedo(x, y, heading); }
};

void TorpedoHit(cGameState& game, int qx, int qy, sSectorObject& object)
{
    switch (object.type) {
    case Cube: {
        // A cube takes 200 to 299 points per torpedo.
        const int damage = 200 + Random() % 100;
        object.value -= damage;
        LogMessage(game.ship, "%d point torpedo hit on target at sector %d, %d", damage, object.x, object.y);
        if (object.value <= 0)
            game.DestroyCube(object);
        else if (game.screenInspector->GetInspectedObject() == &object)
            game.screenInspector->InspectObject(&object);
        break;
    }
    case Planet:
        PlanetHit(game, object);
        break;
    case Star:
        StarHit(game, qx, qy, object);
        break;
    case Station:
        // A hit station keeps its kind but its value drops to 0, and Dock accepts only value 1, so
        // it no longer serves as a friendly base.
        game.ChangeSectorObject(object, Station, object.subtype, 0);
        ++game.starbaseAttacks;
        game.ship.AddMessage("Torpedo attack on starbase");
        break;
    default:
        break;
    }
}

} // namespace

cITorpedoLauncher& GameTorpedoLauncher()
{
    // One launcher for the whole program, made on first use.
    static cGameTorpedoLauncher launcher;
    return launcher;
}

bool cGameState::LaunchTorpedo(float x, float y, float heading)
{
    if (beamDrawn)
        return false;
    // The roll is checked against the tubes' condition: with torpedoTubes 90, rolls 91 to 99 fail,
    // 9 in 100; a failed launch still answers true, and only a drawn beam refuses.
    if (Random() % 100 > ship.torpedoTubes) {
        ship.AddMessage("Torpedo failed");
        PlayGameSound(kSoundBuzz);
        return true;
    }
    sTorpedo torpedo;
    // Position is in galaxy sectors, centred in the launch sector; the origin is the launch
    // quadrant kept as a float and truncated when checked.
    torpedo.x = x + 0.5f;
    torpedo.y = y + 0.5f;
    torpedo.heading = heading;
    torpedo.originX = x * 0.125f;
    torpedo.originY = y * 0.125f;
    torpedo.instance = scene.CreateObject("PHOTON TORPEDO");
    const u32 white = MakeColor(255, 255, 255, 255);
    std::list<cQVLight>& lights = scene.GetLights();
    lights.push_front(cQVLight(cQVVector(0.0f, 0.0f, 0.0f), white, white, 1.0f, 0.0f, 0.00125f, cQVLight::kPoint));
    // The light goes to the front and its iterator is kept so RemoveTorpedo erases exactly this
    // light; list iterators stay valid while other lights come and go.
    torpedo.light = lights.begin();
    torpedoes.push_back(torpedo);
    PlayGameSound(kSoundTorpedo);
    ship.AddMessage("Torpedo away...");
    return true;
}

void cGameState::UpdateTorpedoes()
{
    for (sTorpedo& torpedo : torpedoes) {
        if (!torpedo.instance)
            continue;
        // One sector per tick along the heading in radians; heading 0 moves toward smaller y.
        torpedo.x += std::sin(torpedo.heading);
        torpedo.y -= std::cos(torpedo.heading);
        const int qx = static_cast<int>(torpedo.originX);
        const int qy = static_cast<int>(torpedo.originY);
        // The torpedo is lost once it leaves the launch quadrant; the negative checks are needed
        // because truncation toward zero puts small negative positions in quadrant 0.
        if (qx != static_cast<int>(torpedo.x * 0.125f) || qy != static_cast<int>(torpedo.y * 0.125f) ||
            torpedo.x < 0.0f || torpedo.y < 0.0f) {
            RemoveTorpedo(*this, torpedo);
            ship.AddMessage("Torpedo Lost");
            continue;
        }
        const int sx = static_cast<int>(torpedo.x) % 8;
        const int sy = static_cast<int>(torpedo.y) % 8;
        for (sSectorObject& object : galaxy.Quadrant(qx, qy).objects) {
            // An object destroyed earlier in this tick is no longer there to hit.
            if (!OnSector(object, sx, sy) || !object.instance)
                continue;
            // The torpedo goes with the first object it hits, but the loop goes on, so every live
            // object on that sector is struck in the same tick.
            if (torpedo.instance)
                RemoveTorpedo(*this, torpedo);
            screenScene->SpawnExplosion(SectorToWorld(object.x), SectorToWorld(object.y));
            TorpedoHit(*this, qx, qy, object);
        }
    }
    // Spent torpedoes are removed only after the loop, since erasing inside the range-for would
    // break its iteration.
    torpedoes.remove_if([](const sTorpedo& torpedo) { return torpedo.instance == nullptr; });
}

