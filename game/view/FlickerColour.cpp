/*
 * Takes three fresh random numbers on each call and adds each one, modulo 128, to 128.
 */
#include "game/view/FlickerColour.h"

#include "framework/app/QVDisplayMirror.h"
#include "framework/app/QVRandom.h"

u32 FlickerColour()
{
    const int r1 = Random(), r2 = Random(), r3 = Random();
    return MakeColor(128 + r3 % 128, 128 + r2 % 128, 128 + r1 % 128, 255);
}
