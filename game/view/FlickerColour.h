#pragma once
// The light of torpedoes and phaser beams.
#include "platform/QVTypes.h"

// A bright colour that flickers from frame to frame: three random numbers,
// the first setting blue, the second green, the third red.
u32 FlickerColour();
