#pragma once
// The data archive "data.blb": inflated into memory once at start-up, then
// served read-only, member by member, to cQVBlobFile.
//
// File: u32 inflated size, u32 compressed size, one zlib stream. Inflated
// image: u32 member count, then per member a u32 name length, the name, the
// u32 member size and the u32 offset of its bytes in the image.
#include <map>
#include <string>
#include <vector>

struct sArchiveMember
{
    std::string name; // lower case
    std::vector<unsigned char> bytes;
};

// Driver-wide: member name in lower case -> member.
typedef std::map<std::string, sArchiveMember> tArchiveDirectory;
extern tArchiveDirectory gArchiveDirectory;

// Loads the archive through the driver-wide archive file creator; false when
// it cannot be opened or is damaged, and then nothing of it is kept. When a
// name appears twice, the first member of that name is kept.
bool LoadArchive(const char* name);

// Frees every member and empties the directory.
void ClearArchive();

// The member of that name, whatever its case; null when there is none.
const sArchiveMember* FindArchiveMember(const char* name);
