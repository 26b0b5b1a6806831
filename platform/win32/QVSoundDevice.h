#pragma once
// The driver-wide sound device and the sounds that live on it.
#include <vector>

#include "platform/win32/QVWindows.h"

#include <dsound.h>

class cQVDirectSound;

// Null until made; every sound stays silent without it.
extern IDirectSound* gSoundDevice;
// Set once the first sound made after the window exists has tried to make
// the device, whatever came of it.
extern bool gSoundDeviceTried;
// The primary buffer asked for with the device; kept, not used further.
extern IDirectSoundBuffer* gPrimarySoundBuffer;
// Every live cQVDirectSound, in order of construction.
extern std::vector<cQVDirectSound*> gLiveSounds;

// Makes the default device with exclusive cooperation on the driver's
// window; false, and no device, when either step fails.
bool OpenSoundDevice();
// Gives the window back to normal cooperation and releases the device and
// the primary buffer.
void CloseSoundDevice();
// Every live sound lets go of its buffer and loads again at its next play.
void ReleaseAllSoundBuffers();

// Before the window the device is bound to closes: every sound lets go of its
// buffer and the device goes, remembered for RebindSoundDevice.
void SuspendSoundDevice();
// After a new window is made: when a device was suspended, the device is
// made again for it (sounds load again at their next play).
void RebindSoundDevice();
