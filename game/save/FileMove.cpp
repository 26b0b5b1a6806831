#include "game/save/FileMove.h"

namespace {

bool (*sMover)(const char*, const char*) = nullptr;

} // namespace

bool MoveFileOver(const char* from, const char* to)
{
    return sMover ? sMover(from, to) : SystemMoveFileOver(from, to);
}

void SetFileMover(bool (*mover)(const char* from, const char* to))
{
    sMover = mover;
}
