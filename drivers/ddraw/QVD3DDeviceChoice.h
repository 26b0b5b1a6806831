#pragma once
// Which Direct3D device the driver asks for, from the options "software" and
// "d3d" and from whether Direct3D reported any hardware device.
class cIQVApplication;

enum eD3DDeviceKind
{
    kD3DDeviceUnchosen, // no choice: the former device identifier stays
    kD3DDeviceHal,
    kD3DDeviceMmx,
    kD3DDeviceRamp,
    kD3DDeviceRgb
};

eD3DDeviceKind ChooseD3DDeviceKind(const cIQVApplication& application, int bitsPerPixel, bool hasHardware);
