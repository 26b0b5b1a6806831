#pragma once
// glowplex's log: texts formatted printf-style into 2048 characters (longer
// ones are cut) and handed to the application's Log, when there is an
// application. The driver's trace hook writes here.
#include <cstdarg>

enum { kLogMessageChars = 2048 };

void LogMessage(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;
void LogMessageV(const char* format, va_list args);
