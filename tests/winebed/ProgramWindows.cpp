/*
 * Finds which program made a window and which folder it ran from: the window's process is opened,
 * its full image path read, and that path compared with a folder prefix; window text is read into
 * a std::string.
 */
#include "ProgramWindows.h"

#include <cstring>

namespace {

// QueryFullProcessImageNameA asks the system for the program's path; it is
// not declared for the Windows version the product targets.
typedef BOOL(WINAPI* tQueryFullProcessImageName)(HANDLE, DWORD, char*, DWORD*);

std::string GetProgramPath(HWND window)
{
    // The function is looked up on the first call only and stays null when kernel32 does not
    // export it.
    static const tQueryFullProcessImageName query = reinterpret_cast<tQueryFullProcessImageName>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "QueryFullProcessImageNameA")));
    const DWORD kQueryLimitedInformation = 0x1000;
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    HANDLE process = OpenProcess(kQueryLimitedInformation, FALSE, processId);
    // A window whose process cannot be opened gives an empty path.
    if (!process || !query)
        return "";
    char path[MAX_PATH] = "";
    DWORD size = sizeof path;
    if (!query(process, 0, path, &size))
        path[0] = '\0';
    CloseHandle(process);
    return path;
}

} // namespace

std::string GetWindowTextString(HWND window)
{
    // The extra char leaves room for the terminator; the resize keeps only what GetWindowTextA
    // copied.
    std::string text(GetWindowTextLengthA(window) + 1, '\0');
    text.resize(GetWindowTextA(window, &text[0], static_cast<int>(text.size())));
    return text;
}

std::string AsFolderPrefix(const std::string& dir)
{
    // For example, "C:\bed" becomes "C:\bed\", while "C:\bed\" and "" come back unchanged.
    if (dir.empty() || dir.back() == '\\')
        return dir;
    return dir + '\\';
}

bool IsFromFolder(HWND window, const std::string& folderPrefix)
{
    if (folderPrefix.empty())
        return true;
    std::string path = GetProgramPath(window);
    // With the prefix "C:\bed\", "C:\bed\probe.exe" matches in any case, but
    // "C:\bed\sub\probe.exe" and an empty path do not.
    return path.size() > folderPrefix.size() &&
           _strnicmp(path.c_str(), folderPrefix.c_str(), folderPrefix.size()) == 0 &&
           path.find('\\', folderPrefix.size()) == std::string::npos;
}
