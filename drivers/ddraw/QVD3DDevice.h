#pragma once
// Which Direct3D device drawplex uses, and the device itself with its
// viewport: chosen by the window set-ups that need 3-D, made on the back
// buffer, released before every new set-up and made again after it.
#include "drivers/ddraw/QVDirectDrawDriver.h"

class cIQVD3DDevice;
class cQVDirectDrawWindow;

extern IDirect3DDevice3* gD3DDevice;
extern IDirect3DViewport3* gD3DViewport;

// The texture format with the most alpha bits the device offers, for Alpha
// textures; its bit count only ever grows.
struct sAlphaTextureFormat
{
    DDPIXELFORMAT format;
    int bits;
    int lowestBit;
};
extern sAlphaTextureFormat gAlphaTextureFormat;

// Picks the device from the option "d3d" and the hardware list; leaves the
// choice as it was when nothing fits.
void ChooseD3DDevice();
bool HasChosenD3DDevice();
bool IsHardwareD3DDeviceChosen();

// Finds the first depth format of the chosen device that is a plain Z
// buffer; false when there is none (or no Direct3D, or no device chosen).
bool FindZBufferFormat(DDPIXELFORMAT& format);

// Makes the device and its viewport on the window's back buffer; throws
// cQVParamException naming the step that failed.
void MakeD3DDevice(cQVDirectDrawWindow* window);
// Releases the device and its viewport; the driver remembers that one
// existed, so that RestoreD3D makes it again.
void ReleaseD3DDevice();
// After a new set-up: a new device when one has existed before; then every
// texture shows its copy in memory again and the rasterizer gives its stored
// states to the device.
void RestoreD3D(cQVDirectDrawWindow* window);

// The device as the rasterizer draws on it, or null while there is none.
cIQVD3DDevice* GetD3DDevice();
