/*
 * Routes file moves and removals through hooks that SetFileMover and SetFileDiscarder install, and
 * falls back to the platform's own functions whenever a hook is null.
 */
#include "game/save/FileMove.h"

namespace {

bool (*sMover)(const char*, const char*) = nullptr;
bool (*sDiscarder)(const char*) = nullptr;

} // namespace

bool MoveFileOver(const char* from, const char* to)
{
    return sMover ? sMover(from, to) : SystemMoveFileOver(from, to);
}

bool DiscardFile(const char* name)
{
    return sDiscarder ? sDiscarder(name) : SystemDiscardFile(name);
}

void SetFileMover(bool (*mover)(const char* from, const char* to))
{
    sMover = mover;
}

void SetFileDiscarder(bool (*discarder)(const char* name))
{
    sDiscarder = discarder;
}
