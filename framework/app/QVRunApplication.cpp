/*
 * Runs one application from start to end: seeds the generator from the clock, creates the
 * application, publishes it through gApplication, parses the command line, initialises the
 * platform and runs the loop. A zero result from Run becomes a parameter exception carrying the
 * application's error text, and every exception is reported and returns 0.
 */
#include "framework/app/QVRunApplication.h"

#include <memory>

#include "framework/app/QVApplication.h"
#include "framework/app/QVClock.h"
#include "framework/app/QVGlobals.h"
#include "framework/app/QVRandom.h"
#include "framework/app/QVTrace.h"
#include "platform/IQVPlatformFactory.h"
#include "platform/QVParamException.h"

namespace {

// Keeps the process-wide pointer and the owned object in step.
struct sApplicationHolder
{
    std::unique_ptr<cQVApplication> application;
    // The destructor body runs before the member is destroyed, so gApplication is null before the
    // application is deleted.
    ~sApplicationHolder() { gApplication = nullptr; }
};

} // namespace

int RunApplication(const char* commandLine)
{
    SeedRandom(GetMilliseconds());
    sApplicationHolder holder;
    try {
        Trace("Application Startup...\n");
        holder.application.reset(CreateApplication());
        gApplication = holder.application.get();
        // The factory receives the application before the command line is parsed and before
        // Initialize runs.
        gPlatformFactory->SetApplication(gApplication);
        gApplication->ParseCommandLine(commandLine);
        gPlatformFactory->Initialize();
        const int result = gApplication->Run();
        if (result == 0)
            throw cQVParamException("%s", gApplication->GetErrorText());
        Trace("Shutting down\n");
        return result;
    } catch (const cQVParamException& exception) {
        ReportException(exception.GetMessage());
    } catch (...) {
        ReportException("Unhandled Exception");
    }
    return 0;
}
