// A program for the Wine bed's own test: it ends with a given code, shows a
// message box, or hangs together with a child process it starts.
//
//   bedprobe.exe exit CODE
//   bedprobe.exe box CAPTION TEXT     (ends with 3 once the box is closed)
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

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "exit") == 0)
        return std::atoi(argv[2]);
    if (argc == 4 && std::strcmp(argv[1], "box") == 0) {
        MessageBoxA(nullptr, argv[3], argv[2], MB_OK);
        return 3;
    }
    if (argc == 3 && std::strcmp(argv[1], "hang") == 0)
        StartSleepingChild(argv[2]);
    if (argc == 3 && (std::strcmp(argv[1], "hang") == 0 || std::strcmp(argv[1], "sleep") == 0)) {
        Sleep(INFINITE);
        return 0;
    }
    return 2;
}
