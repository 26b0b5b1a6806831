/*
 * Builds the archive image in memory, with the count, the directory and then the members in the
 * same order, compresses it in one zlib call and puts both sizes in front.
 */
#include "ArchiveWriter.h"

#include <stdexcept>

#include <zlib.h>

#include "ByteWriter.h"

tFileBytes EncodeArchive(const tAssets& members)
{
    // Offsets count from the image's start: 4 count bytes plus 12 + name bytes per entry, so
    // members "a" and "bc" start at 4 + 13 + 14 = 31 and 31 + size of "a".
    size_t offset = 4;
    for (const sAsset& m : members)
        offset += 12 + m.name.size();
    tFileBytes image;
    PutLE32(image, static_cast<unsigned>(members.size()));
    for (const sAsset& m : members) {
        PutLE32(image, static_cast<unsigned>(m.name.size()));
        PutText(image, m.name);
        PutLE32(image, static_cast<unsigned>(m.bytes.size()));
        PutLE32(image, static_cast<unsigned>(offset));
        offset += m.bytes.size();
    }
    for (const sAsset& m : members)
        image.insert(image.end(), m.bytes.begin(), m.bytes.end());

    // compress2 lowers compressedBytes to the size it wrote, and only that much is copied below.
    uLongf compressedBytes = compressBound(static_cast<uLong>(image.size()));
    tFileBytes compressed(compressedBytes);
    if (compress2(compressed.data(), &compressedBytes, image.data(), static_cast<uLong>(image.size()),
                  Z_BEST_COMPRESSION) != Z_OK)
        throw std::runtime_error("zlib could not compress the archive");
    tFileBytes file;
    PutLE32(file, static_cast<unsigned>(image.size()));
    PutLE32(file, static_cast<unsigned>(compressedBytes));
    file.insert(file.end(), compressed.begin(), compressed.begin() + static_cast<long>(compressedBytes));
    return file;
}
