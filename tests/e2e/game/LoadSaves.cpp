// loadsaves FILE...
//
// Loads each saved game with the game's own loader, as the Load Game dialog
// does, over fake screens; the file's bytes are handed to the loader as a
// file in memory. Prints one line a file: "FILE: loads (NAME)" or
// "FILE: does not load: MESSAGE" with the message the player would see.
// Exit code 0 when every file loads, 1 when one does not, 2 when a file
// cannot be read or no file is named.
#include <cstdio>
#include <fstream>
#include <iterator>

#include "framework/app/QVGlobals.h"
#include "game/model/GameState.h"
#include "tests/game/support/GameDriver.h"
#include "tests/support/MemoryFactory.h"

namespace {

const char kSlot[] = "game00.crv";

bool ReadFile(const char* name, tBytes& bytes)
{
    std::ifstream file(name, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return !file.bad() && file.is_open();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: loadsaves FILE...\n");
        return 2;
    }
    cMemoryFactory factory;
    gPlatformFactory = &factory;
    int code = 0;
    for (int i = 1; i < argc; ++i) {
        if (!ReadFile(argv[i], factory.m_files.files[kSlot])) {
            std::printf("%s: cannot be read\n", argv[i]);
            return 2;
        }
        cGameState game;
        gGame = &game;
        cGameDriver screens(game);
        if (game.LoadGame(kSlot)) {
            std::printf("%s: loads (%s)\n", argv[i], game.playerName.c_str());
        } else {
            std::printf("%s: does not load: %s\n", argv[i], screens.m_dialogs.m_messages.back().c_str());
            code = 1;
        }
        gGame = nullptr;
    }
    return code;
}
