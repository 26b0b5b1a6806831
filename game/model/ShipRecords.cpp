// The ship's records in a saved game: SDTA (15 values: position, heading x
// 65536, energy, shields, torpedoes, condition, shields up, the seven
// systems) and MESG (the log, newest first, as counted byte strings).
#include <algorithm>
#include <cstring>

#include "game/model/PlayerShip.h"
#include "game/save/ChunkFile.h"
#include "game/save/RecordBytes.h"
#include "game/save/SaveFormat.h"

namespace {

constexpr int kShipInts = 15;
constexpr std::size_t kMessageLimit = 255;

bool InRange(int value, int low, int high)
{
    return value >= low && value <= high;
}

// The values of an SDTA record, checked before they replace the ship's.
struct sShipValues
{
    int values[kShipInts];

    int& GalaxyX() { return values[0]; }
    int& GalaxyY() { return values[1]; }
    int& Heading() { return values[2]; }
    int& Energy() { return values[3]; }
    int& Shields() { return values[4]; }
    int& Torpedoes() { return values[5]; }
    int& Condition() { return values[6]; }
    int& ShieldsUp() { return values[7]; }
    int& System(int index) { return values[8 + index]; }

    bool IsValid()
    {
        if (!InRange(GalaxyX(), 0, 63) || !InRange(GalaxyY(), 0, 63))
            return false;
        // Shields never hold more than the energy, so both stay within 0-999.
        if (!InRange(Energy(), 0, cPlayerShip::kFullEnergy) || !InRange(Shields(), 0, cPlayerShip::kFullEnergy))
            return false;
        if (!InRange(Torpedoes(), 0, cPlayerShip::kFullTorpedoes))
            return false;
        for (int i = 0; i < cPlayerShip::kSystemCount; ++i) {
            if (!InRange(System(i), 0, 100))
                return false;
        }
        return true;
    }
};

bool ReadShipValues(const tRecordBytes& data, sShipValues& ship)
{
    cRecordReader reader(data);
    for (int& value : ship.values) {
        if (!reader.GetInt(value))
            return false;
    }
    return ship.IsValid();
}

// Each message's length is bounded by the bytes that follow it; a message's
// text ends at its first zero byte and is cut at kMessageLimit bytes: the
// panels wrap every message word by word each frame, and a message as long
// as its file would cost seconds a frame.
bool ReadMessages(const tRecordBytes& data, std::list<std::string>& messages)
{
    cRecordReader reader(data);
    int count = 0;
    if (!reader.GetInt(count) || count < 0 || static_cast<std::size_t>(count) > reader.BytesLeft() / 4)
        return false;
    for (int i = 0; i < count; ++i) {
        int length = 0;
        std::string text;
        if (!reader.GetInt(length) || !reader.GetBytes(length, text))
            return false;
        messages.push_back(text.substr(0, std::min(std::strlen(text.c_str()), kMessageLimit)));
    }
    return true;
}

} // namespace

bool cPlayerShip::Write(cChunkFile& file) const
{
    cRecordWriter ship;
    ship.PutInt(galaxyX);
    ship.PutInt(galaxyY);
    ship.PutInt(static_cast<int>(heading * 65536.0));
    ship.PutInt(energy);
    ship.PutInt(shields);
    ship.PutInt(torpedoes);
    ship.PutInt(condition);
    ship.PutInt(shieldsUp ? 1 : 0);
    for (int i = 0; i < kSystemCount; ++i)
        ship.PutInt(System(i));
    if (!file.WriteChunk(kShipTag, ship.Bytes().data(), static_cast<u32>(ship.Bytes().size())))
        return false;

    cRecordWriter messages;
    messages.PutInt(static_cast<int>(log.size()));
    for (const std::string& text : log) {
        messages.PutInt(static_cast<int>(text.size()));
        messages.PutBytes(text);
    }
    return file.WriteChunk(kMessagesTag, messages.Bytes().data(), static_cast<u32>(messages.Bytes().size()));
}

bool cPlayerShip::Read(cChunkFile& file)
{
    ClearLog();
    bool shipRead = false;
    while (file.CurrentChunkLength() != 0) {
        const u32 tag = file.CurrentChunkId();
        if (tag != kShipTag && tag != kMessagesTag)
            break;
        tRecordBytes data;
        if (!ReadRecordBytes(file, data))
            return false;
        if (tag == kShipTag) {
            sShipValues ship;
            if (!ReadShipValues(data, ship))
                return false;
            galaxyX = ship.GalaxyX();
            galaxyY = ship.GalaxyY();
            heading = static_cast<float>(ship.Heading() / 65536.0);
            energy = ship.Energy();
            shields = ship.Shields();
            torpedoes = ship.Torpedoes();
            condition = ship.Condition();
            shieldsUp = ship.ShieldsUp() != 0;
            for (int i = 0; i < kSystemCount; ++i)
                System(i) = ship.System(i);
            shipRead = true;
        } else {
            // The log keeps every message of the record, newest first.
            std::list<std::string> messages;
            if (!ReadMessages(data, messages))
                return false;
            log.splice(log.end(), messages);
        }
    }
    return shipRead;
}
