#include "tests/e2e/game/CraftedGame.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "framework/app/QVRandom.h"
#include "game/model/GameState.h"
#include "game/model/HighScores.h"
#include "tests/game/support/GameDriver.h"

namespace {

const double kPi = 3.14159265358979323846;
// More than a few of the cube's beams (150 at most each) before they wear through.
const int kWonGameShields = 500;

// A setting with a whole number, or a pair "x,y", in a range.
struct sNumberKey
{
    const char* key;
    int low;
    int high;
    bool pair;
};

const sNumberKey kNumberKeys[] = {
    {"seed", 0, 0x7FFFFFFF, false},  {"difficulty", 100, 102, false}, {"quadrant", 0, 7, true},
    {"sector", 0, 7, true},          {"heading", -359, 359, false},   {"yaw", 0, 359, false},
    {"hours", -999, 999, false},     {"energy", 0, 999, false},       {"shields", 0, 999, false},
    {"shieldsup", 0, 1, false},      {"torpedoes", 0, 10, false},     {"systems", 0, 100, false},
    {"shieldgen", 0, 100, false},    {"sensors", 0, 100, false},      {"map", 0, 100, false},
    {"engines", 0, 100, false},      {"phasers", 0, 100, false},      {"tubes", 0, 100, false},
    {"computer", 0, 100, false},     {"cubes", 0, 99, false},         {"destroyed", 0, 999999, false},
    {"assimilated", 0, 999999, false}, {"struck", 0, 999999, false},  {"attacks", 0, 999999, false},
    {"hoursused", 0, 999999, false}, {"score", 0, 999999, false},     {"won", 0, 1, false},
    {"strength", 1, 299, false},
};

// The seven systems by their field order in the ship.
const char* const kSystemKeys[cPlayerShip::kSystemCount] = {"shieldgen", "sensors", "map",     "engines",
                                                             "phasers",   "tubes",   "computer"};

const sNumberKey* FindNumberKey(const std::string& key)
{
    for (const sNumberKey& entry : kNumberKeys) {
        if (key == entry.key)
            return &entry;
    }
    return nullptr;
}

bool ParseInt(const std::string& text, int low, int high, int& value)
{
    if (text.empty())
        return false;
    errno = 0;
    char* end = nullptr;
    const long parsed = std::strtol(text.c_str(), &end, 10);
    if (*end != '\0' || errno != 0 || parsed < low || parsed > high)
        return false;
    value = static_cast<int>(parsed);
    return true;
}

bool ParsePair(const std::string& text, int low, int high, int& x, int& y)
{
    const std::string::size_type comma = text.find(',');
    return comma != std::string::npos && ParseInt(text.substr(0, comma), low, high, x) &&
           ParseInt(text.substr(comma + 1), low, high, y);
}

// Reads a setting that ParseCraftSetting has checked.
class cSettings
{
public:
    explicit cSettings(const tCraftSettings& settings) : m_settings(settings) {}

