#include <cstdio>

#include "game/save/FileMove.h"

// rename replaces an existing target atomically on POSIX systems.
bool SystemMoveFileOver(const char* from, const char* to)
{
    return std::rename(from, to) == 0;
}

bool SystemDiscardFile(const char* name)
{
    return std::remove(name) == 0;
}
