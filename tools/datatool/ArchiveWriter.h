#pragma once
// The game's data archive "data.blb": u32 inflated size, u32 compressed
// size, then one zlib stream of the image. The image holds a u32 member
// count, a directory entry per member (u32 name length, name, u32 size,
// u32 offset in the image) and then every member's bytes.
#include "Asset.h"

tFileBytes EncodeArchive(const tAssets& members);
