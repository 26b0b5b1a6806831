// The game state's saves and loads. The file's format is game/save's; the
// game gives it the APPR record's body and its galaxy's and ship's records,
// and a load reads and checks the whole file into scratch before any of it
// replaces the running game.
#include <string>

#include "game/model/GameScreens.h"
#include "game/model/GameState.h"
#include "game/model/HighScores.h"
#include "game/model/NewGameForces.h"
#include "game/save/ChunkFile.h"
#include "game/save/RecordBytes.h"
#include "game/save/SavedGameFile.h"

namespace {

const int kOk = 1;

// The twelve values at the head of APPR, in file order.
enum eStateValue
{
    kShownX,
    kShownY,
    kIdleTicks,
    kCameraYaw,
    kHoursLeft,
    kCubesDestroyed,
    kPlanetsAssimilated,
    kWorldsStruck,
    kStarbaseAttacks,
    kHoursUsed,
    kScore,
    kDifficulty,
    kStateValues
};

const int kTorpedoValues = 5;
const int kBeamValues = 11;

int Fixed(float value)
{
    return static_cast<int>(value * 65536.0);
}

void PutStateRecord(cRecordWriter& writer, const cGameState& game)
{
    const int values[kStateValues] = {game.shownQuadrantX,      game.shownQuadrantY, game.idleTicks,
                                      game.cameraYaw,           game.hoursLeft,      game.cubesDestroyed,
                                      game.planetsAssimilated,  game.worldsStruck,   game.starbaseAttacks,
                                      game.hoursUsed,           game.score,          game.difficulty};
    for (int value : values)
        writer.PutInt(value);
    writer.PutInt(static_cast<int>(game.torpedoes.size()));
    for (const sTorpedo& torpedo : game.torpedoes) {
        for (float value : {torpedo.x, torpedo.y, torpedo.heading, torpedo.originX, torpedo.originY})
            writer.PutInt(Fixed(value));
    }
    writer.PutInt(static_cast<int>(game.beams.size()));
    for (const sPhaserBeam& beam : game.beams) {
        for (int end = 0; end < 2; ++end) {
            writer.PutInt(static_cast<int>(beam.ends[end].x));
            writer.PutInt(static_cast<int>(beam.ends[end].y));
            writer.PutInt(static_cast<int>(beam.ends[end].z));
        }
        for (int value : {beam.targetX, beam.targetY, beam.countdown, beam.damage, beam.fromEnemy ? 1 : 0})
            writer.PutInt(value);
    }
}

bool InRange(int value, int low, int high)
{
    return value >= low && value <= high;
}

// Values no game reaches are refused, so that the clock's, the moves' and
// the landings' arithmetic stays far from overflow after any load:
// - Hours left start at kMostNewGameHours at most and nothing adds hours.
//   Each clock hour moves one from hours left to hours used, and moves and
//   landings take from hours left alone: the two together never pass it.
// - Hours left fall below 0 only by moves and landings made while shots
//   still fly once the hours have run out; the game ends at the first tick
//   with nothing in flight. Idle ticks return to 0 each hour and pass an
//   hour's 31 only while shots fly. The counters count hits on and changes
//   of a galaxy's objects. None comes near kMostCount, which leaves more
//   than two thousand million ticks, hours and hits before an overflow.
// - The score is 0 until a game is won, then at most kBestWonGameScore.
const int kMostCount = 1000000;

bool IsValidState(const int (&state)[kStateValues])
{
    if (!InRange(state[kShownX], 0, 7) || !InRange(state[kShownY], 0, 7) || !InRange(state[kCameraYaw], 0, 359) ||
        !InRange(state[kDifficulty], cGameState::kEasy, cGameState::kHard))
        return false;
    for (int counter : {kIdleTicks, kCubesDestroyed, kPlanetsAssimilated, kWorldsStruck, kStarbaseAttacks,
                        kHoursUsed}) {
        if (!InRange(state[counter], 0, kMostCount))
            return false;
    }
    return InRange(state[kHoursLeft], -kMostCount, kMostNewGameHours) &&
           state[kHoursLeft] + state[kHoursUsed] <= kMostNewGameHours && InRange(state[kScore], 0, kBestWonGameScore);
}

// The state values, then the torpedoes and beams in flight: their counts
// must account for the record exactly. What was in flight is not kept: the
// loaded game's scene is built afresh.
bool ReadStateRecord(const tRecordBytes& data, int (&state)[kStateValues])
{
    cRecordReader reader(data);
    for (int& value : state) {
        if (!reader.GetInt(value))
            return false;
    }
    int torpedoCount = 0;
    if (!reader.GetInt(torpedoCount) || torpedoCount < 0 ||
        static_cast<std::size_t>(torpedoCount) > reader.BytesLeft() / (4 * kTorpedoValues))
        return false;
    int skipped = 0;
    for (int i = 0; i < torpedoCount * kTorpedoValues; ++i)
        reader.GetInt(skipped);
    int beamCount = 0;
    if (!reader.GetInt(beamCount) || beamCount < 0)
        return false;
    const unsigned long long beamBytes = static_cast<unsigned long long>(beamCount) * 4 * kBeamValues;
    return reader.BytesLeft() == beamBytes && IsValidState(state);
}

// A saved game as read, before it replaces the running one.
class cLoadedGame final : public cISavedGameReader
{
public:
    bool ReadState(const tRecordBytes& data) override
    {
        hasState = ReadStateRecord(data, state);
        return hasState;
    }
    bool ReadGalaxy(cChunkFile& file) override { return galaxy.Read(file); }
    bool ReadShip(cChunkFile& file) override { return ship.Read(file); }

