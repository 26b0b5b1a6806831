// The high-score reader over any "hiscore.dat": always ten entries (the file
// or the defaults), names of at most 255 bytes, every stream released closed.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "framework/app/QVGlobals.h"
#include "game/model/HighScoreFile.h"
#include "tests/fuzz/FuzzStreams.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static cMemoryFactory factory;
    gPlatformFactory = &factory;
    ForBothStreams(factory, "hiscore.dat", data, size, [] {
        const tHighScoreTable table = LoadHighScores();
        if (table.size() != kHighScoreCount || factory.m_liveStreams != 0 || factory.m_destroyedOpen != 0)
            std::abort();
        for (const sHighScore& entry : table) {
            if (entry.name.size() > 255)
                std::abort();
        }
    });
    return 0;
}
