#pragma once
// The data archive "data.blb": inflated into memory once at start-up, then
// served read-only, member by member, to cQVBlobFile.

// Loads the archive through the driver-wide archive file creator; false when
// it cannot be opened or is damaged.
bool LoadArchive(const char* name);

// Frees every member and empties the directory.
void ClearArchive();
