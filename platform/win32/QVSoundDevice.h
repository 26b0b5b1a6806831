#pragma once
// The driver-wide sound device.
#include "platform/win32/QVWindows.h"

#include <dsound.h>

// Null until made; every sound stays silent without it.
extern IDirectSound* gSoundDevice;
// Set once the first sound made after the window exists has tried to make
// the device, whatever came of it.
extern bool gSoundDeviceTried;
// The primary buffer asked for with the device; kept, not used further.
extern IDirectSoundBuffer* gPrimarySoundBuffer;

// Makes the default device with exclusive cooperation on the driver's
// window; false, and no device, when either step fails.
bool OpenSoundDevice();
// Gives the window back to normal cooperation and releases the device and
// the primary buffer.
void CloseSoundDevice();
