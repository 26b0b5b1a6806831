#pragma once
// A number of three digits drawn from the digit strip "bmp\digits.bmp":
// cells of 12 x 16 pixels side by side, digit d at x = 12 d. Leading zeros
// show: 7 reads 007.
#include "framework/gui/QVHotSpot.h"

class cIQVGraphicSurface;

class cNumberSpot : public cQVHotSpot
{
public:
    enum { kLargest = 999 };

    // The value is held within 0 to 999: a larger one shows 999 and a
    // negative one (a crafted high-score file) 000. Id 0: it reports nothing.
    cNumberSpot(const int* rectangle, int value);
    ~cNumberSpot() override;
    cNumberSpot(const cNumberSpot&) = delete;
    cNumberSpot& operator=(const cNumberSpot&) = delete;

    void Draw(cIQVPlatformWindow* window) override;

    int GetValue() const { return m_value; }

private:
    cIQVGraphicSurface* m_digits;
    int m_value;
};
