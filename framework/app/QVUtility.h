#pragma once
#include <string>
#include <vector>

// Appends the maximal runs of characters not in delimiters to tokens and
// returns how many it appended. No quoting, no empty tokens.
int Tokenize(const std::string& text, std::vector<std::string>& tokens, const char* delimiters);

// Busy-waits until at least the given milliseconds of the clock have passed.
// It neither pumps messages nor sleeps.
void Delay(unsigned milliseconds);

// The driver library a command line names with "-driver <file>", or
// "drawplex.dll" when it names none.
std::string FindDriverName(const char* commandLine);
