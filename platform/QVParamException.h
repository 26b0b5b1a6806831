#pragma once
// The one exception type of the whole system. Every library throws it with a
// printf-style message; only the program entry catches it. It is defined
// entirely in this header so that the program and every driver agree on it;
// because all modules share one libstdc++, a throw in a driver is caught here
// by type.
#include <cstdarg>
#include <cstdio>
#include <cstring>

class cQVParamException
{
public:
    explicit cQVParamException(const char* format, ...)
#if defined(__GNUC__)
        __attribute__((format(printf, 2, 3)))
#endif
    {
        va_list args;
        va_start(args, format);
        // vsnprintf never writes past the field and always terminates, so a
        // long message is simply cut to 255 characters.
        std::vsnprintf(m_message, sizeof m_message, format, args);
        va_end(args);
    }

    // Copies the bytes; formatting again would read a '%' in the text as a
    // conversion.
    cQVParamException(const cQVParamException& other)
    {
        std::memcpy(m_message, other.m_message, sizeof m_message);
    }

    cQVParamException& operator=(const cQVParamException& other)
    {
        std::memcpy(m_message, other.m_message, sizeof m_message);
        return *this;
    }

    virtual const char* GetMessage() const { return m_message; }

private:
    char m_message[256];
};
