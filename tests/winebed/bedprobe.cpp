// A program for the Wine bed's own test: it ends with a given code, shows a
// message box, hangs together with a child process it starts, or shows a
// window that answers its messages for a while and then stops taking them.
//
//   bedprobe.exe exit CODE
//   bedprobe.exe box CAPTION TEXT     (ends with 3 once the box is closed)
//   bedprobe.exe window CAPTION ANSWER_SECONDS DEAF_SECONDS
//   bedprobe.exe hang MARK            (starts "bedprobe.exe sleep MARK", then hangs)
//   bedprobe.exe sleep MARK
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/win32/QVWindows.h"

namespace {

void StartSleepingChild(const char* mark)
{
    char self[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, self, sizeof self);
    std::string command = std::string("\"") + self + "\" sleep " + mark;
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
}

void AnswerThenTurnDeaf(const char* caption, DWORD answerMs, DWORD deafMs)
{
    HWND window = CreateWindowExA(0, "STATIC", caption, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100, nullptr,
                                  nullptr, GetModuleHandleA(nullptr), nullptr);
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < answerMs) {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageA(&message);
        Sleep(10);
    }
    Sleep(deafMs);
    DestroyWindow(window);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "exit") == 0)
        return std::atoi(argv[2]);
    if (argc == 4 && std::strcmp(argv[1], "box") == 0) {
        MessageBoxA(nullptr, argv[3], argv[2], MB_OK);
        return 3;
    }
    if (argc == 5 && std::strcmp(argv[1], "window") == 0) {
        AnswerThenTurnDeaf(argv[2], std::atoi(argv[3]) * 1000, std::atoi(argv[4]) * 1000);
        return 0;
    }
    if (argc == 3 && std::strcmp(argv[1], "hang") == 0)
        StartSleepingChild(argv[2]);
    if (argc == 3 && (std::strcmp(argv[1], "hang") == 0 || std::strcmp(argv[1], "sleep") == 0)) {
        Sleep(INFINITE);
        return 0;
    }
    return 2;
}
