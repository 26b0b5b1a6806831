// craftsave FILE [key=value...]
//
// Writes a saved game to FILE with the game's own writer: a new game from a
// seed, with the values the settings give (the keys: CraftedGame.h).
// The file is then read back with the game's own loader, and the loaded
// game's values are printed as key=value lines for a test to compare with the
// screen. Exit code 0, or 2 with a message when the settings are wrong or the
// file was not written or does not load.
#include <cstdio>
#include <fstream>

#include "framework/app/QVGlobals.h"
#include "game/model/GameState.h"
#include "tests/e2e/game/CraftedGame.h"
#include "tests/game/support/GameDriver.h"
#include "tests/game/support/MemoryFileMove.h"
#include "tests/support/MemoryFactory.h"

namespace {

const char kSlot[] = "crafted.crv";

int Fail(const std::string& message)
{
    std::fprintf(stderr, "craftsave: %s\n", message.c_str());
    return 2;
}

bool WriteFile(const char* name, const tBytes& bytes)
{
    std::ofstream file(name, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    file.close();
    return static_cast<bool>(file);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return Fail("usage: craftsave FILE [key=value...]");
    tCraftSettings settings;
    std::string error;
    for (int i = 2; i < argc; ++i) {
        if (!ParseCraftSetting(argv[i], settings, error))
            return Fail(error);
    }

    // The game's writer and loader work on files in memory here; the bytes
    // then go to FILE as they are.
    cMemoryFactory factory;
    gPlatformFactory = &factory;
    UseMemoryFileMoves(&factory.m_files);
    if (!CraftSavedGame(settings, kSlot, error))
        return Fail(error);

    cGameState loaded;
    gGame = &loaded;
    cGameDriver screens(loaded);
    if (!loaded.LoadGame(kSlot))
        return Fail("the crafted game does not load: " + screens.m_dialogs.m_messages.back());
    if (!WriteFile(argv[1], factory.m_files.files[kSlot]))
        return Fail(std::string("cannot write ") + argv[1]);

    std::printf("file=%s\nseed=%s\nlabel=%s\n%s", argv[1], settings.count("seed") ? settings["seed"].c_str() : "1",
                settings["label"].c_str(), DescribeGame(loaded).c_str());
    return 0;
}
