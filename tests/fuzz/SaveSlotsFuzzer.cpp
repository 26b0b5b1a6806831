// The save slots' labels over any slot file: eight labels, none longer than
// a typed one, every stream released.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "framework/app/QVGlobals.h"
#include "game/save/SlotFiles.h"
#include "tests/fuzz/FuzzStreams.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static cMemoryFactory factory;
    gPlatformFactory = &factory;
    ForBothStreams(factory, "game05.crv", data, size, [] {
        std::vector<std::string> labels;
        FillSaveSlotList(labels);
        if (labels.size() != 8 || labels[5].size() > 255 || labels[4] != "Empty Slot")
            std::abort();
        if (factory.m_liveStreams != 0 || factory.m_destroyedOpen != 0)
            std::abort();
    });
    return 0;
}
