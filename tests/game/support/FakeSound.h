#pragma once
// A sound that records what it was asked to do.
#include <string>
#include <vector>

#include "platform/IQVDigitalSound.h"

class cFakeSound : public cIQVDigitalSound
{
public:
    void Load(const char*) override {}
    void Play() override { m_calls.push_back("Play"); }
    void PlayLooping() override { m_calls.push_back("PlayLooping"); }
    void Stop() override { m_calls.push_back("Stop"); }
    void Reserved1(int, int, int, int, int, int) override {}
    void Reserved2(int, int) override {}

    std::vector<std::string> m_calls;
};
