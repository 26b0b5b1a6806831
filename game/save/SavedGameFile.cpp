/*
 * Saves by writing every record to fileName plus ".new", then moves that file over the slot only
 * once every write and the close succeed, and removes it otherwise. Loading walks the records,
 * hands known tags to ReadRecord and skips the rest. The game's reader consumes the galaxy's and
 * the ship's records after their marks.
 */
#include "game/save/SavedGameFile.h"

#include "game/save/ChunkFile.h"
#include "game/save/FileMove.h"
#include "game/save/SaveFormat.h"

namespace {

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

bool WriteRecords(cChunkFile& file, const char* label, const std::string& playerName, const cISavedGameWriter& game)
{
    // The state is gathered before anything is written. An empty state makes WriteChunk refuse the
    // APPR record, and then the whole save fails.
    cRecordWriter state;
    game.PutState(state);
    // The && chain stops at the first failed record and writes nothing after it.
    return WriteInt(file, kVersionTag, kSaveVersion) && WriteText(file, kLabelTag, label) &&
           WriteText(file, kNameTag, playerName.substr(0, kLongestSavedText)) &&
           file.WriteChunk(kStateTag, state.Bytes().data(), static_cast<u32>(state.Bytes().size())) &&
           WriteInt(file, kGalaxyMarkTag, 1) && game.WriteGalaxy(file) && WriteInt(file, kShipMarkTag, 1) &&
           game.WriteShip(file);
}

bool ReadVersion(const tRecordBytes& data, bool& otherVersion)
{
    cRecordReader reader(data);
    int version = 0;
    // The record must hold exactly four bytes: a VERS record with extra bytes counts as damaged.
    if (!reader.GetInt(version) || reader.BytesLeft() != 0)
        return false;
    otherVersion = version != kSaveVersion;
    return true;
}

// What of the file has been read so far.
struct sReadSoFar
{
    std::string& playerName;
    bool galaxy;
    bool ship;
};

eSavedGameRead ReadRecord(cChunkFile& file, u32 tag, sReadSoFar& read, cISavedGameReader& game)
{
    tRecordBytes data;
    if (!ReadRecordBytes(file, data))
        return kSavedGameDamaged;
    if (tag == kVersionTag) {
        bool otherVersion = false;
        if (!ReadVersion(data, otherVersion))
            return kSavedGameDamaged;
        // Another version stops the load at once, because ReadSavedGame returns any result other
        // than kSavedGameRead.
        return otherVersion ? kSavedGameOtherVersion : kSavedGameRead;
    }
    if (tag == kNameTag) {
        if (data.size() > kLongestSavedText)
            return kSavedGameDamaged;
        // The name is the text up to its first zero byte.
        read.playerName = std::string(data.begin(), data.end()).c_str();
        return kSavedGameRead;
    }
    if (tag == kStateTag)
        return game.ReadState(data) ? kSavedGameRead : kSavedGameDamaged;
    if (tag == kGalaxyMarkTag) {
        // The mark's own int has already been read and is not checked; ReadGalaxy starts with the
        // record after the mark current.
        read.galaxy = game.ReadGalaxy(file);
        return read.galaxy ? kSavedGameRead : kSavedGameDamaged;
    }
    // Only SHIP reaches here, because ReadSavedGame passes just the five known tags.
    read.ship = game.ReadShip(file);
    return read.ship ? kSavedGameRead : kSavedGameDamaged;
}

} // namespace

bool WriteSavedGame(const char* fileName, const char* label, const std::string& playerName,
                    const cISavedGameWriter& game)
{
    const std::string temporary = std::string(fileName) + ".new";
    bool written = false;
    {
        // The braces end the handle, releasing the stream, before the file is moved or removed.
        cChunkFileHandle file;
        if (file->OpenWrite(temporary.c_str())) {
            // WriteRecords may fail part way. The close below still runs because it is the first
            // operand.
            written = WriteRecords(*file, label, playerName, game);
            // Closing flushes: its answer counts like every write's.
            written = file->Close() && written;
        }
    }
    if (written && MoveFileOver(temporary.c_str(), fileName))
        return true;
    DiscardFile(temporary.c_str());
    return false;
}

eSavedGameRead ReadSavedGame(const char* fileName, std::string& playerName, cISavedGameReader& game)
{
    cChunkFileHandle file;
    if (!file->OpenRead(fileName))
        return kSavedGameCannotOpen;
    sReadSoFar read = {playerName, false, false};
    while (file->CurrentChunkLength() != 0) {
        const u32 tag = file->CurrentChunkId();
        // FNAM, GXDT, SDTA and MESG are not in this list: met at this level they are skipped, so
        // the slot label is never read back here.
        const bool known =
            tag == kVersionTag || tag == kNameTag || tag == kStateTag || tag == kGalaxyMarkTag || tag == kShipMarkTag;
        if (!known) {
            if (!file->SkipChunk())
                return kSavedGameDamaged;
            continue;
        }
        const eSavedGameRead result = ReadRecord(*file, tag, read, game);
        if (result != kSavedGameRead)
            return result;
    }
    // A game needs its galaxy and its ship; a file cut anywhere is damaged.
    if (!file->EndedCleanly() || !read.galaxy || !read.ship)
        return kSavedGameDamaged;
    return kSavedGameRead;
}
