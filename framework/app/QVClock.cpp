/*
 * Serves milliseconds through a replaceable function pointer, by default timeGetTime on Windows
 * and the steady clock elsewhere.
 */
#include "framework/app/QVClock.h"

#ifdef _WIN32
#include "platform/win32/QVWindows.h"
#else
#include <chrono>
#endif

namespace {

u32 SystemMilliseconds()
{
#ifdef _WIN32
    return timeGetTime();
#else
    using namespace std::chrono;
    // Truncating to 32 bits gives the same wrap as timeGetTime.
    return static_cast<u32>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
#endif
}

u32 (*sClock)() = SystemMilliseconds;

} // namespace

u32 GetMilliseconds()
{
    return sClock();
}

void SetClockSource(u32 (*clock)())
{
    sClock = clock ? clock : SystemMilliseconds;
}
