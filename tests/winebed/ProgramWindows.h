#pragma once
// Top-level windows by the program that made them, for the Wine bed's helper
// programs: a test names the folder its program was started from, so that a
// helper never takes a window of another test's program.
#include <string>

#include "platform/win32/QVWindows.h"

std::string GetWindowTextString(HWND window);

// DIR is a Windows path, with or without its last backslash; an empty DIR
// matches every program.
std::string AsFolderPrefix(const std::string& dir);
bool IsFromFolder(HWND window, const std::string& folderPrefix);
