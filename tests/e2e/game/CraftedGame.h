#pragma once
// Saved games crafted for the runs of the whole game under Wine: a seeded new
// game that nobody has played, changed by key=value settings, written by the
// game's own saved-game writer, so that a run can load it and read the values
// it set off the screen.
#include <map>
#include <string>

class cGameState;

// The settings by key, checked by ParseCraftSetting:
//   seed (default 1), difficulty (100-102, default 100), name (none: no NAME
//   record), label (the slot's FNAM label; none: no record)
//   quadrant=X,Y and sector=X,Y (0-7; the ship's sector is cleared)
//   heading (whole degrees, -359-359), yaw (the view, 0-359)
//   hours (left), energy, shields (0-999), shieldsup (0/1), torpedoes (0-10)
//   systems (all seven; the single ones win), shieldgen, sensors, map,
//   engines, phasers, tubes, computer (0-100)
//   cubes (keeps the first N of the new game's cubes)
//   destroyed, assimilated, struck, attacks, hoursused, score (counters)
//   won=1: one cube of `strength` (1-299, default 1) in the sector above the
//   ship (a ship on its quadrant's top row moves down one), alone in its
//   quadrant and in the galaxy; heading 0; shields 500 and up, so that the
//   cube's fire meanwhile never damages the tubes. A torpedo hit takes
//   200-299: a strength up to 200 falls to the first torpedo and the game is
//   won. The cube fires once in two game hours (31 clock ticks), and Fire
//   does nothing while its beam is drawn (20 ticks).
// The order of the arguments does not matter.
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
