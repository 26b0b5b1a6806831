#include "platform/core/QVArchive.h"

#include <cctype>
#include <cstdint>
#include <memory>

#include <zlib.h>

#include "platform/QVLittleEndian.h"
#include "platform/QVStreamBytes.h"
#include "platform/core/QVDriverState.h"

tArchiveDirectory gArchiveDirectory;

namespace {

// Deflate never shrinks data by more than about 1032 to 1, and no archive
// of this game comes near 256 MiB inflated: a header claiming more is damage,
// refused before anything that size is allocated.
const std::uint64_t kMaxInflateRatio = 1032;
const std::uint64_t kMaxImageBytes = 256u << 20;
// Name length, size and offset: the least one directory entry takes.
const std::uint64_t kMinEntryBytes = 12;

std::string LowerCase(const char* text, size_t length)
{
    std::string lower(text, length);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

struct sStreamDeleter
{
    void operator()(cIQVDataStream* stream) const
    {
        if (stream->IsOpen())
            stream->Close();
        delete stream;
    }
};

// The compressed stream of the archive file, with the size it claims to
// inflate to; false when the file is missing or shorter than it says.
bool ReadCompressed(const char* name, std::uint32_t& inflatedSize, std::vector<unsigned char>& compressed)
{
    if (!gArchiveFileCreator)
        return false;
    std::unique_ptr<cIQVDataStream, sStreamDeleter> file(gArchiveFileCreator->Create());
    if (!file || file->Open(name, cIQVDataStream::kRead) != 0 || !file->IsOpen())
        return false;
    unsigned char sizes[8];
    if (!ReadExactly(*file, sizes, 8))
        return false;
    inflatedSize = ReadU32LE(sizes);
    const std::uint32_t compressedSize = ReadU32LE(sizes + 4);
    const std::int64_t available = static_cast<std::int64_t>(file->GetSize()) - 8;
    if (compressedSize > available)
        return false;
    compressed.resize(compressedSize);
    return ReadExactly(*file, compressed.data(), static_cast<int>(compressedSize));
}

bool Inflate(std::uint32_t inflatedSize, const std::vector<unsigned char>& compressed,
             std::vector<unsigned char>& image)
{
    if (inflatedSize > kMaxImageBytes || inflatedSize > compressed.size() * kMaxInflateRatio + 64)
        return false;
    image.resize(inflatedSize ? inflatedSize : 1);
    uLongf length = inflatedSize;
    if (uncompress(image.data(), &length, compressed.data(), static_cast<uLong>(compressed.size())) != Z_OK)
        return false;
    // zlib's own count of what it wrote is the image, whatever the header said.
    image.resize(length);
    return true;
}

// Reads the directory of an inflated image; every field is checked against
// the bytes that are there.
class cDirectoryReader
{
public:
    explicit cDirectoryReader(const std::vector<unsigned char>& image) : m_image(image) {}

    bool ReadAll(tArchiveDirectory& directory)
    {
        std::uint32_t count = 0;
        if (!ReadU32(count) || count > Remaining() / kMinEntryBytes)
            return false;
        for (std::uint32_t i = 0; i < count; ++i)
            if (!ReadEntry(directory))
                return false;
        return true;
    }

private:
    std::uint64_t Remaining() const { return m_image.size() - m_cursor; }

    bool ReadU32(std::uint32_t& value)
    {
        if (Remaining() < 4)
            return false;
        value = ReadU32LE(m_image.data() + m_cursor);
        m_cursor += 4;
        return true;
    }

    bool ReadEntry(tArchiveDirectory& directory)
    {
        std::uint32_t nameLength = 0, size = 0, offset = 0;
        if (!ReadU32(nameLength) || nameLength > Remaining())
            return false;
        const char* name = reinterpret_cast<const char*>(m_image.data() + m_cursor);
        m_cursor += nameLength;
        if (!ReadU32(size) || !ReadU32(offset))
            return false;
        if (offset > m_image.size() || size > m_image.size() - offset)
            return false;
        sArchiveMember member;
        member.name = LowerCase(name, nameLength);
        member.bytes.assign(m_image.begin() + offset, m_image.begin() + offset + size);
        // The first member of a name stays; a later one is dropped.
        std::string key = member.name;
        directory.emplace(std::move(key), std::move(member));
        return true;
    }

    const std::vector<unsigned char>& m_image;
    std::uint64_t m_cursor = 0;
};

} // namespace

bool LoadArchive(const char* name)
{
    std::uint32_t inflatedSize = 0;
    std::vector<unsigned char> compressed;
    if (!ReadCompressed(name, inflatedSize, compressed))
        return false;
    std::vector<unsigned char> image;
    if (!Inflate(inflatedSize, compressed, image))
        return false;
    compressed = std::vector<unsigned char>();

    tArchiveDirectory directory;
    if (!cDirectoryReader(image).ReadAll(directory))
        return false;
    for (auto& entry : directory)
        gArchiveDirectory.insert(std::move(entry));
    return true;
}

void ClearArchive()
{
    gArchiveDirectory.clear();
}

const sArchiveMember* FindArchiveMember(const char* name)
{
    const auto found = gArchiveDirectory.find(LowerCase(name, std::char_traits<char>::length(name)));
    return found == gArchiveDirectory.end() ? nullptr : &found->second;
}
