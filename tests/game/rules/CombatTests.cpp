/*
 * Plays out torpedoes, phaser beams, explosions and changes of sector objects in a running game.
 * It checks what they do to the objects, the ship, the game counters, the log and a recording
 * scene. Each test places objects in quadrant (2, 2), starts the game with the ship shown at
 * sector (1, 4), scripts the random values the rules will draw, and then advances the clock with
 * Tick. Torpedoes and beams resolve only on later ticks, so the order of launches, scripted draws
 * and ticks decides each outcome. The scene records its calls and its instances by key, and the
 * inspector records what it is asked to show.
 */
#include <gtest/gtest.h>

#include "framework/app/QVDisplayMirror.h"
#include "tests/game/support/RulesFixture.h"
#include "tests/game/support/ScriptedRandom.h"

namespace {

const float kEast = 1.5707964f;
const float kNorth = 0.0f;

// A running game in quadrant (2, 2) with the ship on its sector (1, 4); a
// cube far away keeps the game from being won.
class CombatTest : public cRulesFixture
{
protected:
    CombatTest() { Put(7, 7, 0, 0, Cube, 0, 250); }

    sSectorObject& PutHere(int x, int y, int type, int subtype = 0, int value = 0)
    {
        return Put(2, 2, x, y, type, subtype, value);
    }
    void Start()
    {
        ShowShipAt(2 * 8 + 1, 2 * 8 + 4);
        // A full load, so each test can count what a launch spends.
        m_ship.torpedoes = cPlayerShip::kFullTorpedoes;
        m_game.GameState = cGameState::kRunning;
        m_game.hoursLeft = 100;
    }
    // Launches along the heading (the tube roll is the caller's).
    void Launch(float heading)
    {
        m_ship.heading = heading;
        m_ship.FireTorpedo(heading);
    }
    // A torpedo from the ship into sector (3, 4) strikes at the second tick,
    // drawing the rolls given for the hit.
    void TorpedoEast(cScriptedRandom& random, std::initializer_list<int> rollsAtHit)
    {
        // A tube roll of 0 never exceeds the tubes' state, so this launch always goes.
        random.Add(0);
        random.Add(rollsAtHit);
        Launch(kEast);
        m_game.idleTicks = 0;
        // At one sector a tick, the torpedo from sector 1 reaches sector (3, 4) on the second
        // tick.
        Ticks(2);
    }
};

// One row of the hit table: the object before, the object after, the scene key of its new
// instance, the log line, and the counters expected to rise.
struct sHitCase
{
    const char* what;
    int type, subtype, value;
    int type2, subtype2, value2;
    const char* key; // the instance after the hit
    const char* message;
    int worldsStruck, starbaseAttacks;
};

TEST_F(CombatTest, ATorpedoChangesWhatItStrikesByTheTable)
{
    const sHitCase cases[] = {
        {"friendly world", Planet, Inhabited, Friendly, Planet, Inhabited, Hostile, "TYPE 1 PLANET",
         "Torpedo detonated on inhabited world", 1, 0},
        {"hostile world", Planet, Inhabited, Hostile, Planet, Inhabited, Primitive, "TYPE 1 PLANET",
         "Torpedo detonated on inhabited world", 1, 0},
        {"primitive world", Planet, Inhabited, Primitive, Planet, DeadWorld, 0, "DEAD WORLD",
         "Torpedo detonated on inhabited world", 1, 0},
        {"dead world", Planet, DeadWorld, 0, Planet, DeadWorld, 0, "DEAD WORLD", "Torpedo detonated on dead world", 0,
         0},
        {"gas giant 0", Planet, GasGiant, 0, Planet, GasGiant, 1, "GAS GIANT", "Torpedo detonated in gas giant", 0, 0},
        {"gas giant 1", Planet, GasGiant, 1, Planet, GasGiant, 2, "GAS GIANT", "Torpedo detonated in gas giant", 0, 0},
        {"gas giant 2", Planet, GasGiant, 2, Star, YellowSun, 0, "TYPE 1 STAR", "Torpedo detonated in gas giant", 0, 0},
        {"cyberworld", Planet, Cyberworld, 0, Planet, Cyberworld, 0, "BERG WORLD", "Torpedo detonated on cyberworld", 0,
         0},
        {"yellow sun", Star, YellowSun, 0, Star, RedGiant, 0, "RED GIANT", "Torpedo detonated in yellow sun", 0, 0},
        {"red giant", Star, RedGiant, 0, Star, WhiteDwarf, 0, "WHITE DWARF",
         "Torpedo detonated in red giant, causing supernova", 0, 0},
        {"white dwarf", Star, WhiteDwarf, 0, Star, BlackHole, 0, "BLACK HOLE", "Torpedo detonated on white dwarf", 0, 0},
        {"black hole", Star, BlackHole, 0, Star, BlackHole, 0, "BLACK HOLE", "Torpedo detonated near black hole", 0, 0},
        {"station", Station, 0, 1, Station, 0, 0, "BASE", "Torpedo attack on starbase", 0, 1},
    };
    for (const sHitCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty quadrant so that earlier cases leave nothing behind.
        m_game.galaxy.Quadrant(2, 2).objects.clear();
        sSectorObject& object = PutHere(3, 4, c.type, c.subtype, c.value);
        Start();
        m_game.worldsStruck = 0;
        m_game.starbaseAttacks = 0;
        m_inspector.m_inspected = &object;
        m_inspector.m_shown.clear();
        m_scene.m_calls.clear();
        cScriptedRandom random({});
        TorpedoEast(random, {0}); // the explosion
        // Checks that the single scripted explosion draw was used.
        random.ExpectAllDrawn();
        EXPECT_EQ(c.type2, object.type);
        EXPECT_EQ(c.subtype2, object.subtype);
        EXPECT_EQ(c.value2, object.value);
        EXPECT_EQ(c.key, m_scene.KeyOf(object.instance));
        EXPECT_EQ(c.message, LastMessage());
        EXPECT_EQ(c.worldsStruck, m_game.worldsStruck);
        EXPECT_EQ(c.starbaseAttacks, m_game.starbaseAttacks);
        // The explosion at the struck sector is the scene's first call.
        EXPECT_EQ("SpawnExplosion -5 5", m_scene.m_calls.at(0));
        EXPECT_TRUE(m_game.torpedoes.empty());
        EXPECT_EQ(0, m_scene.CountInstances("PHOTON TORPEDO"));
        // The inspector shows the object again only when a field changed, so a black hole struck
        // again shows nothing.
        const bool changed = c.type != c.type2 || c.subtype != c.subtype2 || c.value != c.value2;
        EXPECT_EQ(changed, !m_inspector.m_shown.empty()) << "the inspector shows the object as it is now";
    }
}

TEST_F(CombatTest, ACubeTakesTwoHundredToThreeHundredPointsAndDiesAtZero)
{
    sSectorObject& cube = PutHere(3, 4, Cube, 0, 250);
    Start();
    m_inspector.m_inspected = &cube;
    cScriptedRandom random({});
    // The view's explosion draws before the damage roll.
    TorpedoEast(random, {0, 30});
    // Damage is 200 plus the roll: 30 gives 230, which leaves 250 - 230 = 20.
    EXPECT_EQ("230 point torpedo hit on target at sector 3, 4", LastMessage());
    EXPECT_EQ(20, cube.value);
    EXPECT_EQ(std::vector<sSectorObject*>{&cube}, m_inspector.m_shown);

    // A roll of 0 does 200, more than the 20 left, so the cube is destroyed, the inspector lets go
    // of it, and its scene instance goes at once.
    TorpedoEast(random, {0, 0});
    EXPECT_EQ("200 point torpedo hit on target at sector 3, 4", LastMessage());
    EXPECT_EQ(1, m_game.cubesDestroyed);
    EXPECT_EQ(nullptr, m_inspector.m_inspected);
    EXPECT_TRUE(m_game.enemyCubes.empty());
    EXPECT_EQ(0, m_scene.CountInstances("BERG CUBE"));
    Tick();
    EXPECT_EQ(0, m_game.galaxy.Quadrant(2, 2).CountType(Cube)) << "the next tick takes it from the quadrant";
}

TEST_F(CombatTest, ATorpedoLaunchRollsAgainstTheTubesAndWaitsForBeams)
{
    Start();
    m_ship.torpedoTubes = 40;
    // A roll above the tubes' 40 fails; 40 itself, added below, launches.
    cScriptedRandom random({41});
    Launch(kEast);
    EXPECT_EQ("Torpedo failed", LastMessage());
    EXPECT_EQ(9, m_ship.torpedoes) << "a failed launch spends the torpedo";
    EXPECT_EQ(std::vector<std::string>{"Play"}, Sound(kSoundBuzz));
    EXPECT_TRUE(m_game.torpedoes.empty());

    random.Add(40);
    Launch(kEast);
    ASSERT_EQ(1u, m_game.torpedoes.size());
    const sTorpedo& torpedo = m_game.torpedoes.front();
    // The torpedo starts at the middle of galaxy column 17, and its origin is 17 / 8 = 2.125.
    EXPECT_FLOAT_EQ(17.5f, torpedo.x);
    EXPECT_FLOAT_EQ(2.125f, torpedo.originX);
    EXPECT_EQ("PHOTON TORPEDO", m_scene.KeyOf(torpedo.instance));
    EXPECT_EQ(m_game.scene.GetLights().begin(), torpedo.light) << "its light goes first";
    EXPECT_EQ("Torpedo away...", LastMessage());
    EXPECT_EQ(std::vector<std::string>{"Play"}, Sound(kSoundTorpedo));

    // A drawn beam blocks the launch before any torpedo is spent, so the count stays at 8.
    m_game.beamDrawn = true;
    Launch(kEast);
    EXPECT_EQ(8, m_ship.torpedoes) << "no launch while a beam is drawn";
}

TEST_F(CombatTest, ATorpedoThatLeavesItsQuadrantIsLost)
{
    Start();
    cScriptedRandom random({0});
    Launch(kNorth);
    // Going north from sector row 4, the torpedo is in row 0 after four ticks, and the fifth tick
    // takes it out of the quadrant.
    Ticks(4);
    ASSERT_EQ(1u, m_game.torpedoes.size());
    Tick();
    EXPECT_EQ("Torpedo Lost", LastMessage());
    EXPECT_TRUE(m_game.torpedoes.empty());
    EXPECT_EQ(0, m_scene.CountInstances("PHOTON TORPEDO"));
    // The torpedo's light leaves the scene together with it.
    EXPECT_TRUE(m_game.scene.GetLights().empty());
}

// Three torpedoes ignite a gas giant; three more age the sun, the second of
// them through a supernova that sweeps the quadrant.
TEST_F(CombatTest, TheStarChainRunsFromGasGiantToBlackHole)
{
    // The giant sits on the torpedo's course; the friendly world and the second gas giant are
    // there for the supernova to strike.
    sSectorObject& giant = PutHere(3, 4, Planet, GasGiant, 0);
    sSectorObject& friendly = PutHere(6, 6, Planet, Inhabited, Friendly);
    sSectorObject& gas = PutHere(6, 1, Planet, GasGiant, 1);
    // A cube in the quadrant for the supernova to destroy.
    PutHere(0, 7, Cube, 0, 250);
    Start();
    cScriptedRandom random({});
    const char* const keys[] = {"GAS GIANT", "GAS GIANT", "TYPE 1 STAR", "RED GIANT", "WHITE DWARF", "BLACK HOLE"};
    for (int shot = 0; shot < 6; ++shot) {
        SCOPED_TRACE(shot);
        // The fifth shot turns the red giant into a white dwarf through a supernova, and the
        // cube's explosion takes a second draw.
        if (shot == 4)
            TorpedoEast(random, {0, 0}); // and the cube's explosion
        else
            TorpedoEast(random, {0});
        EXPECT_EQ(keys[shot], m_scene.KeyOf(giant.instance));
        TickUntilQuiet();
    }
    EXPECT_EQ(1, m_game.cubesDestroyed);
    EXPECT_EQ(DeadWorld, friendly.subtype);
    EXPECT_EQ(DeadWorld, gas.subtype);
    EXPECT_EQ(1, m_game.worldsStruck) << "only the inhabited world counts";
    EXPECT_TRUE(m_game.enemyCubes.empty());
    int supernovas = 0;
    for (const std::string& call : m_scene.m_calls)
        supernovas += call == "SpawnSupernova -5 5";
    // Only the red giant's shot sets off a supernova.
    EXPECT_EQ(1, supernovas);
}

// Two torpedoes launched between the same two ticks reach the cube together:
// the first destroys it, the second flies on.
TEST_F(CombatTest, ACubeIsDestroyedOnceByTwoTorpedoes)
{
    PutHere(3, 4, Cube, 0, 250);
    Start();
    // Two tube rolls, then an explosion and a damage roll of 90: 290 points destroy the 250-point
    // cube.
    cScriptedRandom random({0, 0, 0, 90});
    Launch(kEast);
    Launch(kEast);
    Ticks(2);
    EXPECT_EQ(1, m_game.cubesDestroyed);
    EXPECT_EQ(1u, m_game.torpedoes.size());
    // After tick 2 the second torpedo is in sector 3, so five more ticks carry it past sector 7
    // and out of the quadrant.
    Ticks(5);
    EXPECT_EQ("Torpedo Lost", LastMessage());
}

TEST_F(CombatTest, ASupernovaPassesOverACubeDestroyedInTheSameTick)
{
    PutHere(3, 4, Cube, 0, 250);
    PutHere(1, 2, Star, RedGiant, 0);
    Start();
    // Launches; the cube's explosion and damage; the star's explosion.
    cScriptedRandom random({0, 0, 0, 90, 0});
    Launch(kEast);
    // The north torpedo meets the red giant at sector (1, 2) on the same second tick in which the
    // east one destroys the cube.
    Launch(kNorth);
    Ticks(2);
    // The supernova does not count the cube a second time.
    EXPECT_EQ(1, m_game.cubesDestroyed);
    EXPECT_EQ("Torpedo detonated in red giant, causing supernova", LastMessage());
}

TEST_F(CombatTest, TwoBeamsLandingOnOneCubeInOneTickDestroyItOnce)
{
    sSectorObject& cube = PutHere(4, 4, Cube, 0, 100);
    Start();
    m_inspector.m_inspected = &cube;
    // Two beams at one cube before any tick.
    m_game.FirePhasers(0, 100);
    m_game.FirePhasers(0, 100);
    ASSERT_EQ(2u, m_game.beams.size());
    cScriptedRandom random({60, 0}); // the hit, then the explosion
    Ticks(10);
    EXPECT_EQ(1, m_game.cubesDestroyed);
    EXPECT_EQ(999 - 200, m_ship.energy) << "each beam takes its damage in energy";
    int told = 0;
    for (const std::string& message : m_ship.GetLog())
        told += message == "100 point hit on enemy at sector 4, 4";
    // The hit is reported once.
    EXPECT_EQ(1, told);
}

TEST_F(CombatTest, APlayerBeamLandsAfterItsCountdownWithinHalfToOneAndAHalfTimesItsDamage)
{
    sSectorObject& cube = PutHere(4, 4, Cube, 0, 290);
    Start();
    m_ship.phasers = 50;
    // With phasers at 50, the 200 asked becomes a beam of 100.
    m_game.FirePhasers(1, 200);
    EXPECT_EQ("Firing phasers...", LastMessage());
    EXPECT_EQ(std::vector<std::string>{"PlayLooping"}, Sound(kSoundPhaser));
    ASSERT_EQ(1u, m_game.beams.size());
    EXPECT_EQ(20, m_game.beams.front().countdown);
    EXPECT_EQ(100, m_game.beams.front().damage);
    cScriptedRandom random({});
    // Nineteen ticks leave the cube untouched; the beam lands on the twentieth.
    Ticks(19);
    EXPECT_EQ(290, cube.value);
    random.Add(99);
    Tick();
    // The roll of 99 takes 149 off the cube, near the top of half to one and a half times the
    // beam's 100, while the log reports the beam's 100.
    EXPECT_EQ(290 - 149, cube.value);
    EXPECT_EQ("100 point hit on enemy at sector 4, 4", LastMessage());
    // The ship has paid the beam's 100 energy, not the 200 asked.
    EXPECT_EQ(899, m_ship.energy);
    EXPECT_TRUE(m_game.beams.empty());
}

TEST_F(CombatTest, PhasersHoldFireWhileATorpedoFliesOrABeamIsDrawn)
{
    PutHere(4, 4, Cube, 0, 290);
    Start();
    m_game.beamDrawn = true;
    // Refused while a beam is drawn.
    m_game.FirePhasers(1, 100);
    m_game.beamDrawn = false;
    cScriptedRandom random({0});
    Launch(kNorth);
    // Refused again while the north torpedo flies.
    m_game.FirePhasers(1, 100);
    EXPECT_TRUE(m_game.beams.empty());
    EXPECT_TRUE(Sound(kSoundPhaser).empty());
}

TEST_F(CombatTest, ASingleBeamCyclesThroughTheCubesWithACounterThatWrapsAtTen)
{
    PutHere(5, 1, Cube, 0, 290);
    PutHere(5, 4, Cube, 0, 290);
    sSectorObject& third = PutHere(5, 6, Cube, 0, 290);
    Start();
    std::vector<int> rows;
    for (int i = 0; i < 12; ++i) {
        m_game.FirePhasers(0, 10);
        rows.push_back(m_game.beams.back().targetY);
    }
    // The counter picks the cubes in turn, going round the three, so counts 0 to 9 give rows 1, 4,
    // 6 repeating; at ten it wraps to 0, so shots eleven and twelve go to rows 1 and 4 and leave
    // it at 2.
    EXPECT_EQ((std::vector<int>{1, 4, 6, 1, 4, 6, 1, 4, 6, 1, 1, 4}), rows);
    // An inspected cube takes the beam; the counter stays.
    m_inspector.m_inspected = &third;
    m_game.FirePhasers(0, 10);
    EXPECT_EQ(6, m_game.beams.back().targetY);
    EXPECT_EQ(2, m_game.phaserTargetCounter);
}

TEST_F(CombatTest, ABeamStopsAtThePlanetBetweenTheShipAndTheCube)
{
    PutHere(3, 4, Planet, DeadWorld);
    PutHere(6, 4, Cube, 0, 290);
    PutHere(1, 7, Cube, 0, 290);
    Start();
    std::vector<sBeamTarget> targets;
    // One target per cube: the cube behind the planet is hit on the planet at (3, 4), and the
    // clear one is hit at (1, 7) from the ship's sector (1, 4).
    m_game.BuildBeamTargets(targets);
    ASSERT_EQ(2u, targets.size());
    EXPECT_EQ(3, targets[0].hitX);
    EXPECT_EQ(4, targets[0].hitY);
    EXPECT_EQ(1, targets[1].hitX);
    EXPECT_EQ(7, targets[1].hitY);
    EXPECT_EQ(1, targets[1].fromX);
    EXPECT_EQ(4, targets[1].fromY);

    // Its hit lands on the planet and tells nothing.
    m_ship.AddMessage("before");
    m_game.FirePhasers(1, 100);
    m_ship.AddMessage("before");
    cScriptedRandom random({0});
    Ticks(10);
    // The newest entry is the hit on the clear cube and the second "before" is just behind it, so
    // the hit on the planet added no line.
    EXPECT_EQ("50 point hit on enemy at sector 1, 7", m_ship.GetLog().front());
    EXPECT_EQ("before", *std::next(m_ship.GetLog().begin()));
}

TEST_F(CombatTest, AnEffectGrowsFadesAndLeavesTheSceneAtItsTenthTick)
{
    Start();
    cScriptedRandom random({0});
    // Spawning an explosion starts an effect, and the one scripted value is drawn for it.
    m_scene.SpawnExplosion(5.0f, -15.0f);
    sSceneEffect& effect = m_game.effects.front();
    cQVSceneObject* fan = effect.instance;
    // After one update the flash has grown to 3.5 and turned 0.13, its light and fan colour are at
    // their first step, and a debris piece has moved by 1 on x and -2 on z from the centre.
    m_game.UpdateEffects();
    EXPECT_FLOAT_EQ(3.5f, effect.scale);
    EXPECT_FLOAT_EQ(0.13f, effect.angle);
    EXPECT_EQ(MakeColor(211, 0, 0, 0), effect.light->GetDiffuse());
    EXPECT_EQ(MakeColor(255, 255, 255, 191), fan->GetPolygons()[3].material.colors[cQVMaterial::kEmissive]);
    EXPECT_FLOAT_EQ(5.0f, fan->GetTransform().GetTranslation().x);
    EXPECT_FLOAT_EQ(-15.0f, fan->GetTransform().GetTranslation().z);
    const sDebrisPiece& piece = effect.debris.front();
    EXPECT_FLOAT_EQ(6.0f, piece.position[0]);
    EXPECT_FLOAT_EQ(-17.0f, piece.position[2]);
    EXPECT_FLOAT_EQ(0.25f, piece.angle[1]);
    for (int tick = 2; tick <= 8; ++tick)
        m_game.UpdateEffects();
    EXPECT_TRUE(effect.active);
    m_game.UpdateEffects();
    EXPECT_FALSE(effect.active);
    EXPECT_EQ(MakeColor(0, 0, 0, 0), effect.light->GetDiffuse());
    m_game.UpdateEffects();
    EXPECT_TRUE(m_game.effects.empty());
    EXPECT_EQ(0, m_scene.CountInstances("RADIAL EXPLOSION"));
    EXPECT_EQ(0, m_scene.CountInstances("DEBRIS1"));
    EXPECT_TRUE(m_game.scene.GetLights().empty());
}

TEST_F(CombatTest, AChangeOfKindReplacesTheInstanceWithItsLightAndSpin)
{
    sSectorObject& star = PutHere(5, 5, Star, YellowSun, 0);
    sSectorObject& giant = PutHere(2, 2, Planet, GasGiant, 2);
    Start();
    // Only the yellow sun lights the scene, and only the gas giant spins.
    ASSERT_EQ(1u, m_game.scene.GetLights().size());
    ASSERT_EQ(1u, m_game.spinning.size());
    // ChangeSectorObject swaps in an instance of the new kind and adds or removes its light and
    // spin to match.
    m_game.ChangeSectorObject(star, Star, BlackHole, 0);
    EXPECT_TRUE(m_game.scene.GetLights().empty()) << "a black hole has no light";
    // The gas giant becomes a star: its spin goes and a light comes.
    m_game.ChangeSectorObject(giant, Star, YellowSun, 0);
    EXPECT_TRUE(m_game.spinning.empty());
    EXPECT_EQ(1u, m_game.scene.GetLights().size());
    EXPECT_EQ("TYPE 1 STAR", m_scene.KeyOf(giant.instance));
}

} // namespace
