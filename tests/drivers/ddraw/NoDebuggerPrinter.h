#pragma once
// GoogleTest's own printer, except that failures and skips go to stdout only.
//
// The default printer also hands each of them to OutputDebugStringA, which
// raises a Windows exception. Where 32-bit Wine runs through qemu-i386, every
// thread shares one emulated descriptor table, so reloading the segment
// register that points at the thread's own data (which dispatching an
// exception does) picks up the data of the thread made last: once Direct3D
// has started its threads, the first failure or skip reported ends the
// process with a segmentation fault, and the rest of the run is lost.
#include <gtest/gtest.h>

#include <cstdio>

class cNoDebuggerPrinter : public ::testing::TestEventListener
{
public:
    // Takes the place of the default printer, which it keeps for the rest.
    static void Install()
    {
        ::testing::TestEventListeners& listeners = ::testing::UnitTest::GetInstance()->listeners();
        listeners.Append(new cNoDebuggerPrinter(listeners.Release(listeners.default_result_printer())));
    }

    explicit cNoDebuggerPrinter(::testing::TestEventListener* printer) : m_printer(printer) {}
    ~cNoDebuggerPrinter() override { delete m_printer; }
    cNoDebuggerPrinter(const cNoDebuggerPrinter&) = delete;
    cNoDebuggerPrinter& operator=(const cNoDebuggerPrinter&) = delete;

    void OnTestPartResult(const ::testing::TestPartResult& result) override
    {
        if (result.type() == ::testing::TestPartResult::kSuccess)
            return;
        std::printf("%s:%d: %s\n%s\n", result.file_name() ? result.file_name() : "unknown file",
                    result.line_number(), result.skipped() ? "Skipped" : "Failure", result.message());
        std::fflush(stdout);
    }

    void OnTestProgramStart(const ::testing::UnitTest& u) override { m_printer->OnTestProgramStart(u); }
    void OnTestIterationStart(const ::testing::UnitTest& u, int i) override { m_printer->OnTestIterationStart(u, i); }
    void OnEnvironmentsSetUpStart(const ::testing::UnitTest& u) override { m_printer->OnEnvironmentsSetUpStart(u); }
    void OnEnvironmentsSetUpEnd(const ::testing::UnitTest& u) override { m_printer->OnEnvironmentsSetUpEnd(u); }
    void OnTestSuiteStart(const ::testing::TestSuite& s) override { m_printer->OnTestSuiteStart(s); }
    void OnTestCaseStart(const ::testing::TestCase& s) override { m_printer->OnTestCaseStart(s); }
    void OnTestStart(const ::testing::TestInfo& t) override { m_printer->OnTestStart(t); }
    void OnTestDisabled(const ::testing::TestInfo& t) override { m_printer->OnTestDisabled(t); }
    void OnTestEnd(const ::testing::TestInfo& t) override { m_printer->OnTestEnd(t); }
    void OnTestSuiteEnd(const ::testing::TestSuite& s) override { m_printer->OnTestSuiteEnd(s); }
    void OnTestCaseEnd(const ::testing::TestCase& s) override { m_printer->OnTestCaseEnd(s); }
    void OnEnvironmentsTearDownStart(const ::testing::UnitTest& u) override { m_printer->OnEnvironmentsTearDownStart(u); }
    void OnEnvironmentsTearDownEnd(const ::testing::UnitTest& u) override { m_printer->OnEnvironmentsTearDownEnd(u); }
    void OnTestIterationEnd(const ::testing::UnitTest& u, int i) override { m_printer->OnTestIterationEnd(u, i); }
    void OnTestProgramEnd(const ::testing::UnitTest& u) override { m_printer->OnTestProgramEnd(u); }

private:
    ::testing::TestEventListener* m_printer;
};
