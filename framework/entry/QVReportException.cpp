#include <cstdio>

#include "framework/app/QVRunApplication.h"
#include "platform/win32/QVWindows.h"

void ReportException(const char* text)
{
    MessageBoxA(nullptr, text, "Quenvar Message", MB_OK);
    // The report holds only the last failure; without a file the box is all.
    if (std::FILE* report = std::fopen("ExceptionReport.txt", "w")) {
        std::fputs(text, report);
        std::fclose(report);
    }
}
