// A driver whose start-up fails: Initialize throws cQVParamException, which
// must cross from this library into the program and be reported there. The
// message holds a '%' so that a report that formats it again shows.
#include "platform/QVParamException.h"
#include "tests/support/NullPlatform.h"

namespace {

class cThrowingFactory : public cNullFactory
{
public:
    void Initialize() override
    {
        throw cQVParamException("Test driver refused to start: %d%% of %d tries failed", 100, 1);
    }
};

cThrowingFactory sFactory;

} // namespace

extern "C" __declspec(dllexport) cIQVPlatformFactory* GetPlatformFactory(void*)
{
    return &sFactory;
}
