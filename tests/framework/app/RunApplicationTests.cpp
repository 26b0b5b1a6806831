/*
 * Tests RunApplication, which parses the command line, starts the driver through gPlatformFactory,
 * builds the application through CreateApplication and reports failures through ReportException.
 * Both hooks are defined at the end of this file: CreateApplication builds a cFailingApplication
 * whose constructor may throw an int or whose Init fails with sInitError, and ReportException
 * stores each text in sReports. SetUp resets these globals for each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/app/QVApplication.h"
#include "framework/app/QVGlobals.h"
#include "framework/app/QVRunApplication.h"
#include "platform/QVParamException.h"
#include "tests/support/FakePlatform.h"

namespace {

std::vector<std::string> sReports;
const char* sInitError = nullptr;
bool sThrowForeign = false;

// An application whose Init fails with an error text, as a game's may.
class cFailingApplication : public cQVApplication
{
public:
    cFailingApplication()
    {
        // An int derives from no exception class, so only RunApplication's catch-all can handle
        // it.
        if (sThrowForeign)
            throw 42;
    }
    bool Init() override
    {
        SetErrorText(sInitError);
        return false;
    }
};

class RunApplicationTest : public testing::Test
{
protected:
    void SetUp() override
    {
        sReports.clear();
        sInitError = "cannot start";
        sThrowForeign = false;
        gPlatformFactory = &m_factory;
    }
    void TearDown() override { gPlatformFactory = nullptr; }

    tCallLog m_log;
    cFakeFactory m_factory{m_log};
};

TEST_F(RunApplicationTest, AFailedInitIsReportedWithItsTextTakenLiterally)
{
    // Format directives in the error text must reach the report unexpanded.
    sInitError = "100% of %s %n";
    EXPECT_EQ(0, RunApplication("-window"));
    EXPECT_EQ((std::vector<std::string>{"100% of %s %n"}), sReports);
    EXPECT_EQ(nullptr, gApplication);
    // No window or surface calls follow the failed Init.
    EXPECT_EQ((tCallLog{"factory.SetApplication", "factory.Initialize"}), m_log);
}

TEST_F(RunApplicationTest, ADriverFailureAtStartIsReported)
{
    // The fake's Initialize fails with this text, which must be reported as given.
    m_factory.m_initializeFailure = "failed to open blob file";
    EXPECT_EQ(0, RunApplication(""));
    EXPECT_EQ((std::vector<std::string>{"failed to open blob file"}), sReports);
}

TEST_F(RunApplicationTest, AnyOtherExceptionIsReportedAsUnhandled)
{
    sThrowForeign = true;
    EXPECT_EQ(0, RunApplication(""));
    EXPECT_EQ((std::vector<std::string>{"Unhandled Exception"}), sReports);
}

TEST_F(RunApplicationTest, OptionsAreParsedBeforeTheDriverStarts)
{
    RunApplication("-screen 800 600");
    // The fake recorded a width of 800 during Initialize, so -screen was parsed before the driver
    // started.
    EXPECT_EQ(800, m_factory.m_screenWidthAtInitialize);
}

} // namespace

// Defined outside the anonymous namespace so RunApplication links to these hooks.
cQVApplication* CreateApplication()
{
    return new cFailingApplication;
}

void ReportException(const char* text)
{
    sReports.push_back(text);
}
