/*
 * Checks how the screen option sets the driver's display record: two numbers within range give the
 * size, and anything else keeps 640x480 and writes one driver trace. Each case is a row of a
 * parameterized table, run against a fake application whose options map gets the option only when
 * the case gives it.
 */
#include <gtest/gtest.h>

#include "platform/core/QVDisplayFormat.h"
#include "platform/core/QVScreenOption.h"
#include "tests/support/DriverTraceRecorder.h"
#include "tests/support/FakeApplication.h"

namespace {

struct sScreenCase
{
    std::vector<std::string> values; // empty: option not given
    bool given;
    int width, height;
    bool traced;
};

class ScreenOption : public testing::TestWithParam<sScreenCase>
{
};

TEST_P(ScreenOption, SaneSizesAreTakenAndEverythingElseKeeps640x480)
{
    const sScreenCase& c = GetParam();
    cFakeApplication application;
    if (c.given)
        application.m_options["screen"] = c.values;
    // The recorded traces outlive each case, so they are cleared before the option is applied.
    RecordedDriverTraces().clear();

    ApplyScreenOption(application);

    const DisplayRecord* record = GetDriverDisplayRecord();
    EXPECT_EQ(c.width, record->width);
    EXPECT_EQ(c.height, record->height);
    // The display is 16 bits per pixel, so the pitch is twice the width and the centre is half of
    // each side.
    EXPECT_EQ(c.width * 2, record->pitch);
    EXPECT_EQ(16, record->bitsPerPixel);
    EXPECT_EQ(c.width / 2, record->centreX);
    EXPECT_EQ(c.height / 2, record->centreY);
    const std::vector<std::string> expected =
        c.traced ? std::vector<std::string>{"Unsupported video format specified, defaulting to 640x480"}
                 : std::vector<std::string>{};
    EXPECT_EQ(expected, RecordedDriverTraces());
}

// At the tested edges, a width of 320 to 4096 and a height from 240 up to 4096 are taken, while
// 319, 239 and 4097 are not. A single value, an empty list and text that is not a number also fall
// back.
INSTANTIATE_TEST_SUITE_P(
    Table, ScreenOption,
    testing::Values(sScreenCase{{}, false, 640, 480, false},
                    sScreenCase{{"800", "600"}, true, 800, 600, false},
                    sScreenCase{{"1023", "767"}, true, 1023, 767, false},
                    sScreenCase{{"800"}, true, 640, 480, true},
                    sScreenCase{{}, true, 640, 480, true},
                    sScreenCase{{"0", "0"}, true, 640, 480, true},
                    sScreenCase{{"319", "600"}, true, 640, 480, true},
                    sScreenCase{{"800", "239"}, true, 640, 480, true},
                    sScreenCase{{"4097", "600"}, true, 640, 480, true},
                    sScreenCase{{"320", "240"}, true, 320, 240, false},
                    sScreenCase{{"4096", "4096"}, true, 4096, 4096, false},
                    sScreenCase{{"abc", "600"}, true, 640, 480, true}));

} // namespace
