/*
 * Checks the table that maps virtual key codes to scan codes, which BuildKeyMap fills into gKeyMap
 * and KeyCodeOf reads. The expected table is built separately, and every index below
 * kVirtualKeyCount is compared against it, so any key left out of it must map to 0.
 */
#include <gtest/gtest.h>

#include <map>

#include "platform/core/QVKeyMap.h"

namespace {

// The whole table, written out key by key so that a slip in a run shows.
std::map<int, int> ExpectedKeyMap()
{
    std::map<int, int> expected = {
        {27, 1}, {48, 11}, {189, 12}, {187, 13}, {219, 26}, {221, 27}, {13, 28}, {17, 29},
        {186, 39}, {222, 40}, {192, 41}, {220, 43}, {188, 51}, {190, 52}, {191, 53},
        {16, 54}, {106, 55}, {32, 57}, {20, 58}, {144, 69}, {145, 70},
        {36, 71}, {38, 72}, {33, 73}, {109, 74}, {37, 75}, {12, 76}, {39, 77}, {107, 78},
        {35, 79}, {40, 80}, {34, 81}, {45, 82}, {46, 83}, {122, 87}, {123, 88}, {111, 98},
    };
    // Digits 1 to 9 take scan codes 2 to 10; 0 is listed above with 11.
    for (int digit = 1; digit <= 9; ++digit)
        expected['0' + digit] = digit + 1;
    const char* rows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
    const int firstCodes[] = {16, 30, 44};
    // Letters run in keyboard order from each row's first scan code: Q is 16, A is 30 and Z is 44,
    // keyed by their upper-case character codes.
    for (int row = 0; row < 3; ++row) {
        for (int i = 0; rows[row][i]; ++i)
            expected[rows[row][i]] = firstCodes[row] + i;
    }
    // F1 to F10 are virtual keys 112 to 121 with scan codes 59 to 68; F11 and F12 are listed
    // above.
    for (int f = 0; f < 10; ++f)
        expected[112 + f] = 59 + f;
    return expected;
}

TEST(KeyMap, EveryVirtualKeyMapsToItsScanCodeAndTheRestToZero)
{
    BuildKeyMap();
    const std::map<int, int> expected = ExpectedKeyMap();
    for (int key = 0; key < kVirtualKeyCount; ++key) {
        auto found = expected.find(key);
        const int code = found == expected.end() ? 0 : found->second;
        EXPECT_EQ(code, gKeyMap[key]) << "virtual key " << key;
    }
}

TEST(KeyMap, KeysTheProgramReliesOnAndUnlistedKeys)
{
    BuildKeyMap();
    EXPECT_EQ(1, KeyCodeOf(27));   // Escape
    EXPECT_EQ(75, KeyCodeOf(37));  // Left
    EXPECT_EQ(77, KeyCodeOf(39));  // Right
    EXPECT_EQ(68, KeyCodeOf(121)); // F10
    EXPECT_EQ(0, KeyCodeOf(0));
    EXPECT_EQ(0, KeyCodeOf(9));    // Tab
    EXPECT_EQ(0, KeyCodeOf(18));   // Alt
    EXPECT_EQ(0, KeyCodeOf(8));    // Backspace comes as a character
    // Only the low byte of a message's key counts.
    EXPECT_EQ(1, KeyCodeOf(0x100 + 27));
}

TEST(KeyMap, BuildingAgainClearsEntriesWrittenSince)
{
    BuildKeyMap();
    // An entry written by hand must be gone after rebuilding, so BuildKeyMap clears the whole
    // table before filling it.
    gKeyMap[9] = 99;
    BuildKeyMap();
    EXPECT_EQ(0, gKeyMap[9]);
}

} // namespace
