/*
 * Moves assets between the in-memory list and a folder tree: writing turns backslashed names into
 * subfolders, and reading turns relative paths back into lower-case backslashed names, sorted so
 * that the list comes out in the same order each time.
 */
#include "AssetFolder.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fs = std::filesystem;

void WriteAssetFolder(const std::string& folder, const tAssets& assets)
{
    // Removing the folder first leaves no file from an earlier run for ReadAssetFolder to pick up.
    fs::remove_all(folder);
    for (const sAsset& asset : assets) {
        std::string relative = asset.name;
        // Backslashes become slashes, so each part of the name becomes a folder level that
        // std::filesystem accepts on any platform.
        std::replace(relative.begin(), relative.end(), '\\', '/');
        const fs::path path = fs::path(folder) / relative;
        fs::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(asset.bytes.data()), static_cast<std::streamsize>(asset.bytes.size()));
        // A stream that failed to open also fails here, so an unwritable path throws too.
        if (!out)
            throw std::runtime_error("cannot write " + path.string());
    }
}

tAssets ReadAssetFolder(const std::string& folder)
{
    tAssets members;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file())
            continue;
        sAsset member;
        // Each path component is joined with a backslash, so "bmp/cursor.bmp" becomes
        // "bmp\cursor.bmp".
        for (const fs::path& part : fs::relative(entry.path(), folder)) {
            if (!member.name.empty())
                member.name += '\\';
            member.name += part.string();
        }
        std::transform(member.name.begin(), member.name.end(), member.name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        std::ifstream in(entry.path(), std::ios::binary);
        member.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        members.push_back(std::move(member));
    }
    // Directory iteration order is unspecified; sorting by name makes the result repeatable.
    std::sort(members.begin(), members.end(), [](const sAsset& a, const sAsset& b) { return a.name < b.name; });
    return members;
}
