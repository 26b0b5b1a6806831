// LoadArchive over any bytes: it must answer true or false, never crash,
// read outside a buffer or allocate what a damaged header claims.
#include <cstddef>
#include <cstdint>

#include "platform/core/QVArchive.h"
#include "platform/core/QVDriverState.h"
#include "tests/fuzz/FuzzStreams.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static cMemoryFactory factory;
    static cMemoryStreamCreator creator(factory.m_files);
    gArchiveFileCreator = &creator;
    ForBothStreams(factory, "data.blb", data, size, [] {
        LoadArchive("data.blb");
        ClearArchive();
    });
    return 0;
}
