#include "platform/win32/QVSoundDevice.h"

#include "platform/win32/QVDirectSound.h"
#include "platform/win32/QVDriverWin32.h"
#include "platform/win32/QVReleaseInterface.h"

IDirectSound* gSoundDevice = nullptr;
bool gSoundDeviceTried = false;
IDirectSoundBuffer* gPrimarySoundBuffer = nullptr;
std::vector<cQVDirectSound*> gLiveSounds;

namespace {

// The device had been made before its window closed, so the next window
// gets it again.
bool sSoundDeviceSuspended = false;

} // namespace

bool OpenSoundDevice()
{
    if (FAILED(DirectSoundCreate(nullptr, &gSoundDevice, nullptr))) {
        gSoundDevice = nullptr;
        return false;
    }
    if (FAILED(gSoundDevice->SetCooperativeLevel(gWindowHandle, DSSCL_EXCLUSIVE))) {
        ReleaseInterface(gSoundDevice);
        return false;
    }
    return true;
}

void CloseSoundDevice()
{
    ReleaseInterface(gPrimarySoundBuffer);
    if (gSoundDevice)
        gSoundDevice->SetCooperativeLevel(gWindowHandle, DSSCL_NORMAL);
    ReleaseInterface(gSoundDevice);
}

void ReleaseAllSoundBuffers()
{
    for (cQVDirectSound* sound : gLiveSounds)
        sound->ReleaseBuffer();
}

void SuspendSoundDevice()
{
    if (!gSoundDevice)
        return;
    sSoundDeviceSuspended = true;
    ReleaseAllSoundBuffers();
    CloseSoundDevice();
}

void RebindSoundDevice()
{
    if (!sSoundDeviceSuspended)
        return;
    ReleaseAllSoundBuffers();
    OpenSoundDevice();
}
