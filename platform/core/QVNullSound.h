#pragma once
// The sound of the option "nosound": nothing is read and nothing is heard.
#include "platform/IQVDigitalSound.h"

class cQVNullSound : public cIQVDigitalSound
{
public:
    void Load(const char*) override {}
    void Play() override {}
    void PlayLooping() override {}
    void Stop() override {}
    void Reserved1(int, int, int, int, int, int) override {}
    void Reserved2(int, int) override {}
};
