/*
 * Formats log texts into a fixed buffer and hands them to the application's Log, when an
 * application is set.
 */
#include "drivers/opengl/QVLogMessage.h"

#include <cstdio>

#include "platform/IQVApplication.h"
#include "platform/core/QVDriverState.h"

void LogMessageV(const char* format, va_list args)
{
    char text[kLogMessageChars];
    // vsnprintf cuts a longer text to kLogMessageChars - 1 characters plus the terminator.
    std::vsnprintf(text, sizeof text, format, args);
    if (gDriverApplication)
        gDriverApplication->Log(text);
}

void LogMessage(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    LogMessageV(format, args);
    va_end(args);
}
