// The ship's SDTA and MESG readers over any chunk file: an accepted ship
// holds only values the rules can work with.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "framework/app/QVGlobals.h"
#include "game/model/PlayerShip.h"
#include "game/save/ChunkFile.h"
#include "tests/fuzz/FuzzStreams.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static cMemoryFactory factory;
    gPlatformFactory = &factory;
    ForBothStreams(factory, "game00.crv", data, size, [] {
        cPlayerShip ship;
        cChunkFileHandle file;
        if (!file->OpenRead("game00.crv") || !ship.Read(*file))
            return;
        if (ship.galaxyX < 0 || ship.galaxyX > 63 || ship.galaxyY < 0 || ship.galaxyY > 63 || ship.energy < 0 ||
            ship.energy > 999 || ship.shields < 0 || ship.shields > 999 || ship.torpedoes < 0 || ship.torpedoes > 10)
            std::abort();
        for (int i = 0; i < cPlayerShip::kSystemCount; ++i) {
            if (ship.System(i) < 0 || ship.System(i) > 100)
                std::abort();
        }
    });
    return 0;
}
