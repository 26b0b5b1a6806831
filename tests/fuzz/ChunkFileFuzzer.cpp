// The saved-game record reader over any bytes: every current length fits in
// what is left of the file, so a reader may size its buffer by it; reading
// and skipping always end.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "framework/app/QVGlobals.h"
#include "game/save/ChunkFile.h"
#include "tests/fuzz/FuzzStreams.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static cMemoryFactory factory;
    gPlatformFactory = &factory;
    ForBothStreams(factory, "game00.crv", data, size, [size] {
        cChunkFileHandle file;
        if (!file->OpenRead("game00.crv"))
            std::abort();
        std::size_t records = 0;
        while (u32 length = file->CurrentChunkLength()) {
            if (length > size || ++records > size / 8)
                std::abort();
            if (file->CurrentChunkId() & 1) {
                file->SkipChunk();
            } else {
                std::vector<unsigned char> buffer(length);
                file->ReadChunkData(buffer.data());
            }
        }
    });
    return 0;
}
