#pragma once
// The saved game's format: a chunk file (ChunkFile.h) of these records, in
// this order:
//   VERS  the version, one int
//   FNAM  the slot's label, its text (no record when the label is empty)
//   NAME  the player's name, its text (no record when the name is empty)
//   APPR  the game state's values and the torpedoes and beams in flight
//   GLXY  one int, 1, ahead of the galaxy's record
//   GXDT  the galaxy (cGalaxy::Write)
//   SHIP  one int, 1, ahead of the ship's records
//   SDTA  the ship (cPlayerShip::Write)
//   MESG  the ship's log
// SavedGameFile.h writes and reads the whole file; the game's classes give
// the bodies of APPR, GXDT, SDTA and MESG.
#include <cstddef>

#include "game/save/ChunkFile.h"

constexpr u32 kVersionTag = ChunkTag("VERS");
constexpr u32 kLabelTag = ChunkTag("FNAM");
constexpr u32 kNameTag = ChunkTag("NAME");
constexpr u32 kStateTag = ChunkTag("APPR");
constexpr u32 kGalaxyMarkTag = ChunkTag("GLXY");
constexpr u32 kGalaxyTag = ChunkTag("GXDT");
constexpr u32 kShipMarkTag = ChunkTag("SHIP");
constexpr u32 kShipTag = ChunkTag("SDTA");
constexpr u32 kMessagesTag = ChunkTag("MESG");

const int kSaveVersion = 1;
// A label or a name longer than this is cut where every reader of them stops.
const std::size_t kLongestSavedText = 255;
