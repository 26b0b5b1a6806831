/*
 * Drives cQVApplication against the fake platform. A parameterised table checks how
 * ParseCommandLine splits options from their values and how the three lookups answer. The
 * ApplicationLoop fixture installs sNow as the clock source and the fake factory as
 * gPlatformFactory. Loop tests hook m_onPump, which the fake window calls with its pump count, to
 * move the clock, press keys or Quit, then check fired events or the platform call log. TearDown
 * clears the globals so nothing reaches the test's locals afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/app/QVApplication.h"
#include "framework/app/QVClock.h"
#include "framework/app/QVDisplayMirror.h"
#include "framework/app/QVGlobals.h"
#include "platform/QVParamException.h"
#include "tests/support/FakePlatform.h"

namespace {

// index selects which value after the option is read; intValue is -1 when that value is missing
// and 0 when it is not a number; textValue is then "".
struct sLookupCase
{
    const char* commandLine;
    const char* name;
    unsigned index;
    bool set;
    int intValue;
    const char* textValue;
};

class ApplicationOptions : public testing::TestWithParam<sLookupCase>
{
};

TEST_P(ApplicationOptions, LookupAnswersFromFirstMatchingOption)
{
    const sLookupCase& c = GetParam();
    cQVApplication application;
    application.ParseCommandLine(c.commandLine);
    EXPECT_EQ(c.set, application.IsCommandSet(c.name));
    EXPECT_EQ(c.intValue, application.GetCommandInt(c.name, c.index));
    EXPECT_STREQ(c.textValue, application.GetCommandString(c.name, c.index));
}

// Values run up to the next token starting with '-'. Names match case-sensitively after one
// leading '-', so "--window" registers "-window". A bare word before any option is ignored, a lone
// "-" registers the empty name, and a repeated option answers from its first occurrence.
INSTANTIATE_TEST_SUITE_P(
    Table, ApplicationOptions,
    testing::Values(sLookupCase{"-screen 800 600", "screen", 0, true, 800, "800"},
                    sLookupCase{"-screen 800 600", "screen", 1, true, 600, "600"},
                    sLookupCase{"-screen 800 600", "screen", 2, true, -1, ""},
                    sLookupCase{"-screen abc", "screen", 0, true, 0, "abc"},
                    // A value cannot begin with '-': "-480" opens its own option.
                    sLookupCase{"-screen 800 -480", "screen", 1, true, -1, ""},
                    sLookupCase{"-screen 800 -480", "480", 0, true, -1, ""},
                    sLookupCase{"-screen 640 480 -screen 1024 768", "screen", 0, true, 640, "640"},
                    sLookupCase{"-screen 640 480 -screen 1024 768", "screen", 1, true, 480, "480"},
                    sLookupCase{"--window", "window", 0, false, -1, ""},
                    sLookupCase{"--window", "-window", 0, true, -1, ""},
                    sLookupCase{"window -nosound", "window", 0, false, -1, ""},
                    sLookupCase{"-window", "Window", 0, false, -1, ""},
                    sLookupCase{"  -d3d   hal  ", "d3d", 0, true, 0, "hal"},
                    sLookupCase{"- x", "", 0, true, 0, "x"},
                    sLookupCase{"", "window", 0, false, -1, ""}));

// The first -d3d has no values and the second has "rgb", but lookups consult only the first.
TEST(ApplicationOptions, RepeatedOptionsAreKeptButOnlyTheFirstIsConsulted)
{
    cQVApplication application;
    application.ParseCommandLine("-d3d -d3d rgb");
    EXPECT_TRUE(application.IsCommandSet("d3d"));
    EXPECT_STREQ("", application.GetCommandString("d3d", 0));
    EXPECT_EQ(-1, application.GetCommandInt("d3d", 0));
}

// The clock as a test drives it.
u32 sNow = 0;
u32 TestClock() { return sNow; }

// Appends its name on each Execute, so the vector shows the firing order.
struct sRecordingEvent : cIQVApplicationEvent
{
    sRecordingEvent(std::vector<std::string>& log, const char* name) : m_log(log), m_name(name) {}
    void Execute() override { m_log.push_back(m_name); }
    std::vector<std::string>& m_log;
    std::string m_name;
};

class ApplicationLoop : public testing::Test
{
protected:
    void SetUp() override
    {
        SetClockSource(TestClock);
        sNow = 1000;
        gPlatformFactory = &m_factory;
    }
    void TearDown() override
    {
        SetClockSource(nullptr);
        gPlatformFactory = nullptr;
        gApplication = nullptr;
    }

    tCallLog m_log;
    // Constructed from m_log, which is declared first and so already exists when the factory is
    // built.
    cFakeFactory m_factory{m_log};
};

// Ends the loop after the given number of pumps.
int sPumpLimit = 0;
// Quit is requested once the pump count reaches sPumpLimit; Run still returns only after the loop
// notices it.
void QuitAfterLimit(cFakeWindow& window)
{
    if (window.m_pumps >= sPumpLimit)
        gApplication->Quit();
}

TEST_F(ApplicationLoop, NewestEventFiresFirstAndOnlyAfterItsPeriod)
{
    std::vector<std::string> fired;
    sRecordingEvent a(fired, "A");
    sRecordingEvent b(fired, "B");
    a.m_period = 100;
    b.m_period = 100;

    cQVApplication application;
    const int first = application.AddEvent(&a);
    const int second = application.AddEvent(&b);
    // AddEvent hands out consecutive ids.
    EXPECT_EQ(first + 1, second);

    gApplication = &application;
    m_factory.m_onPump = [](cFakeWindow& window) {
        // Pass 1 at 1000, pass 2 at 1100 (not more than the period), pass 3 at 1101.
        sNow = window.m_pumps == 1 ? 1000 : window.m_pumps == 2 ? 1100 : 1101;
        sPumpLimit = 3;
        QuitAfterLimit(window);
    };
    EXPECT_EQ(1, application.Run());
    // Pass 1 at 1000 fires both events, newest first. Pass 2 at 1100 is exactly the period after,
    // not more, so neither fires. Pass 3 at 1101 fires both again, giving B, A, B, A.
    EXPECT_EQ((std::vector<std::string>{"B", "A", "B", "A"}), fired);
}

TEST_F(ApplicationLoop, EventsKeepFiringAcrossAClockWrap)
{
    std::vector<std::string> fired;
    sRecordingEvent a(fired, "A");
    a.m_period = 0;
    a.m_lastFire = 4294967295u;

    cQVApplication application;
    application.AddEvent(&a);
    gApplication = &application;
    m_factory.m_onPump = [](cFakeWindow& window) {
        // The clock wraps from 4294967295 to 0 between the passes; at the
        // same reading a period-0 event does not fire again.
        sNow = window.m_pumps == 1 ? 4294967295u : 0u;
        sPumpLimit = 3;
        QuitAfterLimit(window);
    };
    application.Run();
    // Pass 1 reads 4294967295, zero after the last fire, so nothing fires. Pass 2 reads 0, one
    // tick later modulo 2^32, so it fires. Pass 3 reads 0 again, which makes one firing in all.
    EXPECT_EQ(1u, fired.size());
}

struct sQuittingEvent : cIQVApplicationEvent
{
    void Execute() override { gApplication->Quit(); }
};

TEST_F(ApplicationLoop, QuitInsideAnEventFinishesThePassThenShutsDownOnce)
{
    sQuittingEvent quit;
    cQVApplication application;
    application.AddEvent(&quit);
    gApplication = &application;
    application.ParseCommandLine("-window");
    // The fake reports red at shift 24; after Init, MakeColor places red there, proving the format
    // reached the display mirror.
    m_factory.m_format[kFormatPackedRedShift] = 24;

    EXPECT_EQ(1, application.Run());
    // A single pass runs (pump, poll, draw interpreter, refresh) although Quit came from the
    // event, and each teardown call appears exactly once.
    const tCallLog expected = {
        "factory.CreateWindow",      "window.Create windowed",   "window.SetCommandInterpreter",
        "factory.CreateSurface",     "surface.LoadImage bmp\\cursor.bmp",
        "window.PumpMessages",       "window.PollInput",         "window.DrawCommandInterpreter",
        "window.Refresh",            "window.Destroy",           "factory.DestroySurface",
        "factory.DestroyWindow",     "factory.Shutdown"};
    EXPECT_EQ(expected, m_log);
    EXPECT_EQ(MakeColor(1, 0, 0, 0), 1u << 24) << "Init copies the display format";
}

TEST_F(ApplicationLoop, InitShowsAKeyedCursorAndInstallsTheDefaultInterpreter)
{
    cQVApplication application;
    gApplication = &application;
    ASSERT_TRUE(application.Init());
    cFakeWindow* window = m_factory.m_window;
    ASSERT_NE(nullptr, window);
    // Without -window the window is created fullscreen; the cursor image gets colour key 0 and is
    // shown.
    EXPECT_FALSE(window->m_windowed);
    ASSERT_NE(nullptr, window->m_cursor);
    EXPECT_TRUE(window->m_cursor->HasColorKey());
    EXPECT_EQ(0u, window->m_cursor->GetColorKey());
    EXPECT_TRUE(window->m_cursorVisible);

    ASSERT_NE(nullptr, window->m_interpreter);
    EXPECT_EQ(window, window->m_interpreter->GetWindow());
    m_factory.m_onPump = nullptr;
    application.Shutdown();
}

// The key "1" (2) in the first pass, Escape (1) in the second; a loop that
// Escape did not end is stopped in the fifth.
void PressOneThenEscape(cFakeWindow& window)
{
    if (window.m_pumps == 1)
        window.m_interpreter->OnKeyDown(2);
    else if (window.m_pumps == 2)
        window.m_interpreter->OnKeyDown(1);
    else if (window.m_pumps >= 5)
        gApplication->Quit();
}

TEST_F(ApplicationLoop, TheDefaultInterpreterQuitsOnEscapeAndIgnoresOtherKeys)
{
    cQVApplication application;
    gApplication = &application;
    m_factory.m_onPump = PressOneThenEscape;
    EXPECT_EQ(1, application.Run());
    // Key 2 in pass 1 changes nothing, and Escape in pass 2 ends the loop after that pass; had
    // Escape been ignored, the count would reach 5.
    EXPECT_EQ(2, std::count(m_log.begin(), m_log.end(), "window.PumpMessages"));
}

TEST_F(ApplicationLoop, ACursorImageThatFailsToLoadIsDestroyed)
{
    cQVApplication application;
    gApplication = &application;
    // The fake has only other.bmp, so loading bmp\cursor.bmp fails.
    m_factory.m_images["bmp\\other.bmp"] = {8, 8}; // the cursor's image is missing
    EXPECT_THROW(application.Init(), cQVParamException);
    // The failed cursor surface is freed before the exception leaves Init.
    EXPECT_EQ(0, m_factory.m_liveSurfaces);
    // The window Init created is still alive, so the test frees it through the factory.
    m_factory.DestroyWindow(m_factory.m_window);
}

} // namespace
