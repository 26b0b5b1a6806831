#pragma once
// Binary contract: the order of the virtual operations is the virtual-table
// layout the program and every driver share (tests/platform/ContractSlotTests.cpp);
// the Reserved slots have no caller and hold their places for the slots after them.

// A sound loaded once from a WAV file and played, looped or stopped.
class cIQVDigitalSound
{
public:
    virtual ~cIQVDigitalSound() {}
    virtual void Load(const char* name) = 0;
    virtual void Play() = 0;
    virtual void PlayLooping() = 0;
    virtual void Stop() = 0;
    virtual void Reserved1(int, int, int, int, int, int) = 0;
    virtual void Reserved2(int, int) = 0;
};
