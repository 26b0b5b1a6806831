// Test helper for the Wine bed: tells a program that has stopped answering
// its messages from one that is only slow. Every half second each visible
// top-level window of the program is sent a message that does nothing
// (WM_NULL); the round trip waits until the program's thread takes its
// messages again, so a thread that never comes back to its message loop
// keeps the answer away.
//
//   pingwindow.exe -from DIR [-hang SECONDS] [-wait SECONDS]
//
// -from DIR: only windows of programs started from DIR (a Windows path).
// Exit code 3, with a line naming the window, when a window that still
// exists gave no answer for -hang seconds (default 20); 0 after -wait
// seconds (default 600); 2 on a usage error. Every minute it prints how many
// round trips were answered and the slowest of them.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <io.h>
#include <string>
#include <vector>

#include "ProgramWindows.h"

namespace {

struct sSearch
{
    std::string fromDir;
    std::vector<HWND> found;
};

BOOL CALLBACK MatchTopLevel(HWND window, LPARAM param)
{
    sSearch& search = *reinterpret_cast<sSearch*>(param);
    if (IsWindowVisible(window) && IsFromFolder(window, search.fromDir))
        search.found.push_back(window);
    return TRUE;
}

int Usage()
{
    std::fprintf(stderr, "usage: pingwindow.exe -from DIR [-hang SECONDS] [-wait SECONDS]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    sSearch search;
    DWORD hangMs = 20000;
    DWORD waitMs = 600000;
    for (int i = 1; i < argc; i += 2) {
        if (i + 1 >= argc)
            return Usage();
        if (std::strcmp(argv[i], "-from") == 0)
            search.fromDir = AsFolderPrefix(argv[i + 1]);
        else if (std::strcmp(argv[i], "-hang") == 0)
            hangMs = static_cast<DWORD>(std::atoi(argv[i + 1])) * 1000;
        else if (std::strcmp(argv[i], "-wait") == 0)
            waitMs = static_cast<DWORD>(std::atoi(argv[i + 1])) * 1000;
        else
            return Usage();
    }
    if (search.fromDir.empty() || hangMs == 0)
        return Usage();

    _setmode(_fileno(stdout), _O_BINARY);
    const DWORD start = GetTickCount();
    DWORD lastReport = start;
    unsigned answered = 0;
    DWORD slowest = 0;
    while (GetTickCount() - start < waitMs) {
        search.found.clear();
        EnumWindows(MatchTopLevel, reinterpret_cast<LPARAM>(&search));
        for (HWND window : search.found) {
            const DWORD sent = GetTickCount();
            DWORD_PTR result = 0;
            if (SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, hangMs, &result)) {
                ++answered;
                if (GetTickCount() - sent > slowest)
                    slowest = GetTickCount() - sent;
                continue;
            }
            // A window closed meanwhile answers nothing either.
            if (IsWindow(window) && GetTickCount() - sent >= hangMs) {
                std::printf("no answer from the window \"%s\" for %lu s\n", GetWindowTextString(window).c_str(),
                            static_cast<unsigned long>(hangMs / 1000));
                std::fflush(stdout);
                return 3;
            }
        }
        if (GetTickCount() - lastReport >= 60000) {
            std::printf("%u round trips answered, the slowest in %lu ms\n", answered,
                        static_cast<unsigned long>(slowest));
            std::fflush(stdout);
            lastReport = GetTickCount();
        }
        Sleep(500);
    }
    return 0;
}
