#include "platform/core/QVDriverState.h"

// The driver trace hook, as drawplex has it: the text is discarded.
void DriverTrace(const char*, ...)
{
}
