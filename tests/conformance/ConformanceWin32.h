#pragma once
// What the test programs the conformance runner starts ask of Windows.
#include <cstdlib>
#include <string>

#include "platform/win32/QVWindows.h"

// The visible top-level window of this thread: the driver's window, to post
// messages to or to find on the screen.
inline HWND FindOwnWindow()
{
    struct sFind
    {
        static BOOL CALLBACK TakeVisible(HWND handle, LPARAM context)
        {
            if (!IsWindowVisible(handle))
                return TRUE;
            *reinterpret_cast<HWND*>(context) = handle;
            return FALSE;
        }
    };
    HWND found = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), sFind::TakeVisible, reinterpret_cast<LPARAM>(&found));
    return found;
}

// The runner answers a program through files in its folder.
inline bool FileExists(const std::string& name)
{
    return GetFileAttributesA(name.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// How long a program waits for the runner's answer to a screenshot: the
// run's whole limit (CORVANE_TEST_TIMEOUT, seconds). On a busy machine the
// runner's screenshot and its checker have taken minutes; a runner that
// never answers is the run's hang, which the run ends and reports itself.
inline unsigned RunnerAnswerWaitMs()
{
    const char* limit = std::getenv("CORVANE_TEST_TIMEOUT");
    const long seconds = limit ? std::strtol(limit, nullptr, 10) : 0;
    return static_cast<unsigned>(seconds > 0 ? seconds : 600) * 1000u;
}
