#pragma once
// fxplex's start-up on glide2x's core for a test: a 640 x 480 board without
// pacing, and a record of the Glide calls made while recording.
#include <string>
#include <vector>

class cGlideTestBoard
{
public:
    // Finds and opens the board as start-up does, in the start state.
    cGlideTestBoard();
    // Stops recording and shuts Glide down.
    ~cGlideTestBoard();

    void Record();
    // Calls recorded so far that begin with prefix.
    int Count(const std::string& prefix) const;
    bool Called(const std::string& call) const { return Count(call) > 0; }
    static unsigned short Pixel(int x, int y, int buffer = 1);

    std::vector<std::string> calls;
};
