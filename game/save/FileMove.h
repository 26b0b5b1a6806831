#pragma once
// Replacing a file in one step: a file written whole under a new name is
// moved over the old one, so that a reader finds either the old file or the
// new one, never a torn one.

// Moves `from` over `to`, replacing `to` if it exists; false on failure,
// which leaves both files as they were.
bool MoveFileOver(const char* from, const char* to);

// Tests whose files live in memory move them there; null restores the file
// system's own move.
void SetFileMover(bool (*mover)(const char* from, const char* to));

// The file system's own move (one implementation per platform).
bool SystemMoveFileOver(const char* from, const char* to);
