/*
 * Builds archive files byte by byte for the tests. MakeArchiveImage lays out a little-endian
 * member count, one entry per member (name length, name, size, absolute offset), then all member
 * bytes in order. MakeArchiveFile deflates an image with zlib and puts the stated inflated size
 * and the compressed size in front. SetU32 overwrites a value in place, so a test can damage a
 * good image or file at a known offset.
 */
#include "tests/platform/core/ArchiveFixture.h"

#include <zlib.h>

void PutU32(tBytes& out, unsigned value)
{
    // Little-endian: byte i holds bits 8*i to 8*i+7, so 0x01020304 appends 04 03 02 01.
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

void SetU32(tBytes& out, size_t at, unsigned value)
{
    // The four bytes from at to at+3 must already exist; nothing grows the vector here.
    for (int i = 0; i < 4; ++i)
        out[at + i] = static_cast<unsigned char>(value >> (8 * i));
}

tBytes BytesOf(const std::string& text)
{
    return tBytes(text.begin(), text.end());
}

tBytes MakeArchiveImage(const std::vector<sFixtureMember>& members)
{
    // Offsets are absolute within the image, so the first member starts after the 4-byte count and
    // every 12-plus-name entry; for one member named "last" that is 4 + 12 + 4 = 20.
    size_t directoryBytes = 4;
    for (const sFixtureMember& m : members)
        directoryBytes += 12 + m.name.size();
    tBytes image;
    PutU32(image, static_cast<unsigned>(members.size()));
    size_t offset = directoryBytes;
    for (const sFixtureMember& m : members) {
        PutU32(image, static_cast<unsigned>(m.name.size()));
        image.insert(image.end(), m.name.begin(), m.name.end());
        PutU32(image, static_cast<unsigned>(m.bytes.size()));
        PutU32(image, static_cast<unsigned>(offset));
        offset += m.bytes.size();
    }
    for (const sFixtureMember& m : members)
        image.insert(image.end(), m.bytes.begin(), m.bytes.end());
    return image;
}

tBytes MakeArchiveFile(const tBytes& image)
{
    // The stated inflated size is the true one.
    return MakeArchiveFile(image, static_cast<unsigned>(image.size()));
}

tBytes MakeArchiveFile(const tBytes& image, unsigned statedInflatedSize)
{
    // compressBound gives a buffer big enough for any result; compress then sets length to the
    // bytes it wrote, and the resize keeps only those.
    uLongf length = compressBound(static_cast<uLong>(image.size()));
    tBytes compressed(length);
    compress(compressed.data(), &length, image.data(), static_cast<uLong>(image.size()));
    compressed.resize(length);
    tBytes file;
    // The stated size may differ from the real image size, so tests can make the header claim too
    // much or too little.
    PutU32(file, statedInflatedSize);
    PutU32(file, static_cast<unsigned>(compressed.size()));
    file.insert(file.end(), compressed.begin(), compressed.end());
    return file;
}
