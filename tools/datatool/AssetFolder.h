#pragma once
// The game's data as loose files: a member "bmp\cursor.bmp" is the file
// bmp/cursor.bmp below the folder.
#include <string>

#include "Asset.h"

// Empties the folder, then writes every asset into it.
void WriteAssetFolder(const std::string& folder, const tAssets& assets);

// Every file below the folder, named by its path from the folder with
// backslashes between folders, in lower case, sorted by name.
tAssets ReadAssetFolder(const std::string& folder);