    bool Has(const char* key) const { return m_settings.count(key) != 0; }
    std::string Text(const char* key, const std::string& fallback = "") const
    {
        return Has(key) ? m_settings.at(key) : fallback;
    }
    int Number(const char* key, int fallback) const
    {
        return Has(key) ? std::atoi(m_settings.at(key).c_str()) : fallback;
    }
    void Pair(const char* key, int& x, int& y) const
    {
        if (Has(key))
            ParsePair(m_settings.at(key), 0, 7, x, y);
    }

private:
    const tCraftSettings& m_settings;
};

// Makes gGame the crafted game for as long as it is crafted.
class cCurrentGame
{
public:
    explicit cCurrentGame(cGameState& game) : m_previous(gGame) { gGame = &game; }
    ~cCurrentGame() { gGame = m_previous; }

private:
    cGameState* m_previous;
};

void RemoveObjectsAt(cQuadrant& quadrant, int x, int y)
{
    quadrant.objects.remove_if([x, y](const sSectorObject& object) { return object.x == x && object.y == y; });
}

void RemoveAllCubes(cGalaxy& galaxy)
{
    for (cQuadrant& quadrant : galaxy.quadrants)
        quadrant.objects.remove_if([](const sSectorObject& object) { return object.type == Cube; });
}

// Keeps the first `count` cubes in galaxy order.
bool KeepCubes(cGalaxy& galaxy, int count, std::string& error)
{
    if (galaxy.CountType(Cube) < count) {
        error = "the new game has only " + std::to_string(galaxy.CountType(Cube)) + " cubes";
        return false;
    }
    int kept = 0;
    for (cQuadrant& quadrant : galaxy.quadrants) {
        quadrant.objects.remove_if([&kept, count](const sSectorObject& object) {
            return object.type == Cube && kept++ >= count;
        });
    }
    return true;
}

// The ship stands alone in its quadrant but for one cube in the sector right
// above it, where a torpedo at heading 0 arrives on its first step, and
// nothing else in the galaxy is a cube: one hit wins the game. The quadrant
// holds no planet a cube would walk to, and raised shields take the cube's
// fire while the player takes time, so that no hit brings the tubes below
// 100 and makes the torpedo fail.
void CraftWonGame(cGameState& game, int strength)
{
    cPlayerShip& ship = game.ship;
    if (ship.galaxyY % 8 == 0)
        ++ship.galaxyY;
    RemoveAllCubes(game.galaxy);
    cQuadrant& quadrant = game.galaxy.Quadrant(ship.galaxyX / 8, ship.galaxyY / 8);
    quadrant.objects.clear();
    sSectorObject cube;
    cube.x = ship.galaxyX % 8;
    cube.y = ship.galaxyY % 8 - 1;
    cube.type = Cube;
    cube.value = strength;
    quadrant.objects.push_back(cube);
    ship.heading = 0.0f;
    ship.shields = kWonGameShields;
    ship.shieldsUp = true;
}

// The bridge shows a heading's whole degrees truncated: a heading is stored
// half a degree past its value, so that the saved fixed-point value reads
// back as that value whatever the rounding; 0 stays exactly 0.
float HeadingRadians(int degrees)
{
    if (degrees == 0)
        return 0.0f;
    const double past = degrees > 0 ? degrees + 0.5 : degrees - 0.5;
    return static_cast<float>(past * kPi / 180.0);
}

void SetShipValues(const cSettings& settings, cPlayerShip& ship)
{
    if (settings.Has("heading"))
        ship.heading = HeadingRadians(settings.Number("heading", 0));
    ship.energy = settings.Number("energy", ship.energy);
    ship.shields = settings.Number("shields", ship.shields);
    ship.shieldsUp = settings.Number("shieldsup", ship.shieldsUp ? 1 : 0) != 0;
    ship.torpedoes = settings.Number("torpedoes", ship.torpedoes);
    for (int i = 0; i < cPlayerShip::kSystemCount; ++i)
        ship.System(i) = settings.Number(kSystemKeys[i], settings.Number("systems", ship.System(i)));
}

void SetCounters(const cSettings& settings, cGameState& game)
{
    game.cameraYaw = settings.Number("yaw", game.cameraYaw);
    game.hoursLeft = settings.Number("hours", game.hoursLeft);
    game.cubesDestroyed = settings.Number("destroyed", game.cubesDestroyed);
    game.planetsAssimilated = settings.Number("assimilated", game.planetsAssimilated);
    game.worldsStruck = settings.Number("struck", game.worldsStruck);
    game.starbaseAttacks = settings.Number("attacks", game.starbaseAttacks);
    game.hoursUsed = settings.Number("hoursused", game.hoursUsed);
    game.score = settings.Number("score", game.score);
}

// Moves the ship to the quadrant and sector set, clearing its sector, and
// shows its quadrant.
void PlaceShip(const cSettings& settings, cGameState& game)
{
    cPlayerShip& ship = game.ship;
    int qx = ship.galaxyX / 8, qy = ship.galaxyY / 8, sx = ship.galaxyX % 8, sy = ship.galaxyY % 8;
    settings.Pair("quadrant", qx, qy);
    settings.Pair("sector", sx, sy);
    ship.galaxyX = qx * 8 + sx;
    ship.galaxyY = qy * 8 + sy;
    RemoveObjectsAt(game.galaxy.Quadrant(qx, qy), sx, sy);
}

// The condition the game clock gives the ship at its first tick, so that the
// saved one is the one the Status panel shows.
int ClockCondition(const cGameState& game)
{
    const cPlayerShip& ship = game.ship;
    if (game.galaxy.Quadrant(ship.galaxyX / 8, ship.galaxyY / 8).CountType(Cube) > 0)
        return 2;
    return ship.energy + ship.shields < 100 ? 4 : 1;
}

bool Craft(const cSettings& settings, cGameState& game, std::string& error)
{
    const bool won = settings.Number("won", 0) != 0;
    if (won && (settings.Has("heading") || settings.Has("cubes"))) {
        error = "won=1 sets the heading (0) and the cubes (1) itself";
        return false;
    }
    SeedRandom(static_cast<unsigned>(settings.Number("seed", 1)));
    game.difficulty = settings.Number("difficulty", cGameState::kEasy);
    game.playerName = settings.Text("name");
    game.StartNewGame();
    // Nothing of the scene is kept: the objects below change freely.
    game.screenScene->ClearScene();

    PlaceShip(settings, game);
    if (won)
        CraftWonGame(game, settings.Number("strength", 1));
    else if (settings.Has("cubes") && !KeepCubes(game.galaxy, settings.Number("cubes", 0), error))
        return false;
    SetShipValues(settings, game.ship);
    SetCounters(settings, game);
    game.shownQuadrantX = game.ship.galaxyX / 8;
    game.shownQuadrantY = game.ship.galaxyY / 8;
    game.ship.condition = ClockCondition(game);
    return true;
}

} // namespace

