#pragma once
// The framework's trace hook: takes printf-style text and discards it. There
// is no log file and no console.
void Trace(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;
