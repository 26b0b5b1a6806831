/*
 * Tests the base hot spot through a subclass that draws nothing. The checks cover the inclusive
 * hit test on all four edges, moving and offsetting the rectangle with signed coordinates, and the
 * defaults of a spot built with no arguments.
 */
#include <gtest/gtest.h>

#include "framework/gui/QVHotSpot.h"

namespace {

// The smallest concrete spot: it inherits the constructors and makes Draw a no-op.
class cPlainSpot : public cQVHotSpot
{
public:
    using cQVHotSpot::cQVHotSpot;
    void Draw(cIQVPlatformWindow*) override {}
};

struct sHitCase
{
    int x, y;
    bool inside;
};

TEST(HotSpot, HitTestCountsBothEdgesAsInside)
{
    // The rectangle is left, top, right, bottom; the corners and the edges themselves count as
    // inside.
    const int rect[4] = {10, 20, 50, 40};
    cPlainSpot spot(rect, 7);
    const sHitCase cases[] = {
        {10, 20, true}, {50, 40, true}, {30, 30, true}, {50, 20, true}, {10, 40, true},
        {9, 30, false}, {51, 30, false}, {30, 19, false}, {30, 41, false},
    };
    for (const sHitCase& c : cases)
        EXPECT_EQ(c.inside, spot.HitTest(c.x, c.y)) << c.x << "," << c.y;
}

TEST(HotSpot, MoveToKeepsTheSizeAndOffsetMovesBothCorners)
{
    const int rect[4] = {10, 20, 50, 40};
    cPlainSpot spot(rect, 7);
    // MoveTo keeps the 40 x 20 size; Offset then shifts both corners, into negative coordinates.
    spot.MoveTo(0, 0);
    EXPECT_EQ(0, spot.GetRect()[0]);
    EXPECT_EQ(0, spot.GetRect()[1]);
    EXPECT_EQ(40, spot.GetRect()[2]);
    EXPECT_EQ(20, spot.GetRect()[3]);
    spot.Offset(-5, 3);
    EXPECT_EQ(-5, spot.GetRect()[0]);
    EXPECT_EQ(3, spot.GetRect()[1]);
    EXPECT_EQ(35, spot.GetRect()[2]);
    EXPECT_EQ(23, spot.GetRect()[3]);
    EXPECT_TRUE(spot.HitTest(-5, 3)); // signed comparisons
}

TEST(HotSpot, BaseSpotReportsNoIdAndDefaultsToIdMinusOne)
{
    // A default spot has id -1, reports 0 for mouse calls and is not pressed.
    cPlainSpot spot;
    EXPECT_EQ(-1, spot.GetId());
    EXPECT_EQ(0, spot.OnMouseDown(0, 0));
    EXPECT_EQ(0, spot.OnMouseUp(0, 0));
    EXPECT_FALSE(spot.IsPressed());
    spot.SetId(12);
    EXPECT_EQ(12, spot.GetId());
}

} // namespace
