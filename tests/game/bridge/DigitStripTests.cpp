/*
 * Tests the digit strip helpers, which draw cells cut from one strip surface at 12-pixel steps.
 * DrawDigitCell draws one cell with the value's last digit. DrawThreeDigitCells draws three cells
 * with its last three digits. Negative values show as zeros in both. ExpectInsideStrip checks that
 * every recorded cut comes from the strip's top row, stays within its width, is one cell in size
 * and goes to the back.
 */
#include <climits>

#include <gtest/gtest.h>

#include "game/bridge/DigitStrip.h"
#include "tests/support/FakePlatform.h"

namespace {

class cDigitStripTest : public ::testing::Test
{
protected:
    cDigitStripTest() : m_window(m_log), m_strip(m_log) {}

    void ExpectInsideStrip()
    {
        for (const sDrawCall& call : m_window.m_draws) {
            EXPECT_EQ("DrawSurfacePart", call.what);
            EXPECT_GE(call.srcX, 0);
            EXPECT_LE(call.srcX + call.width, kDigitStripWidth);
            EXPECT_EQ(0, call.srcY);
            EXPECT_EQ(kDigitCellWidth, call.width);
            EXPECT_EQ(kDigitCellHeight, call.height);
            EXPECT_EQ(&m_strip, call.surface);
            EXPECT_TRUE(call.toBack);
        }
    }

    tCallLog m_log;
    cFakeWindow m_window;
    cFakeSurface m_strip;
};

TEST_F(cDigitStripTest, OneCellShowsTheLastDigitAndNothingBelowZero)
{
    const struct
    {
        int value;
        int cellX;
    } cases[] = {{0, 0}, {7, 84}, {45, 60}, {999, 108}, {1250, 0}, {-1, 0}, {-7, 0}, {INT_MIN, 0}, {INT_MAX, 84}};
    for (const auto& c : cases) {
        m_window.m_draws.clear();
        DrawDigitCell(&m_window, &m_strip, 30, 40, c.value);
        ASSERT_EQ(1u, m_window.m_draws.size());
        EXPECT_EQ(c.cellX, m_window.m_draws[0].srcX) << "value " << c.value;
        EXPECT_EQ(30, m_window.m_draws[0].x);
        EXPECT_EQ(40, m_window.m_draws[0].y);
        ExpectInsideStrip();
    }
}

TEST_F(cDigitStripTest, ThreeCellsShowTheLastThreeDigitsOr000)
{
    const struct
    {
        int value;
        int digits[3];
    } cases[] = {{0, {0, 0, 0}},     {7, {0, 0, 7}},       {45, {0, 4, 5}},      {999, {9, 9, 9}},
                 {1250, {2, 5, 0}},  {-1, {0, 0, 0}},      {-345, {0, 0, 0}},    {INT_MIN, {0, 0, 0}},
                 {INT_MAX, {6, 4, 7}}};
    for (const auto& c : cases) {
        m_window.m_draws.clear();
        DrawThreeDigitCells(&m_window, &m_strip, 100, 8, c.value);
        ASSERT_EQ(3u, m_window.m_draws.size());
        for (int i = 0; i < 3; ++i) {
            // The three cells sit side by side from x 100 at 12-pixel steps.
            EXPECT_EQ(100 + 12 * i, m_window.m_draws[i].x);
            EXPECT_EQ(8, m_window.m_draws[i].y);
            EXPECT_EQ(12 * c.digits[i], m_window.m_draws[i].srcX) << "value " << c.value << " place " << i;
        }
        ExpectInsideStrip();
    }
}

} // namespace
