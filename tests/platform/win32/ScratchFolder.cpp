/*
 * Makes a uniquely named folder under the temporary folder and makes it the current directory for
 * the object's life. WriteFile puts files into it. On destruction the object returns to the
 * previous directory and deletes the folder with everything in it.
 */
#include "tests/platform/win32/ScratchFolder.h"

#include "platform/win32/QVWindows.h"

#include <shellapi.h>

cScratchFolder::cScratchFolder()
{
    char temp[MAX_PATH] = {};
    GetTempPathA(sizeof temp, temp);
    char name[MAX_PATH] = {};
    GetTempFileNameA(temp, "cvf", 0, name); // makes a file of a unique name
    // The reserved file is swapped for a folder of the same name.
    DeleteFileA(name);
    CreateDirectoryA(name, nullptr);
    m_path = name;
    char previous[MAX_PATH] = {};
    GetCurrentDirectoryA(sizeof previous, previous);
    m_previous = previous;
    SetCurrentDirectoryA(m_path.c_str());
}

cScratchFolder::~cScratchFolder()
{
    // Leaves the folder first, since Windows does not remove a directory that a process has as its
    // current directory.
    SetCurrentDirectoryA(m_previous.c_str());
    std::string from = m_path;
    from.push_back('\0'); // the list ends with an empty name
    SHFILEOPSTRUCTA operation = {};
    operation.wFunc = FO_DELETE;
    operation.pFrom = from.c_str();
    // No confirmation, error dialog or progress window, so a test run never waits on anyone.
    operation.fFlags = FOF_NOCONFIRMATION | FOF_NOERRORUI | FOF_SILENT;
    SHFileOperationA(&operation);
}

void cScratchFolder::WriteFile(const std::string& relative, const std::string& bytes)
{
    const std::string path = m_path + "\\" + relative;
    // Makes each folder between the scratch folder and the file; for "sub\c.3ds" that is "sub".
    // Folders that already exist are left as they are.
    for (size_t slash = path.find('\\', m_path.size() + 1); slash != std::string::npos;
         slash = path.find('\\', slash + 1))
        CreateDirectoryA(path.substr(0, slash).c_str(), nullptr);
    // CREATE_ALWAYS replaces an existing file with the new bytes.
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
}
