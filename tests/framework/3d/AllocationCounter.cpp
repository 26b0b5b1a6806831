/*
 * Replaces the global operator new and delete for the test executable. Each form of new goes
 * through Allocate, which adds to a shared counter while StartCountingAllocations has turned
 * counting on.
 */
#include "tests/framework/3d/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {

bool sCounting = false;
long sAllocations = 0;

void* Allocate(std::size_t size)
{
    if (sCounting)
        ++sAllocations;
    // A zero-byte request asks malloc for one byte, so a successful new never returns null; a
    // failure throws std::bad_alloc.
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

} // namespace

void StartCountingAllocations()
{
    // Resetting before turning counting on means the count covers only what follows this call.
    sAllocations = 0;
    sCounting = true;
}

long StopCountingAllocations()
{
    sCounting = false;
    return sAllocations;
}

void* operator new(std::size_t size)
{
    return Allocate(size);
}

void* operator new[](std::size_t size)
{
    return Allocate(size);
}

void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete[](void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}
