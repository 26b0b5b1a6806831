#pragma once
// The millisecond clock of the main loop, the random seed and the dialog
// animation. It wraps at 2^32 like timeGetTime; callers subtract unsigned.
#include "platform/QVTypes.h"

u32 GetMilliseconds();

// Replaces the clock (tests drive time by hand); null restores the real one.
void SetClockSource(u32 (*clock)());
