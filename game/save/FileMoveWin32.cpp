#include "game/save/FileMove.h"
#include "platform/win32/QVWindows.h"

// The C runtime's rename refuses an existing target on Windows.
bool SystemMoveFileOver(const char* from, const char* to)
{
    return MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING) != 0;
}

bool SystemDiscardFile(const char* name)
{
    return DeleteFileA(name) != 0;
}
