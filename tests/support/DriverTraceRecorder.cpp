/*
 * Formats each trace into a 512-byte buffer, cutting longer text, and appends it to one
 * process-wide list that nothing here clears.
 */
#include "tests/support/DriverTraceRecorder.h"

#include <cstdarg>
#include <cstdio>

#include "platform/core/QVDriverState.h"

std::vector<std::string>& RecordedDriverTraces()
{
    static std::vector<std::string> traces;
    return traces;
}

void DriverTrace(const char* format, ...)
{
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    RecordedDriverTraces().push_back(text);
}
