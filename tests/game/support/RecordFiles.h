#pragma once
// Building chunk files byte by byte, as another program could have written
// them: a 32-bit length, the tag with its letters reversed, the data.
#include <string>
#include <vector>

#include "game/model/HighScores.h"
#include "tests/support/MemoryStream.h"

void AppendRecord(tBytes& file, const char* tag, const tBytes& data);
void AppendIntRecord(tBytes& file, const char* tag, const std::vector<int>& values);
tBytes IntBytes(const std::vector<int>& values);

// "hiscore.dat" as it holds the entries: length, name and score each.
tBytes HighScoreFileBytes(const tHighScoreTable& table);
