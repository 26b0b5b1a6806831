/*
 * Builds raw file bytes for tests: each int becomes four little-endian bytes, and negatives keep
 * their two's-complement bits.
 */
#include "tests/game/support/RecordFiles.h"

tBytes IntBytes(const std::vector<int>& values)
{
    tBytes bytes;
    for (int value : values) {
        // Value 258 gives bytes 2, 1, 0, 0, and -1 gives four bytes of 255.
        const unsigned bits = static_cast<unsigned>(value);
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<unsigned char>(bits >> (8 * i)));
    }
    return bytes;
}

void AppendRecord(tBytes& file, const char* tag, const tBytes& data)
{
    const tBytes length = IntBytes({static_cast<int>(data.size())});
    file.insert(file.end(), length.begin(), length.end());
    // The tag's four characters go out last first, so "ABCD" is written D, C, B, A; the tag needs
    // at least four characters.
    for (int i = 3; i >= 0; --i)
        file.push_back(static_cast<unsigned char>(tag[i]));
    file.insert(file.end(), data.begin(), data.end());
}

void AppendIntRecord(tBytes& file, const char* tag, const std::vector<int>& values)
{
    AppendRecord(file, tag, IntBytes(values));
}

tBytes HighScoreFileBytes(const tHighScoreTable& table)
{
    tBytes bytes;
    for (const sHighScore& entry : table) {
        // Each entry is the name's length, its bytes without a terminator, then the score.
        const tBytes length = IntBytes({static_cast<int>(entry.name.size())});
        bytes.insert(bytes.end(), length.begin(), length.end());
        bytes.insert(bytes.end(), entry.name.begin(), entry.name.end());
        const tBytes score = IntBytes({entry.score});
        bytes.insert(bytes.end(), score.begin(), score.end());
    }
    return bytes;
}
