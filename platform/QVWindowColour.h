#pragma once
// The channels of a colour of the window's 2-D operations: 0xAARRGGBB, the
// alpha ignored. Each driver hands them to its own drawing calls.
#include "platform/QVTypes.h"

struct sWindowColour
{
    u32 red;
    u32 green;
    u32 blue;
};

inline sWindowColour UnpackWindowColour(u32 colour)
{
    return sWindowColour{(colour >> 16) & 0xFFu, (colour >> 8) & 0xFFu, colour & 0xFFu};
}
