#pragma once
// The file and sub-directory names of a path, as the system lists them, in
// its order and unsorted. Starts at the process's current directory.
#include <string>
#include <vector>

#include "platform/IQVDirectory.h"

class cQVMSWinDirectory : public cIQVDirectory
{
public:
    cQVMSWinDirectory();

    const char* GetPath() override { return m_path.c_str(); }
    int EnumerateFiles(cIQVDirectoryVisitor* visitor) override;
    int EnumerateDirectories(cIQVDirectoryVisitor* visitor) override;
    // The path, a backslash and the name; valid until the next call.
    const char* GetFullPath(const char* name) override;
    void SetPath(const char* path) override;
    // ".." goes up one level (not above a path without a backslash), "."
    // stays, any other name goes down into it. The new path is not checked.
    void ChangeDirectory(const char* name) override;

private:
    void Rescan();
    static int Enumerate(const std::vector<std::string>& names, cIQVDirectoryVisitor* visitor);

    std::vector<std::string> m_files;
    std::vector<std::string> m_directories; // "." and ".." as the system gives them
    std::string m_path;
    std::string m_fullPath;
};
