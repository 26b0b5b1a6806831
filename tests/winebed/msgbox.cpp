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

#include "platform/win32/QVWindows.h"

namespace {

struct sSearch
{
    const char* caption = nullptr;
    std::string fromDir; // ends with a backslash, or empty for any program
    HWND found = nullptr;
};

std::string GetText(HWND window)
{
    std::string text(GetWindowTextLengthA(window) + 1, '\0');
    text.resize(GetWindowTextA(window, &text[0], static_cast<int>(text.size())));
    return text;
}

// QueryFullProcessImageNameA asks the system for the program's path; it is
// not declared for the Windows version the product targets.
typedef BOOL(WINAPI* tQueryFullProcessImageName)(HANDLE, DWORD, char*, DWORD*);

std::string GetProgramPath(HWND window)
{
    static const tQueryFullProcessImageName query = reinterpret_cast<tQueryFullProcessImageName>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "QueryFullProcessImageNameA")));
    const DWORD kQueryLimitedInformation = 0x1000;
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    HANDLE process = OpenProcess(kQueryLimitedInformation, FALSE, processId);
    if (!process || !query)
        return "";
    char path[MAX_PATH] = "";
    DWORD size = sizeof path;
    if (!query(process, 0, path, &size))
        path[0] = '\0';
    CloseHandle(process);
    return path;
}

bool IsFromDir(HWND window, const std::string& dir)
{
    if (dir.empty())
        return true;
    std::string path = GetProgramPath(window);
    return path.size() > dir.size() && _strnicmp(path.c_str(), dir.c_str(), dir.size()) == 0 &&
           path.find('\\', dir.size()) == std::string::npos;
}

BOOL CALLBACK MatchTopLevel(HWND window, LPARAM param)
{
    sSearch& search = *reinterpret_cast<sSearch*>(param);
    if (!IsWindowVisible(window) || GetText(window) != search.caption || !IsFromDir(window, search.fromDir))
        return TRUE;
    search.found = window;
    return FALSE;
}

BOOL CALLBACK MatchMessage(HWND child, LPARAM param)
{
    char className[32] = "";
    GetClassNameA(child, className, sizeof className);
    std::string text = GetText(child);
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
            search.fromDir = argv[i + 1];
            if (search.fromDir.back() != '\\')
                search.fromDir += '\\';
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
