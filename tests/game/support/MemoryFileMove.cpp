/*
 * Moves and discards files by name in an in-memory store, through a static pointer that
 * UseMemoryFileMoves sets together with the game's mover and discarder hooks.
 */
#include "tests/game/support/MemoryFileMove.h"

#include "game/save/FileMove.h"

namespace {

sMemoryFiles* sFiles = nullptr;

bool MoveInMemory(const char* from, const char* to)
{
    auto found = sFiles->files.find(from);
    if (found == sFiles->files.end())
        return false;
    // The bytes are copied before the erase, because the erase frees the entry they live in.
    tBytes bytes = found->second;
    sFiles->files.erase(found);
    sFiles->files[to] = bytes;
    return true;
}

bool DiscardInMemory(const char* name)
{
    return sFiles->files.erase(name) != 0;
}

} // namespace

void UseMemoryFileMoves(sMemoryFiles* files)
{
    sFiles = files;
    SetFileMover(files ? MoveInMemory : nullptr);
    SetFileDiscarder(files ? DiscardInMemory : nullptr);
}
