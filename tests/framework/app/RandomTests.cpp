#include <gtest/gtest.h>

#include "framework/app/QVRandom.h"

namespace {

TEST(Random, FollowsTheWindowsRuntimeSequence)
{
    // The first values of the Windows C runtime's rand after srand(1) and srand(42).
    SeedRandom(1);
    EXPECT_EQ(41, Random());
    EXPECT_EQ(18467, Random());
    EXPECT_EQ(6334, Random());
    SeedRandom(42);
    EXPECT_EQ(175, Random());
    EXPECT_EQ(400, Random());
}

TEST(Random, AScriptedSourceReplacesTheGenerator)
{
    struct sScript : cIQVRandomSource
    {
        int Next() override { return m_value++; }
        int m_value = 7;
    } script;
    SetRandomSource(&script);
    EXPECT_EQ(7, Random());
    EXPECT_EQ(8, Random());
    SetRandomSource(nullptr);
    SeedRandom(1);
    EXPECT_EQ(41, Random());
}

} // namespace
