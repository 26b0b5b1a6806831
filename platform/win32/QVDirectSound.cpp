#include "platform/win32/QVDirectSound.h"

#include <algorithm>
#include <cstring>

#include "platform/QVParamException.h"
#include "platform/core/QVWaveFile.h"
#include "platform/win32/QVDriverWin32.h"
#include "platform/win32/QVReleaseInterface.h"
#include "platform/win32/QVSoundDevice.h"

std::vector<cQVDirectSound*> gLiveSounds;

namespace {

// The device had been made before its window closed, so the next window
// gets it again.
bool sSoundDeviceSuspended = false;

// The DirectX 6 description: size 20, no 3-D algorithm.
const DWORD kStaticBufferFlags = DSBCAPS_CTRLVOLUME | DSBCAPS_CTRLPAN | DSBCAPS_STATIC;

// The device is made lazily by the first sound made once the driver's window
// exists, so that it can cooperate with that window.
void TryToMakeSoundDevice()
{
    if (gSoundDeviceTried || !gWindowHandle)
        return;
    gSoundDeviceTried = true;
    if (!OpenSoundDevice())
        return;
    DSBUFFERDESC1 primary = {};
    primary.dwSize = sizeof primary;
    primary.dwFlags = DSBCAPS_PRIMARYBUFFER;
    gSoundDevice->CreateSoundBuffer(reinterpret_cast<LPCDSBUFFERDESC>(&primary), &gPrimarySoundBuffer, nullptr);
}

void CopyRegion(void* region, DWORD regionBytes, const unsigned char*& samples, int& left)
{
    const DWORD count = std::min<DWORD>(regionBytes, static_cast<DWORD>(left));
    if (region && count)
        std::memcpy(region, samples, count);
    samples += count;
    left -= static_cast<int>(count);
}

IDirectSoundBuffer* MakeBuffer(const sWaveFile& wave)
{
    WAVEFORMATEX format;
    static_assert(sizeof format == sWaveFile::kFormatBytes, "WAVEFORMATEX is 18 bytes");
    std::memcpy(&format, wave.format, sizeof format);
    DSBUFFERDESC1 description = {};
    description.dwSize = sizeof description;
    description.dwFlags = kStaticBufferFlags;
    description.dwBufferBytes = static_cast<DWORD>(wave.chunks.sampleBytes);
    description.lpwfxFormat = &format;
    IDirectSoundBuffer* buffer = nullptr;
    if (FAILED(gSoundDevice->CreateSoundBuffer(reinterpret_cast<LPCDSBUFFERDESC>(&description), &buffer, nullptr)))
        return nullptr;

    void* first = nullptr;
    void* second = nullptr;
    DWORD firstBytes = 0, secondBytes = 0;
    if (SUCCEEDED(buffer->Lock(0, description.dwBufferBytes, &first, &firstBytes, &second, &secondBytes,
                               DSBLOCK_ENTIREBUFFER))) {
        const unsigned char* samples = wave.chunks.samples;
        int left = wave.chunks.sampleBytes;
        CopyRegion(first, firstBytes, samples, left);
        CopyRegion(second, secondBytes, samples, left);
        buffer->Unlock(first, firstBytes, second, secondBytes);
    }
    return buffer;
}

} // namespace

cQVDirectSound::cQVDirectSound()
{
    gLiveSounds.push_back(this);
    TryToMakeSoundDevice();
}

cQVDirectSound::~cQVDirectSound()
{
    gLiveSounds.erase(std::find(gLiveSounds.begin(), gLiveSounds.end(), this));
    FreeBuffer();
}

void cQVDirectSound::Load(const char* name)
{
    FreeBuffer();
    m_released = false;
    sWaveFile wave;
    const bool usable = ReadWaveFile(name, wave);
    m_name = name;
    if (usable && gSoundDevice)
        m_buffer = MakeBuffer(wave);
}

void cQVDirectSound::Play()
{
    ReloadIfReleased();
    if (m_buffer)
        m_buffer->Play(0, 0, 0);
}

void cQVDirectSound::PlayLooping()
{
    ReloadIfReleased();
    if (m_buffer)
        m_buffer->Play(0, 0, DSBPLAY_LOOPING);
}

void cQVDirectSound::Stop()
{
    if (m_buffer)
        m_buffer->Stop();
}

void cQVDirectSound::ReleaseBuffer()
{
    FreeBuffer();
    m_released = !m_name.empty();
}

// Only a released sound reads its file again, once; a sound that is silent
// for any other reason stays silent without touching the file on every play.
void cQVDirectSound::ReloadIfReleased()
{
    if (!m_released)
        return;
    m_released = false;
    const std::string name = m_name;
    try {
        Load(name.c_str());
    } catch (const cQVParamException&) {
        // The file has gone since the sound was first loaded: stay silent.
    }
}

void cQVDirectSound::FreeBuffer()
{
    ReleaseInterface(m_buffer);
}

void ReleaseAllSoundBuffers()
{
    for (cQVDirectSound* sound : gLiveSounds)
        sound->ReleaseBuffer();
}

void SuspendDirectSound()
{
    if (!gSoundDevice)
        return;
    sSoundDeviceSuspended = true;
    ReleaseAllSoundBuffers();
    CloseSoundDevice();
}

void RebindDirectSound()
{
    if (!sSoundDeviceSuspended)
        return;
    ReleaseAllSoundBuffers();
    OpenSoundDevice();
}
