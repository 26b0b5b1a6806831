#include "platform/win32/QVSoundDevice.h"

#include "platform/win32/QVDirectSound.h"
#include "platform/win32/QVDriverWin32.h"

IDirectSound* gSoundDevice = nullptr;
bool gSoundDeviceTried = false;
IDirectSoundBuffer* gPrimarySoundBuffer = nullptr;
std::vector<cQVDirectSound*> gLiveSounds;

bool OpenSoundDevice()
{
    if (FAILED(DirectSoundCreate(nullptr, &gSoundDevice, nullptr))) {
        gSoundDevice = nullptr;
        return false;
    }
    if (FAILED(gSoundDevice->SetCooperativeLevel(gWindowHandle, DSSCL_EXCLUSIVE))) {
        gSoundDevice->Release();
        gSoundDevice = nullptr;
        return false;
    }
    return true;
}

void CloseSoundDevice()
{
    if (gPrimarySoundBuffer) {
        gPrimarySoundBuffer->Release();
        gPrimarySoundBuffer = nullptr;
    }
    if (gSoundDevice) {
        gSoundDevice->SetCooperativeLevel(gWindowHandle, DSSCL_NORMAL);
        gSoundDevice->Release();
        gSoundDevice = nullptr;
    }
}

void ReleaseAllSoundBuffers()
{
    for (cQVDirectSound* sound : gLiveSounds)
        sound->ReleaseBuffer();
}
