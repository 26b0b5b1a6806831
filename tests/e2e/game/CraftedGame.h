#pragma once
// Saved games crafted for the runs of the whole game under Wine: a seeded new
// game that nobody has played, changed by key=value settings, written by the
// game's own saved-game writer, so that a run can load it and read the values
// it set off the screen.
#include <map>
#include <string>

class cGameState;

// The settings by key; ParseCraftSettings checks the keys and the numbers.
typedef std::map<std::string, std::string> tCraftSettings;

// Adds one "key=value" argument to the settings; false (error set) for an
// unknown key, a bad number or a value out of its range.
bool ParseCraftSetting(const std::string& argument, tCraftSettings& settings, std::string& error);

// Crafts the game and writes it to `fileName` through the program's platform
// factory, as the game saves a slot. False (error set) when the settings
// cannot be met or the save failed. Leaves gGame as it found it.
bool CraftSavedGame(const tCraftSettings& settings, const char* fileName, std::string& error);

// The values a loaded game shows, as "key=value" lines in the settings' own
// keys (quadrant and sector 0-7, heading in whole degrees), plus the cube
// count, the target of a won game and the score that winning would give.
std::string DescribeGame(const cGameState& game);
