#pragma once
// A sound held in a static DirectSound buffer. Silent while there is no
// sound device or the file is not a usable WAVE. When the driver releases
// every buffer for a new window, each sound loads itself again at its next
// play; a sound whose file has gone by then stays silent.
#include <string>
#include <vector>

#include "platform/IQVDigitalSound.h"
#include "platform/win32/QVWindows.h"

#include <dsound.h>

class cQVDirectSound : public cIQVDigitalSound
{
public:
    cQVDirectSound();
    ~cQVDirectSound() override;
    cQVDirectSound(const cQVDirectSound&) = delete;
    cQVDirectSound& operator=(const cQVDirectSound&) = delete;

    // Throws "Failed to open %s" when the file cannot be opened.
    void Load(const char* name) override;
    void Play() override;
    void PlayLooping() override;
    void Stop() override;
    void Reserved1(int, int, int, int, int, int) override {}
    void Reserved2(int, int) override {}

    // Lets go of the buffer; the next play loads the file again.
    void ReleaseBuffer();
    bool HasBuffer() const { return m_buffer != nullptr; }

private:
    void ReloadIfReleased();
    void FreeBuffer();

    IDirectSoundBuffer* m_buffer = nullptr;
    std::string m_name;
    bool m_released = false;
};

// Every live cQVDirectSound, in order of construction.
extern std::vector<cQVDirectSound*> gLiveSounds;

// Every live sound lets go of its buffer and loads again at its next play.
void ReleaseAllSoundBuffers();
// Before the window the sound device is bound to closes: every sound lets go
// of its buffer and the device goes, remembered for RebindDirectSound.
void SuspendDirectSound();
// After a new window is made: when a device was suspended, the device is
// made again for it (sounds load again at their next play).
void RebindDirectSound();
