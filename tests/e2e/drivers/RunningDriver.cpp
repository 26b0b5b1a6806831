// A driver that lets the program run without a display: its window does
// nothing, and its message pump quits the application once the test is done
// with it, that is when the file "stop.txt" appears in the working folder,
// or after the milliseconds of the option "test_run_ms" (when given). At
// start-up it writes "started.txt", so a test knows the program got past the
// single-instance check.
#include <cstdio>

#include "platform/IQVApplication.h"
#include "platform/win32/QVWindows.h"
#include "tests/support/NullPlatform.h"

namespace {

class cRunningWindow : public cNullWindow
{
public:
    explicit cRunningWindow(cIQVApplication* application)
        : m_application(application), m_start(GetTickCount())
    {
    }

    void PumpMessages() override
    {
        // The main loop never waits; this keeps it from taking a whole core.
        Sleep(10);
        const int limitMs = m_application->GetCommandInt("test_run_ms", 0);
        const bool timeUp = limitMs >= 0 && GetTickCount() - m_start >= static_cast<DWORD>(limitMs);
        if (timeUp || GetFileAttributesA("stop.txt") != INVALID_FILE_ATTRIBUTES)
            m_application->Quit();
    }

private:
    cIQVApplication* m_application;
    DWORD m_start;
};

class cRunningFactory : public cNullFactory
{
public:
    void Initialize() override
    {
        if (std::FILE* marker = std::fopen("started.txt", "w"))
            std::fclose(marker);
    }

    cIQVPlatformWindow* CreateWindow() override { return new cRunningWindow(m_application); }
};

cRunningFactory sFactory;

} // namespace

extern "C" __declspec(dllexport) cIQVPlatformFactory* GetPlatformFactory(void*)
{
    return &sFactory;
}
