/*
 * Keeps a current path and, after every change to it, a fresh listing split into file names and
 * directory names. The enumerate methods only replay those cached lists, so a change on disk shows
 * only after the next SetPath or ChangeDirectory.
 */
#include "platform/win32/QVMSWinDirectory.h"

#include <cstring>

#include "platform/win32/QVWindows.h"

cQVMSWinDirectory::cQVMSWinDirectory()
{
    char current[MAX_PATH + 1] = {};
    // GetCurrentDirectoryA returns the length without the terminator, or the needed size when the
    // buffer is too small; either failure leaves m_path empty.
    const DWORD length = GetCurrentDirectoryA(sizeof current, current);
    if (length > 0 && length < sizeof current)
        m_path = current;
    Rescan();
}

int cQVMSWinDirectory::EnumerateFiles(cIQVDirectoryVisitor* visitor)
{
    return Enumerate(m_files, visitor);
}

int cQVMSWinDirectory::EnumerateDirectories(cIQVDirectoryVisitor* visitor)
{
    return Enumerate(m_directories, visitor);
}

int cQVMSWinDirectory::Enumerate(const std::vector<std::string>& names, cIQVDirectoryVisitor* visitor)
{
    visitor->OnBegin();
    for (const std::string& name : names)
        visitor->OnName(name.c_str());
    return visitor->OnEnd();
}

const char* cQVMSWinDirectory::GetFullPath(const char* name)
{
    m_fullPath = m_path + "\\" + name;
    return m_fullPath.c_str();
}

void cQVMSWinDirectory::SetPath(const char* path)
{
    m_path = path;
    Rescan();
}

void cQVMSWinDirectory::ChangeDirectory(const char* name)
{
    if (std::strcmp(name, "..") == 0) {
        // Example: C:\games\data becomes C:\games by cutting at the last backslash.
        const size_t cut = m_path.rfind('\\');
        if (cut != std::string::npos)
            m_path.erase(cut);
    } else if (std::strcmp(name, ".") != 0) {
        m_path += "\\";
        m_path += name;
    }
    Rescan();
}

void cQVMSWinDirectory::Rescan()
{
    m_files.clear();
    m_directories.clear();
    WIN32_FIND_DATAA found;
    // A path that cannot be searched, such as a missing one, leaves both lists empty.
    HANDLE search = FindFirstFileA((m_path + "\\*.*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            m_directories.push_back(found.cFileName);
        else
            m_files.push_back(found.cFileName);
    } while (FindNextFileA(search, &found));
    FindClose(search);
}
