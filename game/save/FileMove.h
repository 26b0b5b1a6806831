#pragma once
// Replacing a file in one step: a file written whole under a new name is
// moved over the old one, so that a reader finds either the old file or the
// new one, never a torn one.

// Moves `from` over `to`, replacing `to` if it exists; false on failure,
// which leaves both files as they were.
bool MoveFileOver(const char* from, const char* to);

// Removes a new file that will not be moved over its slot, so that a failed
// write leaves nothing behind; false when there was none to remove.
bool DiscardFile(const char* name);

// Tests whose files live in memory move and remove them there; nulls restore
// the file system's own.
void SetFileMover(bool (*mover)(const char* from, const char* to));
void SetFileDiscarder(bool (*discarder)(const char* name));

// The file system's own move and removal (one implementation per platform).
bool SystemMoveFileOver(const char* from, const char* to);
bool SystemDiscardFile(const char* name);
