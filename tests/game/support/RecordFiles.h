#pragma once
// Building chunk files byte by byte, as another program could have written
// them: a 32-bit length, the tag with its letters reversed, the data.
#include <string>
#include <vector>

#include "tests/support/MemoryStream.h"

void AppendRecord(tBytes& file, const char* tag, const tBytes& data);
void AppendIntRecord(tBytes& file, const char* tag, const std::vector<int>& values);
tBytes IntBytes(const std::vector<int>& values);
