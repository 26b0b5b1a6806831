// Saved games: one chunk file a slot. A save writes a new file beside the
// slot and moves it over the slot only when every record and the close
// succeeded; a load reads and checks the whole file into scratch before any
// of it replaces the running game.
#include <string>

#include "game/model/GameScreens.h"
#include "game/model/GameState.h"
#include "game/model/HighScores.h"
#include "game/model/NewGameForces.h"
#include "game/save/ChunkFile.h"
#include "game/save/FileMove.h"
#include "game/save/RecordBytes.h"

namespace {

constexpr u32 kVersionTag = ChunkTag("VERS");
constexpr u32 kLabelTag = ChunkTag("FNAM");
constexpr u32 kNameTag = ChunkTag("NAME");
constexpr u32 kStateTag = ChunkTag("APPR");
constexpr u32 kGalaxyTag = ChunkTag("GLXY");
constexpr u32 kShipTag = ChunkTag("SHIP");
const int kVersion = 1;
const std::size_t kMaxName = 255;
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

enum eLoadResult
{
    kLoaded,
    kCannotOpen,
    kOtherVersion,
    kDamaged
};

int Fixed(float value)
{
    return static_cast<int>(value * 65536.0);
}

void PutState(cRecordWriter& writer, const cGameState& game)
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

bool WriteInt(cChunkFile& file, u32 tag, int value)
{
    cRecordWriter writer;
    writer.PutInt(value);
    return file.WriteChunk(tag, writer.Bytes().data(), static_cast<u32>(writer.Bytes().size()));
}

// An empty text is no record, and no failure.
bool WriteText(cChunkFile& file, u32 tag, const std::string& text)
{
    return text.empty() || file.WriteChunk(tag, text.data(), static_cast<u32>(text.size()));
}

bool WriteRecords(cChunkFile& file, const cGameState& game, const char* label)
{
    cRecordWriter state;
    PutState(state, game);
    // The name is cut where every reader of names stops.
    const std::string name = game.playerName.substr(0, kMaxName);
    return WriteInt(file, kVersionTag, kVersion) && WriteText(file, kLabelTag, label) &&
           WriteText(file, kNameTag, name) &&
           file.WriteChunk(kStateTag, state.Bytes().data(), static_cast<u32>(state.Bytes().size())) &&
           WriteInt(file, kGalaxyTag, 1) && game.galaxy.Write(file) && WriteInt(file, kShipTag, 1) &&
           game.ship.Write(file);
}

bool InRange(int value, int low, int high)
{
    return value >= low && value <= high;
}

// A saved game as read, before it replaces the running one.
struct sLoadedGame
{
    std::string name;
    bool hasState = false;
    int state[kStateValues] = {};
    bool hasGalaxy = false;
    cGalaxy galaxy;
    bool hasShip = false;
    cPlayerShip ship;
};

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
bool ReadState(const tRecordBytes& data, int (&state)[kStateValues])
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

bool ReadVersion(const tRecordBytes& data, bool& otherVersion)
{
    cRecordReader reader(data);
    int version = 0;
    if (!reader.GetInt(version) || reader.BytesLeft() != 0)
        return false;
    otherVersion = version != kVersion;
    return true;
}

eLoadResult ReadRecord(cChunkFile& file, u32 tag, sLoadedGame& loaded)
{
    tRecordBytes data;
    if (!ReadRecordBytes(file, data))
        return kDamaged;
    if (tag == kVersionTag) {
        bool otherVersion = false;
        if (!ReadVersion(data, otherVersion))
            return kDamaged;
        return otherVersion ? kOtherVersion : kLoaded;
    }
    if (tag == kNameTag) {
        if (data.size() > kMaxName)
            return kDamaged;
        // The name is the text up to its first zero byte.
        loaded.name = std::string(data.begin(), data.end()).c_str();
        return kLoaded;
    }
    if (tag == kStateTag) {
        loaded.hasState = ReadState(data, loaded.state);
        return loaded.hasState ? kLoaded : kDamaged;
    }
    if (tag == kGalaxyTag) {
        loaded.hasGalaxy = loaded.galaxy.Read(file);
        return loaded.hasGalaxy ? kLoaded : kDamaged;
    }
    loaded.hasShip = loaded.ship.Read(file);
    return loaded.hasShip ? kLoaded : kDamaged;
}

eLoadResult ReadSavedGame(const char* fileName, sLoadedGame& loaded)
{
    cChunkFileHandle file;
    if (!file->OpenRead(fileName))
        return kCannotOpen;
    while (file->CurrentChunkLength() != 0) {
        const u32 tag = file->CurrentChunkId();
        const bool known =
            tag == kVersionTag || tag == kNameTag || tag == kStateTag || tag == kGalaxyTag || tag == kShipTag;
        if (!known) {
            if (!file->SkipChunk())
                return kDamaged;
            continue;
        }
        const eLoadResult result = ReadRecord(*file, tag, loaded);
        if (result != kLoaded)
            return result;
    }
    // A game needs its galaxy and its ship; a file cut anywhere is damaged.
    if (!file->EndedCleanly() || !loaded.hasGalaxy || !loaded.hasShip)
        return kDamaged;
    return kLoaded;
}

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

void Commit(cGameState& game, sLoadedGame& loaded)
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

std::string LoadFailureText(eLoadResult result, const char* fileName)
{
    const std::string name = fileName;
    switch (result) {
    case kCannotOpen:
        return "The saved game " + name + " cannot be opened";
    case kOtherVersion:
        return "The saved game " + name + " is from another version";
    default:
        return "The saved game " + name + " is damaged";
    }
}

// The new file replaces the slot only when whole; a failed one is removed.
bool WriteSavedGame(const cGameState& game, const char* fileName, const char* label)
{
    const std::string temporary = std::string(fileName) + ".new";
    bool written = false;
    {
        cChunkFileHandle file;
        if (file->OpenWrite(temporary.c_str())) {
            written = WriteRecords(*file, game, label);
            // Closing flushes: its answer counts like every write's.
            written = file->Close() && written;
        }
    }
    if (written && MoveFileOver(temporary.c_str(), fileName))
        return true;
    DiscardFile(temporary.c_str());
    return false;
}

} // namespace

bool cGameState::SaveGame(const char* fileName, const char* label)
{
    // The file has no place for a lost ship: saved while its explosion fades,
    // the game would load as a live one. It is refused as a failed save is.
    if (!shipLost && !ship.IsDestroyed() && WriteSavedGame(*this, fileName, label))
        return true;
    ShowGameMessage(("The game could not be saved to " + std::string(fileName)).c_str(), kOk);
    return false;
}

bool cGameState::LoadGame(const char* fileName)
{
    sLoadedGame loaded;
    const eLoadResult result = ReadSavedGame(fileName, loaded);
    if (result != kLoaded) {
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
