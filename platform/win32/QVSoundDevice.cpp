/*
 * Holds the driver-wide DirectSound device and opens and closes it. A failed step releases what
 * was made, so the device is either set up or null.
 */
#include "platform/win32/QVSoundDevice.h"

#include "platform/win32/QVDriverWin32.h"
#include "platform/win32/QVReleaseInterface.h"

IDirectSound* gSoundDevice = nullptr;
bool gSoundDeviceTried = false;
IDirectSoundBuffer* gPrimarySoundBuffer = nullptr;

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
    // The primary buffer is released before the device it came from.
    ReleaseInterface(gPrimarySoundBuffer);
    if (gSoundDevice)
        gSoundDevice->SetCooperativeLevel(gWindowHandle, DSSCL_NORMAL);
    ReleaseInterface(gSoundDevice);
}
