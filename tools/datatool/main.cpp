// corvane_datatool STAGING_FOLDER ARCHIVE
// Makes every data file of the game from code, writes them as loose files
// into the staging folder and packs that folder into the archive.
#include <cstdio>
#include <exception>
#include <fstream>

#include "ArchiveWriter.h"
#include "AssetFolder.h"
#include "Generators.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s STAGING_FOLDER ARCHIVE\n", argv[0]);
        return 2;
    }
    try {
        WriteAssetFolder(argv[1], GenerateAllAssets());
        const tAssets members = ReadAssetFolder(argv[1]);
        const tFileBytes archive = EncodeArchive(members);
        std::ofstream out(argv[2], std::ios::binary);
        out.write(reinterpret_cast<const char*>(archive.data()), static_cast<std::streamsize>(archive.size()));
        if (!out) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
            return 1;
        }
        std::printf("%s: %zu files, %zu bytes\n", argv[2], members.size(), archive.size());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", argv[0], e.what());
        return 1;
    }
    return 0;
}