    std::string name;
    bool hasState = false;
    int state[kStateValues] = {};
    cGalaxy galaxy;
    cPlayerShip ship;
};

// The running game as a save writes it.
class cGameToSave final : public cISavedGameWriter
{
public:
    explicit cGameToSave(const cGameState& game) : m_game(game) {}

    void PutState(cRecordWriter& writer) const override { PutStateRecord(writer, m_game); }
    bool WriteGalaxy(cChunkFile& file) const override { return m_game.galaxy.Write(file); }
    bool WriteShip(cChunkFile& file) const override { return m_game.ship.Write(file); }

private:
    const cGameState& m_game;
};

void ApplyState(cGameState& game, const int (&state)[kStateValues])
{
    game.shownQuadrantX = state[kShownX];
    game.shownQuadrantY = state[kShownY];
    game.idleTicks = state[kIdleTicks];
    game.cameraYaw = state[kCameraYaw];
    game.hoursLeft = state[kHoursLeft];
    game.cubesDestroyed = state[kCubesDestroyed];
    game.planetsAssimilated = state[kPlanetsAssimilated];
    game.worldsStruck = state[kWorldsStruck];
    game.starbaseAttacks = state[kStarbaseAttacks];
    game.hoursUsed = state[kHoursUsed];
    game.score = state[kScore];
    game.difficulty = state[kDifficulty];
}

void Commit(cGameState& game, cLoadedGame& loaded)
{
    game.screenScene->ClearScene();
    game.playerName = loaded.name;
    if (loaded.hasState)
        ApplyState(game, loaded.state);
    game.galaxy = std::move(loaded.galaxy);
    // The drive's distance setting is not part of a saved game. The loaded
    // ship has no path: one pending from the old game belongs to it.
    const int warp = game.ship.warp;
    game.ship = std::move(loaded.ship);
    game.ship.warp = warp;
    game.ship.ClearPath();
    game.screenScene->BuildQuadrantScene(game.shownQuadrantX, game.shownQuadrantY);
    game.screenInspector->InspectObject(nullptr);
    game.GameState = cGameState::kRunning;
    game.shipLost = game.ship.IsDestroyed();
}

std::string LoadFailureText(eSavedGameRead result, const char* fileName)
{
    const std::string name = fileName;
    switch (result) {
    case kSavedGameCannotOpen:
        return "The saved game " + name + " cannot be opened";
    case kSavedGameOtherVersion:
        return "The saved game " + name + " is from another version";
    default:
        return "The saved game " + name + " is damaged";
    }
}

} // namespace

bool cGameState::SaveGame(const char* fileName, const char* label)
{
    // The file has no place for a lost ship: saved while its explosion fades,
    // the game would load as a live one. It is refused as a failed save is.
    if (!shipLost && !ship.IsDestroyed() && WriteSavedGame(fileName, label, playerName, cGameToSave(*this)))
        return true;
    ShowGameMessage(("The game could not be saved to " + std::string(fileName)).c_str(), kOk);
    return false;
}

bool cGameState::LoadGame(const char* fileName)
{
    cLoadedGame loaded;
    const eSavedGameRead result = ReadSavedGame(fileName, loaded.name, loaded);
    if (result != kSavedGameRead) {
        ShowGameMessage(LoadFailureText(result, fileName).c_str(), kOk);
        return false;
    }
    Commit(*this, loaded);
    return true;
}

int cGameState::OpenSaveGameDialog()
{
    return screenDialogs->RunSaveGame();
}

// Answers 1 only when a game was loaded, so a menu stays open after a
// refused file.
int cGameState::OpenLoadGameDialog()
{
    std::string fileName;
    const int result = screenDialogs->RunLoadGame(fileName);
    if (result != 1)
        return result;
    return LoadGame(fileName.c_str()) ? 1 : 0;
}
