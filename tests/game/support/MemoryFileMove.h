#pragma once
// Moving files over each other and removing them inside a store of files
// held in memory, for the writers that replace a file in one step.
#include "tests/support/MemoryStream.h"

// Makes MoveFileOver and DiscardFile work on the store; null restores the
// file system's own.
void UseMemoryFileMoves(sMemoryFiles* files);
