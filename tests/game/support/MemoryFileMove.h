#pragma once
// Moving files over each other inside a store of files held in memory, for
// the writers that replace a file in one step.
#include "tests/support/MemoryStream.h"

// Makes MoveFileOver work on the store; null restores the file system's move.
void UseMemoryFileMoves(sMemoryFiles* files);
