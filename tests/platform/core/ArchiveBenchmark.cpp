#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>

#include "platform/core/QVArchive.h"
#include "platform/core/QVDriverState.h"
#include "tests/support/MemoryFactory.h"

// LoadArchive over the game's real data.blb, held in memory so that the
// figure is the inflating and indexing, not the disk.
namespace {

void LoadGameArchive(benchmark::State& state)
{
    sMemoryFiles files;
    std::ifstream in(CORVANE_GAME_DATA_ARCHIVE, std::ios::binary);
    files.files["data.blb"].assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (files.files["data.blb"].empty()) {
        state.SkipWithError("no data.blb; build the game_data target first");
        return;
    }
    cMemoryStreamCreator creator(files);
    gArchiveFileCreator = &creator;
    for (auto _ : state) {
        if (!LoadArchive("data.blb"))
            state.SkipWithError("data.blb did not load");
        ClearArchive();
    }
    gArchiveFileCreator = nullptr;
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(files.files["data.blb"].size()));
}

BENCHMARK(LoadGameArchive)->Unit(benchmark::kMillisecond);

} // namespace
