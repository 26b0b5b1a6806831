// The galaxy's GXDT reader over any chunk file: whatever it accepts keeps
// every object on a sector of its quadrant with a type that can stand there.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "framework/app/QVGlobals.h"
#include "game/model/Galaxy.h"
#include "game/save/ChunkFile.h"
#include "tests/fuzz/FuzzStreams.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static cMemoryFactory factory;
    gPlatformFactory = &factory;
    ForBothStreams(factory, "game00.crv", data, size, [] {
        cGalaxy galaxy;
        cChunkFileHandle file;
        if (!file->OpenRead("game00.crv") || !galaxy.Read(*file))
            return;
        for (const cQuadrant& quadrant : galaxy.quadrants) {
            for (const sSectorObject& object : quadrant.objects) {
                if (object.x < 0 || object.x > 7 || object.y < 0 || object.y > 7 || object.type < Cube ||
                    object.type > Station)
                    std::abort();
            }
        }
    });
    return 0;
}
