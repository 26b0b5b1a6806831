#pragma once
// A whole saved game: its records in their order (SaveFormat.h), written to
// a new file that replaces the slot only when whole, and read back with
// every record checked. The game's classes give and take the bodies of the
// records that hold their own data.
#include <string>

#include "game/save/RecordBytes.h"

class cChunkFile;

// The game's side of a save: the APPR data, the GXDT record and the SDTA and
// MESG records.
class cISavedGameWriter
{
public:
    virtual void PutState(cRecordWriter& writer) const = 0;
    virtual bool WriteGalaxy(cChunkFile& file) const = 0;
    virtual bool WriteShip(cChunkFile& file) const = 0;

protected:
    ~cISavedGameWriter() {}
};

// The game's side of a load, record by record as they come: each answers
// false for a record it refuses. The galaxy and the ship read the records
// that follow their mark, leaving the first of another tag current.
class cISavedGameReader
{
public:
    virtual bool ReadState(const tRecordBytes& data) = 0;
    virtual bool ReadGalaxy(cChunkFile& file) = 0;
    virtual bool ReadShip(cChunkFile& file) = 0;

protected:
    ~cISavedGameReader() {}
};

// The name is cut at kLongestSavedText bytes. A file that could not be
// written whole is removed and the slot stays as it was.
bool WriteSavedGame(const char* fileName, const char* label, const std::string& playerName,
                    const cISavedGameWriter& game);

enum eSavedGameRead
{
    kSavedGameRead,
    kSavedGameCannotOpen,
    kSavedGameOtherVersion,
    kSavedGameDamaged
};

// Records of unknown tags are skipped. A file without its galaxy or its ship,
// or cut anywhere, is damaged. playerName takes the NAME record's text up to
// its first zero byte and stays as it was when there is none.
eSavedGameRead ReadSavedGame(const char* fileName, std::string& playerName, cISavedGameReader& game);
