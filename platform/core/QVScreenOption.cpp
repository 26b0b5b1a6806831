/*
 * Reads the "screen" option and writes the display size, accepting 320 to 4096 wide and 240 to
 * 4096 high, otherwise tracing and using 640 by 480.
 */
#include "platform/core/QVScreenOption.h"

#include "platform/IQVApplication.h"
#include "platform/core/QVDisplayFormat.h"
#include "platform/core/QVDriverState.h"

namespace {

const int kDefaultWidth = 640;
const int kDefaultHeight = 480;
// A size outside these bounds is a typing error, not a display.
const int kMinWidth = 320;
const int kMinHeight = 240;
const int kMaxSide = 4096;

bool IsSaneScreen(int width, int height)
{
    return width >= kMinWidth && height >= kMinHeight && width <= kMaxSide && height <= kMaxSide;
}

} // namespace

void ApplyScreenOption(const cIQVApplication& application)
{
    int width = kDefaultWidth;
    int height = kDefaultHeight;
    if (application.IsCommandSet("screen")) {
        // Index 0 is the width, index 1 the height.
        width = application.GetCommandInt("screen", 0);
        height = application.GetCommandInt("screen", 1);
        // For example "screen 800 100" fails on height 100 < 240 and falls back to 640 by 480.
        if (!IsSaneScreen(width, height)) {
            DriverTrace("Unsupported video format specified, defaulting to 640x480");
            width = kDefaultWidth;
            height = kDefaultHeight;
        }
    }
    // Reached in every case, so the display size is always written.
    SetDisplaySize(width, height);
}
