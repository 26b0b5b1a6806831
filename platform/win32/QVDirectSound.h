#pragma once
// A sound held in a static DirectSound buffer. Silent while there is no
// sound device or the file is not a usable WAVE. When the driver releases
// every buffer for a new window, each sound loads itself again at its next
// play; a sound whose file has gone by then stays silent.
#include <string>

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
