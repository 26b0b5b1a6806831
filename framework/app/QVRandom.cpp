/*
 * Values come from a linear congruential state unless a scripted source is set, which then
 * supplies every value.
 */
#include "framework/app/QVRandom.h"

namespace {

// The Windows C runtime's linear congruential generator.
unsigned sState = 1;
cIQVRandomSource* sSource = nullptr;

} // namespace

int Random()
{
    if (sSource)
        return sSource->Next();
    sState = sState * 214013u + 2531011u;
    // Bits 16 to 30 of the state give 0 to 32767.
    return static_cast<int>((sState >> 16) & 0x7FFF);
}

void SeedRandom(unsigned seed)
{
    sState = seed;
}

void SetRandomSource(cIQVRandomSource* source)
{
    sSource = source;
}
