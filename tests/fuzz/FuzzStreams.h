#pragma once
// Runs a reader over the fuzzer's bytes once as a loose file and once as an
// archive member, the two kinds of stream the drivers hand out.
#include <cstddef>
#include <cstdint>

#include "tests/support/MemoryFactory.h"

template <class tReader>
void ForBothStreams(cMemoryFactory& factory, const char* name, const std::uint8_t* data, std::size_t size,
                    tReader read)
{
    for (eStreamBehaviour behaviour : {eStreamBehaviour::kLooseFile, eStreamBehaviour::kArchiveMember}) {
        factory.m_files.files.clear();
        factory.m_files.behaviour = behaviour;
        factory.m_files.files[name] = tBytes(data, data + size);
        read();
    }
}
