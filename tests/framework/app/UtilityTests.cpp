/*
 * Covers three helpers. Tokenize splits a string at any delimiter character and appends the tokens
 * to a vector. FindDriverName picks the driver library from a command line. Delay reads the clock
 * until a span has passed. Tokenize uses a parameter table, FindDriverName an inline case table,
 * and Delay a stepping clock that counts its reads.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/app/QVClock.h"
#include "framework/app/QVUtility.h"

namespace {

struct sTokenizeCase
{
    std::string text;
    const char* delimiters;
    std::vector<std::string> tokens;
};

class TokenizeTable : public testing::TestWithParam<sTokenizeCase>
{
};

TEST_P(TokenizeTable, SplitsIntoMaximalRunsOfNonDelimiters)
{
    const sTokenizeCase& c = GetParam();
    // The "kept" entry shows Tokenize appends rather than clears, and that its return value counts
    // only the new tokens.
    std::vector<std::string> tokens = {"kept"};
    EXPECT_EQ(static_cast<int>(c.tokens.size()), Tokenize(c.text, tokens, c.delimiters));
    std::vector<std::string> expected = {"kept"};
    expected.insert(expected.end(), c.tokens.begin(), c.tokens.end());
    EXPECT_EQ(expected, tokens);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TokenizeTable,
    testing::Values(sTokenizeCase{"Quit?  Are you sure?", " ", {"Quit?", "Are", "you", "sure?"}},
                    sTokenizeCase{"", " ", {}},
                    sTokenizeCase{"    ", " ", {}},
                    sTokenizeCase{"xaybbz", "ab", {"x", "y", "z"}},
                    sTokenizeCase{"  lead trail  ", " ", {"lead", "trail"}},
                    sTokenizeCase{"one", " ", {"one"}},
                    sTokenizeCase{"-driver   glowplex.dll", " ", {"-driver", "glowplex.dll"}}));

// The entry binds the driver the command line names; a name it misreads
// starts another driver or none.
TEST(DriverName, TheLastDriverOptionWithAFileWinsAndOnlyLowerCaseIsAnOption)
{
    const struct
    {
        const char* commandLine;
        const char* driver;
    } cases[] = {
        {"", "drawplex.dll"},
        {"-window", "drawplex.dll"},
        {"-driver glowplex.dll", "glowplex.dll"},
        {"-driver glowplex.dll -window -driver fxplex.dll", "fxplex.dll"},
        {"-driver glowplex.dll -driver", "glowplex.dll"},
        {"-driver", "drawplex.dll"},
        {"-Driver glowplex.dll", "drawplex.dll"},
        {"-driver -window", "-window"},
        {"  -driver   fxplex.dll  ", "fxplex.dll"},
    };
    // Without a usable -driver the default is drawplex.dll. A trailing -driver with no file keeps
    // the earlier choice, and the word after -driver is taken even when it starts with '-'.
    for (const auto& c : cases)
        EXPECT_EQ(c.driver, FindDriverName(c.commandLine)) << '"' << c.commandLine << '"';
}

u32 sNow = 0;
int sReads = 0;
// Each read advances by 7 and is counted, so Delay's reading pattern can be checked.
u32 SteppingClock()
{
    ++sReads;
    return sNow += 7;
}

TEST(Delay, ReturnsAtTheFirstReadingAtLeastThatLateEvenAcrossAWrap)
{
    SetClockSource(SteppingClock);
    sNow = 4294967290u;
    sReads = 0;
    Delay(40);
    // Start at 4294967297 mod 2^32 = 1, then 8, 15, ..., 43 is the first >= 40 later.
    EXPECT_EQ(43u, sNow);
    sReads = 0;
    Delay(0);
    // Even a zero delay takes the starting reading and one more.
    EXPECT_EQ(2, sReads);
    // Exactly the delay later is late enough: the start and five more readings.
    sReads = 0;
    const u32 start = sNow + 7;
    Delay(35);
    EXPECT_EQ(start + 35, sNow);
    EXPECT_EQ(6, sReads);
    SetClockSource(nullptr);
}

} // namespace
