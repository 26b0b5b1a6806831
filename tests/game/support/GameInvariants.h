#pragma once
// What must hold of a game between clock ticks, whatever the player ordered
// or whatever file was loaded. Usable from tests and fuzzers alike.
#include <string>

class cGameState;

// The first broken rule, described; empty when every one holds.
std::string CheckGameInvariants(cGameState& game);