bool ParseCraftSetting(const std::string& argument, tCraftSettings& settings, std::string& error)
{
    const std::string::size_type equals = argument.find('=');
    if (equals == std::string::npos) {
        error = "not key=value: " + argument;
        return false;
    }
    const std::string key = argument.substr(0, equals);
    const std::string value = argument.substr(equals + 1);
    if (key != "name" && key != "label") {
        const sNumberKey* number = FindNumberKey(key);
        int x = 0, y = 0;
        if (!number) {
            error = "unknown key: " + key;
            return false;
        }
        const bool valid = number->pair ? ParsePair(value, number->low, number->high, x, y)
                                        : ParseInt(value, number->low, number->high, x);
        if (!valid) {
            error = key + "=" + value + ": expected " + (number->pair ? "x,y each " : "") +
                    std::to_string(number->low) + " to " + std::to_string(number->high);
            return false;
        }
    }
    settings[key] = value;
    return true;
}

bool CraftSavedGame(const tCraftSettings& settings, const char* fileName, std::string& error)
{
    cGameState game;
    cCurrentGame current(game);
    cGameDriver screens(game);
    if (!Craft(cSettings(settings), game, error))
        return false;
    if (!game.SaveGame(fileName, cSettings(settings).Text("label").c_str())) {
        error = std::string("the game's writer failed: ") + fileName;
        return false;
    }
    return true;
}

std::string DescribeGame(const cGameState& game)
{
    const cPlayerShip& ship = game.ship;
    std::ostringstream text;
    text << "difficulty=" << game.difficulty << "\n"
         << "name=" << game.playerName << "\n"
         << "quadrant=" << ship.galaxyX / 8 << "," << ship.galaxyY / 8 << "\n"
         << "sector=" << ship.galaxyX % 8 << "," << ship.galaxyY % 8 << "\n"
         << "heading=" << static_cast<int>(ship.heading * (180.0 / kPi)) << "\n"
         << "yaw=" << game.cameraYaw << "\n"
         << "hours=" << game.hoursLeft << "\n"
         << "energy=" << ship.energy << "\n"
         << "shields=" << ship.shields << "\n"
         << "shieldsup=" << (ship.shieldsUp ? 1 : 0) << "\n"
         << "torpedoes=" << ship.torpedoes << "\n"
         << "condition=" << ship.condition << "\n";
    for (int i = 0; i < cPlayerShip::kSystemCount; ++i)
        text << kSystemKeys[i] << "=" << ship.System(i) << "\n";
    text << "cubes=" << game.galaxy.CountType(Cube) << "\n"
         << "destroyed=" << game.cubesDestroyed << "\n"
         << "assimilated=" << game.planetsAssimilated << "\n"
         << "struck=" << game.worldsStruck << "\n"
         << "attacks=" << game.starbaseAttacks << "\n"
         << "hoursused=" << game.hoursUsed << "\n"
         << "score=" << game.score << "\n"
         << "wonscore="
         << WonGameScore(game.difficulty, game.hoursUsed, game.planetsAssimilated, game.worldsStruck,
                         game.starbaseAttacks)
         << "\n";
    // The one cube left, as a won game's target.
    for (int q = 0; q < 64 && game.galaxy.CountType(Cube) == 1; ++q) {
        for (const sSectorObject& object : game.galaxy.quadrants[q].objects) {
            if (object.type == Cube)
                text << "lastcube=" << q / 8 << "," << q % 8 << "," << object.x << "," << object.y << "\n"
                     << "strength=" << object.value << "\n";
        }
    }
    return text.str();
}
