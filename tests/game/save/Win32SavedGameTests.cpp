/*
 * Runs whole save and load cycles through real Win32 data streams in a scratch folder; only stream
 * creation comes from the Win32 side, and the rest comes from the memory factory. A save goes to
 * the slot name with .new added and is then moved over the slot. The tests check three cases. A
 * good save replaces an older slot and loads back to identical bytes. A save whose new file cannot
 * be created leaves the old slot intact. A save that cannot be moved leaves no .new file behind.
 * Each failure shows as a single message dialog.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "framework/app/QVGlobals.h"
#include "framework/app/QVRandom.h"
#include "game/save/FileMove.h"
#include "platform/win32/QVMSDataFile.h"
#include "platform/win32/QVWindows.h"
#include "tests/game/support/GameDriver.h"
#include "tests/platform/win32/ScratchFolder.h"
#include "tests/support/MemoryFactory.h"

// Saved games on real files through Win32 streams and the file system's own
// move, in a scratch folder that is the current directory.
namespace {

class cWin32FileFactory : public cMemoryFactory
{
public:
    cIQVDataStream* CreateDataStream() override { return new cQVMSDataFile; }
    void DestroyDataStream(cIQVDataStream* stream) override { delete stream; }
};

std::string ReadFile(const char* name)
{
    std::ifstream file(name, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

class Win32SavedGame : public ::testing::Test
{
protected:
    Win32SavedGame() : m_driver(m_game)
    {
        // The game reaches its streams and itself through these globals; the destructor nulls them
        // so no later test keeps pointers into this fixture.
        gPlatformFactory = &m_factory;
        gGame = &m_game;
        SetFileMover(nullptr);
        SetFileDiscarder(nullptr);
    }
    ~Win32SavedGame() override
    {
        gGame = nullptr;
        gPlatformFactory = nullptr;
    }

    // Declared first, so the scratch folder is in place before the game is built and is torn down
    // last; m_driver follows m_game because it is built from a reference to it.
    cScratchFolder m_folder;
    cWin32FileFactory m_factory;
    cGameState m_game;
    cGameDriver m_driver;
};

TEST_F(Win32SavedGame, ASaveReplacesAnExistingSlotAndReadsBack)
{
    m_folder.WriteFile("game02.crv", "an older game");
    SeedRandom(31);
    m_game.playerName = "Vesna";
    m_game.StartNewGame();
    // At least forty ticks, then on until nothing is in flight, so the save captures a settled
    // state.
    for (int i = 0; i < 40 || m_driver.InFlight(); ++i)
        m_driver.Tick();
    ASSERT_TRUE(m_game.SaveGame("game02.crv", "Second slot"));
    const std::string saved = ReadFile("game02.crv");
    // The first twelve bytes are a length of 4, the tag VERS reversed, and the value 1.
    EXPECT_EQ(std::string("\x04\0\0\0SREV\x01\0\0\0", 12), saved.substr(0, 12));
    // A missing file reads as empty here.
    EXPECT_TRUE(ReadFile("game02.crv.new").empty()) << "the new file was moved over the slot";

    const int x = m_game.ship.galaxyX;
    const int hours = m_game.hoursLeft;
    // A fresh game first, so the values checked below can only have come from the file.
    m_game.StartNewGame();
    ASSERT_TRUE(m_game.LoadGame("game02.crv"));
    EXPECT_EQ(x, m_game.ship.galaxyX);
    EXPECT_EQ(hours, m_game.hoursLeft);
    EXPECT_EQ("Vesna", m_game.playerName);
    ASSERT_TRUE(m_game.SaveGame("game02.crv", "Second slot"));
    EXPECT_EQ(saved, ReadFile("game02.crv"));
    EXPECT_TRUE(m_driver.m_dialogs.m_messages.empty());
}

TEST_F(Win32SavedGame, ASlotThatCannotBeReplacedStaysAsItWas)
{
    m_folder.WriteFile("game04.crv", "an older game");
    SeedRandom(32);
    m_game.StartNewGame();
    // A folder in the way of the new file: it cannot be created.
    m_folder.WriteFile("game04.crv.new\\blocker", "");
    EXPECT_FALSE(m_game.SaveGame("game04.crv", ""));
    EXPECT_EQ("an older game", ReadFile("game04.crv"));
    EXPECT_EQ(std::vector<std::string>{"The game could not be saved to game04.crv"}, m_driver.m_dialogs.m_messages);
}

TEST_F(Win32SavedGame, ASaveThatCannotBeMovedOverItsSlotLeavesNoNewFile)
{
    SeedRandom(33);
    m_game.StartNewGame();
    // A folder where the slot should be: the written file cannot replace it.
    m_folder.WriteFile("game05.crv\\blocker", "");
    EXPECT_FALSE(m_game.SaveGame("game05.crv", ""));
    // INVALID_FILE_ATTRIBUTES means no such path, so the written .new file was discarded after the
    // move failed.
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA("game05.crv.new"));
    EXPECT_EQ(std::vector<std::string>{"The game could not be saved to game05.crv"}, m_driver.m_dialogs.m_messages);
}

} // namespace
