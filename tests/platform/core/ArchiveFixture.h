#pragma once
// Archive files built in the test, so that each case shows its own damage.
#include <string>
#include <vector>

#include "tests/support/MemoryStream.h"

struct sFixtureMember
{
    std::string name;
    tBytes bytes;
};

// The inflated image: count, directory entries, then the members' bytes.
tBytes MakeArchiveImage(const std::vector<sFixtureMember>& members);
// The file: stated inflated size, compressed size, zlib stream of the image.
tBytes MakeArchiveFile(const tBytes& image);
tBytes MakeArchiveFile(const tBytes& image, unsigned statedInflatedSize);

void PutU32(tBytes& out, unsigned value);
void SetU32(tBytes& out, size_t at, unsigned value);
tBytes BytesOf(const std::string& text);
