#pragma once
// The slot of a virtual operation in its class's virtual table, for tests that
// pin a binary layout: the destructor, when there is a virtual one, is slot 0
// and the operations follow in declaration order. Under the Itanium C++ ABI
// (g++ and clang, natively and for mingw) a pointer to a virtual member holds
// 1 + the byte offset of its entry in the table, and a virtual destructor
// takes two entries.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

template <class T, class F>
int Slot(F T::*operation)
{
    struct
    {
        std::uintptr_t entry;
        std::ptrdiff_t adjustment;
    } raw;
    static_assert(sizeof operation == sizeof raw, "a pointer to a member function is an entry and an adjustment");
    std::memcpy(&raw, &operation, sizeof raw);
    EXPECT_EQ(1u, raw.entry % sizeof(void*)) << "not a virtual operation";
    const int entry = static_cast<int>(raw.entry / sizeof(void*));
    return std::has_virtual_destructor<T>::value ? entry - 1 : entry;
}

#define EXPECT_SLOT(slot, operation) EXPECT_EQ(slot, Slot(&operation)) << #operation
