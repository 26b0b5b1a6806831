#include "platform/core/QVKeyMap.h"

#include <cstring>

int gKeyMap[kVirtualKeyCount];

namespace {

struct sKeyRun
{
    const char* virtualKeys; // consecutive characters or virtual-key values
    int firstCode;           // code of the first; the rest count up from it
};

// Runs of keys whose codes follow each other on the keyboard's rows. The
// virtual keys are written as characters: letters and digits are their own
// virtual-key values, the others are given by value.
const sKeyRun kKeyRuns[] = {
    {"\x1B", 1},                    // Escape
    {"123456789", 2},
    {"0", 11},
    {"\xBD\xBB", 12},               // - =
    {"QWERTYUIOP", 16},
    {"\xDB\xDD", 26},               // [ ]
    {"\x0D", 28},                   // Return
    {"\x11", 29},                   // Control
    {"ASDFGHJKL", 30},
    {"\xBA\xDE\xC0", 39},           // ; ' `
    {"\xDC", 43},                   // backslash
    {"ZXCVBNM", 44},
    {"\xBC\xBE\xBF", 51},           // , . /
    {"\x10", 54},                   // Shift
    {"\x6A", 55},                   // numeric *
    {"\x20", 57},                   // Space
    {"\x14", 58},                   // Caps Lock
    {"\x70\x71\x72\x73\x74\x75\x76\x77\x78\x79", 59}, // F1 to F10
    {"\x90\x91", 69},               // Num Lock, Scroll Lock
    {"\x24\x26\x21", 71},           // Home, Up, Page Up
    {"\x6D", 74},                   // numeric -
    {"\x25\x0C\x27", 75},           // Left, Clear, Right
    {"\x6B", 78},                   // numeric +
    {"\x23\x28\x22", 79},           // End, Down, Page Down
    {"\x2D\x2E", 82},               // Insert, Delete
    {"\x7A\x7B", 87},               // F11, F12
    {"\x6F", 98},                   // numeric /
};

} // namespace

void BuildKeyMap()
{
    std::memset(gKeyMap, 0, sizeof gKeyMap);
    for (const sKeyRun& run : kKeyRuns) {
        int code = run.firstCode;
        for (const char* key = run.virtualKeys; *key; ++key)
            gKeyMap[static_cast<unsigned char>(*key)] = code++;
    }
}

int KeyCodeOf(unsigned virtualKey)
{
    return gKeyMap[virtualKey & 0xFF];
}
