/*
 * Splits text into tokens, busy-waits on the millisecond clock, and picks the driver library named
 * on a command line by tokenizing it on spaces.
 */
#include "framework/app/QVUtility.h"

#include "framework/app/QVClock.h"

int Tokenize(const std::string& text, std::vector<std::string>& tokens, const char* delimiters)
{
    int count = 0;
    // Text that is empty or all delimiters gives npos here, so nothing is appended and 0 is
    // returned.
    std::string::size_type start = text.find_first_not_of(delimiters);
    while (start != std::string::npos) {
        std::string::size_type end = text.find_first_of(delimiters, start);
        tokens.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        ++count;
        // Example: "  a b" with " " yields "a" (start 2, end 3), then "b" (start 4, end npos),
        // then stops with a count of 2.
        start = end == std::string::npos ? end : text.find_first_not_of(delimiters, end);
    }
    return count;
}

void Delay(unsigned milliseconds)
{
    const u32 start = GetMilliseconds();
    // Compares the time elapsed since the first reading, so the wait does not depend on the
    // clock's starting value.
    while (GetMilliseconds() - start < milliseconds) {
    }
}

// The last "-driver" that has a following token wins, whatever that token is.
std::string FindDriverName(const char* commandLine)
{
    std::vector<std::string> tokens;
    Tokenize(commandLine, tokens, " ");
    std::string driver = "drawplex.dll";
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
        if (tokens[i] == "-driver")
            driver = tokens[i + 1];
    }
    return driver;
}
