#pragma once
// One file of the game's data, named as the game loads it ("bmp\cursor.bmp").
#include <string>
#include <vector>

typedef std::vector<unsigned char> tFileBytes;

struct sAsset
{
    std::string name;
    tFileBytes bytes;
};

typedef std::vector<sAsset> tAssets;
