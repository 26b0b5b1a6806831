#pragma once
// Driver-wide values that the shared platform code reads: one set per driver
// library, used without locks on the program's one thread.
#include "platform/QVFactoryT.h"

class cIQVPlatformFactory;
class cIQVApplication;
class cIQVDataStream;

// The driver's factory; the shared code makes its own data streams through it.
extern cIQVPlatformFactory* gDriverFactory;
// The program's application: asked for options, told of quitting and activation.
extern cIQVApplication* gDriverApplication;
// Makes plain-file streams for the archive and for loose files beside it; null
// with "use_files".
extern cIQVAbstractFactoryT<cIQVDataStream>* gArchiveFileCreator;

// The driver's trace hook. drawplex and fxplex discard the text; glowplex
// hands it to the application's Log.
void DriverTrace(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;
