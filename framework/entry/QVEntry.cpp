// The start and the end of the process: one instance only, the driver library
// bound by name, the application run, failures reported.
#include <string>
#include <vector>

#include "framework/app/QVGlobals.h"
#include "framework/app/QVRunApplication.h"
#include "framework/app/QVUtility.h"
#include "platform/IQVPlatformFactory.h"
#include "platform/win32/QVWindows.h"

namespace {

// Exit codes: a start-up failure and a reported failure must be told from a
// clean run by whoever started the program.
const int kExitSuccess = 0;
const int kExitFailure = 1;

HINSTANCE sInstance = nullptr;
HANDLE sMutex = nullptr;

bool IsAlreadyRunning()
{
    sMutex = CreateMutexA(nullptr, TRUE, "ALREADYRUNNINGMUTEX");
    return GetLastError() == ERROR_ALREADY_EXISTS;
}

void ReleaseInstanceMutex()
{
    if (!sMutex)
        return;
    ReleaseMutex(sMutex);
    CloseHandle(sMutex);
    sMutex = nullptr;
}

void ShowError(const std::string& text)
{
    MessageBoxA(nullptr, text.c_str(), "Error", MB_OK);
}

cIQVPlatformFactory* BindDriver(const std::string& driver)
{
    // The library stays loaded until the process ends.
    HMODULE library = LoadLibraryA(driver.c_str());
    if (!library) {
        ShowError("Couldn't find driver " + driver);
        return nullptr;
    }
    FARPROC entry = GetProcAddress(library, "GetPlatformFactory");
    if (!entry) {
        ShowError("Driver " + driver + " is not valid");
        return nullptr;
    }
    tGetPlatformFactory getFactory = reinterpret_cast<tGetPlatformFactory>(reinterpret_cast<void*>(entry));
    return getFactory(sInstance);
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int)
{
    sInstance = instance;
    if (IsAlreadyRunning()) {
        MessageBoxA(nullptr, "App is currently running.", "Error", MB_OK);
        ReleaseInstanceMutex();
        return kExitFailure;
    }
    gPlatformFactory = BindDriver(FindDriverName(commandLine));
    int exitCode = kExitFailure;
    if (gPlatformFactory && RunApplication(commandLine) != 0)
        exitCode = kExitSuccess;
    ReleaseInstanceMutex();
    return exitCode;
}
