#pragma once
// A fresh folder under the temporary folder that becomes the current
// directory for one test, so that relative names ("data.blb",
// "bmp\cursor.bmp") are the game's own; removed afterwards.
#include <string>

class cScratchFolder
{
public:
    cScratchFolder();
    ~cScratchFolder();
    cScratchFolder(const cScratchFolder&) = delete;
    cScratchFolder& operator=(const cScratchFolder&) = delete;

    const std::string& GetPath() const { return m_path; }
    // Writes a file below the folder, making its folders.
    void WriteFile(const std::string& relative, const std::string& bytes);

private:
    std::string m_path;
    std::string m_previous;
};
