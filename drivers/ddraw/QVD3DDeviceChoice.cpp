/*
 * Maps the options and the hardware report to a device kind: a named device wins first, then any
 * hardware device, then the bare "d3d" option.
 */
#include "drivers/ddraw/QVD3DDeviceChoice.h"

#include <cstring>

#include "platform/IQVApplication.h"

namespace {

struct sNamedDevice
{
    const char* name;
    eD3DDeviceKind kind;
};

// Compared exactly, in this order: "HAL" is no name of a device.
const sNamedDevice kNamedDevices[] = {
    {"hal", kD3DDeviceHal}, {"mmx", kD3DDeviceMmx}, {"ramp", kD3DDeviceRamp}, {"rgb", kD3DDeviceRgb}};

} // namespace

eD3DDeviceKind ChooseD3DDeviceKind(const cIQVApplication& application, int bitsPerPixel, bool hasHardware)
{
    if (bitsPerPixel == 8 || application.IsCommandSet("software"))
        return kD3DDeviceUnchosen;
    const char* named = application.GetCommandString("d3d", 0);
    for (const sNamedDevice& device : kNamedDevices) {
        // Names match case-sensitively; a missing or unknown name falls through, so "d3d" set to
        // an unknown name gives HAL with hardware and RGB without.
        if (named && std::strcmp(named, device.name) == 0)
            return device.kind;
    }
    if (hasHardware)
        return kD3DDeviceHal;
    if (application.IsCommandSet("d3d"))
        return kD3DDeviceRgb;
    return kD3DDeviceUnchosen;
}
