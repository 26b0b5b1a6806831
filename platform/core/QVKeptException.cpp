/*
 * Holds at most one exception between a window procedure's catch and the message pump; the first
 * one kept wins.
 */
#include "platform/core/QVKeptException.h"

#include <exception>

namespace {

std::exception_ptr sKept;

} // namespace

void KeepCurrentException()
{
    if (!sKept)
        sKept = std::current_exception();
}

void RethrowKeptException()
{
    if (!sKept)
        return;
    std::exception_ptr kept = sKept;
    // Cleared before throwing, so a handler further up can keep a new one.
    sKept = nullptr;
    std::rethrow_exception(kept);
}
