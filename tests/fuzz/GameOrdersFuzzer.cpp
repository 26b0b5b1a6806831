// A game played by orders read from the input: its first byte seeds the
// galaxy and picks the difficulty; then each group of three bytes runs up to
// 63 clock ticks and gives one order. After every tick the game's invariants
// hold, no cube appears or vanishes uncounted and hours used never fall; at
// the end, with nothing in flight, a save loads back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "framework/app/QVGlobals.h"
#include "framework/app/QVRandom.h"
#include "tests/game/support/GameDriver.h"
#include "tests/game/support/GameInvariants.h"
#include "tests/game/support/MemoryFileMove.h"
#include "tests/support/MemoryFactory.h"

namespace {

const char kSlot[] = "game00.crv";

void Check(bool holds)
{
    if (!holds)
        std::abort();
}

tBytes Saved(cMemoryFactory& factory, cGameState& game)
{
    Check(game.SaveGame(kSlot, ""));
    return factory.m_files.files[kSlot];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    static cMemoryFactory factory;
    gPlatformFactory = &factory;
    factory.m_files.files.clear();
    UseMemoryFileMoves(&factory.m_files);
    cGameState game;
    gGame = &game;
    cGameDriver driver(game);
    SeedRandom(data[0]);
    game.difficulty = 100 + data[0] % 3;
    game.StartNewGame();
    const int cubes = game.galaxy.CountType(Cube);
    int hoursUsed = 0;
    for (std::size_t at = 1; at + 3 <= size && game.GameState == cGameState::kRunning; at += 3) {
        for (int tick = 0; tick < (data[at] & 63) && game.GameState == cGameState::kRunning; ++tick) {
            driver.Tick();
            Check(CheckGameInvariants(game).empty());
            Check(game.cubesDestroyed + game.galaxy.CountType(Cube) == cubes);
            Check(game.hoursUsed >= hoursUsed);
            hoursUsed = game.hoursUsed;
        }
        driver.Order(data[at + 1], static_cast<unsigned>(data[at + 2]) * 2654435761u);
    }
    if (game.GameState == cGameState::kRunning && !driver.InFlight()) {
        const tBytes saved = Saved(factory, game);
        Check(game.LoadGame(kSlot));
        Check(Saved(factory, game) == saved);
    }
    gGame = nullptr;
    return 0;
}
