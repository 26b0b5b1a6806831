/*
 * Each pointer is null until the driver assigns it.
 */
#include "platform/core/QVDriverState.h"

cIQVPlatformFactory* gDriverFactory = nullptr;
cIQVApplication* gDriverApplication = nullptr;
cIQVAbstractFactoryT<cIQVDataStream>* gArchiveFileCreator = nullptr;
