/*
 * Both pointers stay null until set.
 */
#include "framework/app/QVGlobals.h"

cIQVPlatformFactory* gPlatformFactory = nullptr;
cIQVApplication* gApplication = nullptr;
