#pragma once
// Every DirectX call whose failure ends the operation goes through
// ThrowIfFailed, so that the failure message names the result code.
#include "drivers/ddraw/QVResultCodeNames.h"
#include "platform/QVParamException.h"

// Throws format as the failure message when result is a failure (negative);
// a "%s" in format shows the result's name.
inline void ThrowIfFailed(long result, const char* format)
{
    if (result < 0)
        throw cQVParamException(format, ResultCodeName(result));
}
