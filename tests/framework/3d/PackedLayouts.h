#pragma once
// The drivers' packed-colour layouts, set into the program's display-format
// mirror, so that colour tests run once per layout.
#include <gtest/gtest.h>

#include "framework/app/QVDisplayMirror.h"

struct sPackedLayout
{
    const char* driver;
    int blue, red, green, alpha;
};

inline void UsePackedLayout(const sPackedLayout& layout)
{
    int format[kDisplayFormatSize] = {};
    format[kFormatPackedBlueShift] = layout.blue;
    format[kFormatPackedRedShift] = layout.red;
    format[kFormatPackedGreenShift] = layout.green;
    format[kFormatPackedAlphaShift] = layout.alpha;
    UnpackDisplayFormat(format);
}

// drawplex packs red, green, blue and alpha at 24, 8, 16 and 0; glowplex and
// fxplex at 0, 8, 16 and 24.
const sPackedLayout kPackedLayouts[] = {{"drawplex", 16, 24, 8, 0}, {"glowplex_fxplex", 16, 0, 8, 24}};

class PerPackedLayout : public ::testing::TestWithParam<sPackedLayout>
{
protected:
    void SetUp() override { UsePackedLayout(GetParam()); }
};

inline std::string LayoutName(const ::testing::TestParamInfo<sPackedLayout>& info)
{
    return info.param.driver;
}
