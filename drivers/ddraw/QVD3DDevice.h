#pragma once
// Which Direct3D device drawplex uses, and the device itself with its
// viewport: chosen by the window set-ups that need 3-D, made on the back
// buffer, released before every new set-up and made again after it. The
// device knows neither the window nor the rasterizer: the window sequences
// them.
#include "drivers/ddraw/QVDirectDrawDriver.h"

class cIQVD3DDevice;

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

// Makes the device and its viewport on the back buffer, releasing any
// before; nothing without Direct3D. Throws cQVParamException naming the step
// that failed.
void MakeD3DDevice(IDirectDrawSurface4* backBuffer);
// Releases the device and its viewport.
void ReleaseD3DDevice();
// Whether a device has been made since start-up, so that a new set-up makes
// it again.
bool HasD3DDeviceExisted();

// The device as the rasterizer draws on it, or null while there is none.
cIQVD3DDevice* GetD3DDevice();
