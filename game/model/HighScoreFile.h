#pragma once
// "hiscore.dat": ten records of an int32 name length (0-255), the name's
// bytes and an int32 score, little-endian, in table order.
#include "game/model/HighScores.h"

class cIQVDataStream;

// The ten records of an open stream; false (table untouched) when a record
// is damaged or the stream ends early.
bool ReadHighScoreRecords(cIQVDataStream& stream, tHighScoreTable& table);

// The table in "hiscore.dat", or the defaults when it cannot be opened or is
// damaged.
tHighScoreTable LoadHighScores();

// Writes the table to a new file and moves it over "hiscore.dat"; a failed
// write leaves the old file as it was. Names are cut to 255 bytes.
bool SaveHighScores(const tHighScoreTable& table);
