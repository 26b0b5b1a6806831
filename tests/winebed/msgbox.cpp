// Test helper for the Wine bed: waits for a top-level window with a given
// caption, prints the text of its message (its first "Static" child that has
// text) and presses its OK button. Message boxes block the program that shows
// them; with this the end-to-end tests read them and let the program go on.
//
//   msgbox.exe CAPTION [-from DIR] [-wait SECONDS]
//
// -from DIR: only windows of programs started from DIR (a Windows path), so
// that a test never takes another test's box. Exit code 0 when a box was
// read and pressed, 1 when none appeared in time, 2 on a usage error.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <io.h>
#include <string>

#include "ProgramWindows.h"

namespace {

struct sSearch
{
    const char* caption = nullptr;
    std::string fromDir; // ends with a backslash, or empty for any program
    HWND found = nullptr;
};

BOOL CALLBACK MatchTopLevel(HWND window, LPARAM param)
{
    sSearch& search = *reinterpret_cast<sSearch*>(param);
    if (!IsWindowVisible(window) || GetWindowTextString(window) != search.caption || !IsFromFolder(window, search.fromDir))
        return TRUE;
    search.found = window;
    return FALSE;
}

BOOL CALLBACK MatchMessage(HWND child, LPARAM param)
{
    char className[32] = "";
    GetClassNameA(child, className, sizeof className);
    std::string text = GetWindowTextString(child);
    if (_stricmp(className, "Static") != 0 || text.empty())
        return TRUE;
    *reinterpret_cast<std::string*>(param) = text;
    return FALSE;
}

HWND WaitForWindow(sSearch& search, DWORD waitMs)
{
    const DWORD start = GetTickCount();
    do {
        EnumWindows(MatchTopLevel, reinterpret_cast<LPARAM>(&search));
        if (search.found)
            return search.found;
        Sleep(100);
    } while (GetTickCount() - start < waitMs);
    return nullptr;
}

// Presses OK and waits a little for the box to go, so that whatever the
// program does after the box has begun when this helper ends.
void Press(HWND box)
{
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    for (int i = 0; i < 50 && IsWindow(box); ++i)
        Sleep(100);
}

int Usage()
{
    std::fprintf(stderr, "usage: msgbox.exe CAPTION [-from DIR] [-wait SECONDS]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return Usage();
    sSearch search;
    search.caption = argv[1];
    DWORD waitMs = 60000;
    for (int i = 2; i < argc; i += 2) {
        if (i + 1 >= argc)
            return Usage();
        if (std::strcmp(argv[i], "-from") == 0) {
            search.fromDir = AsFolderPrefix(argv[i + 1]);
        } else if (std::strcmp(argv[i], "-wait") == 0) {
            waitMs = static_cast<DWORD>(std::atoi(argv[i + 1])) * 1000;
        } else {
            return Usage();
        }
    }

    HWND box = WaitForWindow(search, waitMs);
    if (!box) {
        std::fprintf(stderr, "msgbox: no window captioned \"%s\" appeared\n", search.caption);
        return 1;
    }
    std::string message;
    EnumChildWindows(box, MatchMessage, reinterpret_cast<LPARAM>(&message));
    // The text exactly as shown: no CR added before the newline.
    _setmode(_fileno(stdout), _O_BINARY);
    std::printf("%s\n", message.c_str());
    std::fflush(stdout);
    Press(box);
    return 0;
}
