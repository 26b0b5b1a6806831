// Loading a saved game from any bytes: a refused file leaves the running game
// exactly as it was (its save gives the same bytes), an accepted one meets
// every invariant of a game and, unless its ship is lost, saves and loads
// back to the same bytes. The loaded game then plays on past a game hour and
// is saved again, so that the sanitizers see the clock's arithmetic on every
// value a load lets through.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "framework/app/QVGlobals.h"
#include "game/model/GameState.h"
#include "tests/fuzz/FuzzStreams.h"
#include "tests/game/support/FakeGameScene.h"
#include "tests/game/support/FakeGameScreens.h"
#include "tests/game/support/GameInvariants.h"
#include "tests/game/support/MemoryFileMove.h"

namespace {

const char kSlot[] = "game00.crv";
const char kProbe[] = "probe.crv";
// More than an hour's idle ticks, so that the clock moves the enemy and the hours.
const int kTicksPlayed = 40;

// What the game saves now; saving needs a stream that can be written.
tBytes Saved(cMemoryFactory& factory, cGameState& game)
{
    const eStreamBehaviour behaviour = factory.m_files.behaviour;
    factory.m_files.behaviour = eStreamBehaviour::kLooseFile;
    if (!game.SaveGame(kProbe, "probe"))
        std::abort();
    factory.m_files.behaviour = behaviour;
    return factory.m_files.files[kProbe];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static cMemoryFactory factory;
    gPlatformFactory = &factory;
    UseMemoryFileMoves(&factory.m_files);
    ForBothStreams(factory, kSlot, data, size, [] {
        cGameState game;
        gGame = &game;
        cFakeGameScene scene(game);
        cFakeGameInspector inspector;
        cFakeGameDialogs dialogs;
        game.screenScene = &scene;
        game.screenInspector = &inspector;
        game.screenDialogs = &dialogs;
        // A small running game, differing from a loaded one in every part.
        game.playerName = "Running";
        game.hoursLeft = 5;
        sSectorObject cube;
        cube.type = Cube;
        cube.value = 99;
        game.galaxy.Quadrant(1, 1).objects.push_back(cube);
        game.ship.galaxyX = 9;
        game.ship.galaxyY = 10;
        game.ship.AddMessage("running");
        scene.BuildQuadrantScene(1, 1);
        game.GameState = cGameState::kRunning;
        const tBytes before = Saved(factory, game);
        if (!game.LoadGame(kSlot)) {
            if (Saved(factory, game) != before)
                std::abort();
        } else {
            if (!CheckGameInvariants(game).empty())
                std::abort();
            // A file may hold a ship with every system gone (saved while it
            // was lost, before such saves were refused): it loads as lost,
            // and its save is refused below. Every other game saves and
            // loads back to the same bytes.
            if (!game.shipLost) {
                const tBytes loaded = Saved(factory, game);
                factory.m_files.files[kSlot] = loaded;
                if (!game.LoadGame(kSlot) || Saved(factory, game) != loaded)
                    std::abort();
            }
            for (int i = 0; i < kTicksPlayed; ++i)
                game.GameTick();
            if (!CheckGameInvariants(game).empty())
                std::abort();
            // A lost ship's game is refused; every other one is saved.
            const bool lost = game.shipLost || game.ship.IsDestroyed();
            factory.m_files.behaviour = eStreamBehaviour::kLooseFile;
            if (game.SaveGame(kProbe, "probe") == lost)
                std::abort();
        }
        gGame = nullptr;
    });
    return 0;
}
