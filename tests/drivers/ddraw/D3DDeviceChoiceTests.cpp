/*
 * Runs a table of option sets, display depths and hardware flags through ChooseD3DDeviceKind.
 * Named devices are chosen by their exact, case-sensitive name. An unknown or empty name falls to
 * the hardware device when hardware is present and to rgb when it is not. "software" and an 8-bit
 * display both leave the device unchosen.
 */
#include <gtest/gtest.h>

#include "drivers/ddraw/QVD3DDeviceChoice.h"
#include "tests/support/FakeApplication.h"

namespace {

struct sChoiceCase
{
    const char* description;
    std::map<std::string, std::vector<std::string>> options;
    int bitsPerPixel;
    bool hasHardware;
    eD3DDeviceKind expected;
};

// The first entry shows that "hal" is chosen even when no hardware is reported.
const sChoiceCase kCases[] = {
    {"each name chooses its device", {{"d3d", {"hal"}}}, 16, false, kD3DDeviceHal},
    {"mmx", {{"d3d", {"mmx"}}}, 16, true, kD3DDeviceMmx},
    {"ramp", {{"d3d", {"ramp"}}}, 16, true, kD3DDeviceRamp},
    {"rgb even with hardware", {{"d3d", {"rgb"}}}, 16, true, kD3DDeviceRgb},
    {"names are case-sensitive: HAL falls to the hardware", {{"d3d", {"HAL"}}}, 16, true, kD3DDeviceHal},
    {"HAL without hardware falls to rgb", {{"d3d", {"HAL"}}}, 16, false, kD3DDeviceRgb},
    {"another value without hardware", {{"d3d", {"fast"}}}, 16, false, kD3DDeviceRgb},
    {"d3d with no value", {{"d3d", {}}}, 16, false, kD3DDeviceRgb},
    {"only the first value counts", {{"d3d", {"x", "rgb"}}}, 32, true, kD3DDeviceHal},
    {"hardware without options", {}, 16, true, kD3DDeviceHal},
    {"nothing to choose", {}, 16, false, kD3DDeviceUnchosen},
    {"software wins over d3d", {{"software", {}}, {"d3d", {"rgb"}}}, 16, true, kD3DDeviceUnchosen},
    {"an 8-bit display has no 3-D device", {{"d3d", {"rgb"}}}, 8, true, kD3DDeviceUnchosen},
};

TEST(D3DDeviceChoice, OptionsAndHardwareChooseTheDevice)
{
    for (const sChoiceCase& c : kCases) {
        // A new application for each case keeps one case's options from leaking into the next.
        cFakeApplication application;
        application.m_options = c.options;
        EXPECT_EQ(c.expected, ChooseD3DDeviceKind(application, c.bitsPerPixel, c.hasHardware)) << c.description;
    }
}

} // namespace
