// A library that is not a driver: it lacks the export GetPlatformFactory, so
// the program must refuse it by name.
extern "C" __declspec(dllexport) int GetSomethingElse()
{
    return 0;
}
