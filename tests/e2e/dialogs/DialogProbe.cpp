// One of the game's dialogs on the real program entry and driver, over a
// fixed game state: the dialog a test names runs once, then the probe writes
// what came of it and quits.
//
//   dialog_probe.exe -dialog NAME [-window] [-software] [-snapshot FRAME]
//
// NAME: main, escmenu, save, load, newgame, endgame, hiscore, message.
// "result.txt" gets lines "result N", "name TEXT", "difficulty N",
// "file NAME", "saved FILE LABEL" and "loaded FILE". With -snapshot the back
// buffer of that frame of the dialog's loop goes to "frame.ppm", and
// "snapshot.txt" says when it is there. The first frame of the dialog's loop,
// once any opening animation has played, writes "started.txt" with the
// screen position of the window's client area. Every text file has
// Unix line ends, for the shell that reads them.
#include <cstdio>
#include <string>

#include "framework/app/QVApplication.h"
#include "framework/app/QVGlobals.h"
#include "framework/app/QVRunApplication.h"
#include "framework/gui/QVCommandInterpreter.h"
#include "game/menus/EndGameDialog.h"
#include "game/menus/GameDialogs.h"
#include "game/menus/GameMenus.h"
#include "game/menus/HighScoreDialog.h"
#include "game/menus/MenuActions.h"
#include "game/model/GameSounds.h"
#include "game/model/GameState.h"
#include "game/save/ChunkFile.h"
#include "platform/IQVDigitalSound.h"
#include "platform/IQVPlatformFactory.h"
#include "platform/IQVPlatformWindow.h"
#include "platform/win32/QVWindows.h"
#include "tests/conformance/ConformanceReadback.h"

namespace {

std::FILE* sResults = nullptr;

void WriteResult(const std::string& line)
{
    if (sResults) {
        std::fprintf(sResults, "%s\n", line.c_str());
        std::fflush(sResults);
    }
}

// What the rules do for the menus, kept small: a save writes its version,
// label and name records.
class cProbeActions final : public cIMenuActions
{
public:
    explicit cProbeActions(cGameDialogs& dialogs) : m_dialogs(dialogs) {}

    int RunNewGameDialog() override
    {
        const cIGameDialogs::sNewGameAnswer answer = m_dialogs.RunNewGame();
        WriteResult("name " + answer.name);
        WriteResult("difficulty " + std::to_string(answer.difficulty));
        return answer.result;
    }
    int OpenSaveGameDialog() override { return m_dialogs.RunSaveGame(); }
    int OpenLoadGameDialog() override
    {
        std::string fileName;
        const int result = m_dialogs.RunLoadGame(fileName);
        if (result == 1)
            WriteResult("loaded " + fileName);
        return result;
    }
    bool SaveGame(const char* fileName, const char* label) override
    {
        cChunkFileHandle file;
        if (!file->OpenWrite(fileName))
            return false;
        const unsigned char version[4] = {1, 0, 0, 0};
        const std::string name = gGame->playerName;
        const std::string text = label;
        file->WriteChunk(ChunkTag("VERS"), version, 4);
        file->WriteChunk(ChunkTag("FNAM"), text.data(), static_cast<u32>(text.size()));
        const bool written = file->WriteChunk(ChunkTag("NAME"), name.data(), static_cast<u32>(name.size()));
        file->Close();
        WriteResult(std::string("saved ") + fileName + " " + label);
        return written;
    }

private:
    cGameDialogs& m_dialogs;
};

class cProbeApplication : public cQVApplication
{
public:
    cIQVCommandInterpreter* CreateCommandInterpreter() override { return new cQVCommandInterpreter; }

    bool Init() override
    {
        if (!cQVApplication::Init())
            return false;
        gGameSounds[kSoundClick] = gPlatformFactory->CreateSound("sounds\\click.wav");
        SetUpGame();
        m_dialogs = new cGameDialogs(*GetWindow());
        m_actions = new cProbeActions(*m_dialogs);
        gMenuActions = m_actions;
        return true;
    }

    int Shutdown() override
    {
        gMenuActions = nullptr;
        delete m_actions;
        delete m_dialogs;
        gGame = nullptr;
        gPlatformFactory->DestroySound(gGameSounds[kSoundClick]);
        gGameSounds[kSoundClick] = nullptr;
        return cQVApplication::Shutdown();
    }

    // The first frame runs the dialog; the frames of its loop draw it on
    // black, and the first of them says the dialog takes input.
    void Frame() override
    {
        if (m_ran) {
            DrawDialog();
            return;
        }
        m_ran = true;
        sResults = std::fopen("result.txt", "wb");
        WriteResult("result " + std::to_string(RunDialog(GetCommandString("dialog", 0))));
        std::fclose(sResults);
        sResults = nullptr;
        Quit();
    }

private:
    // Where the window's client area starts on the screen, for the clicks
    // of the test: "started.txt" holds "X Y".
    static void WriteClientOrigin()
    {
        POINT origin = {0, 0};
        if (HWND window = FindWindowA("DirectDrawWindow", nullptr))
            ClientToScreen(window, &origin);
        if (std::FILE* marker = std::fopen("started.txt", "wb")) {
            std::fprintf(marker, "%ld %ld\n", origin.x, origin.y);
            std::fclose(marker);
        }
    }

    // A won game of 12 cubes and a score above the digits' range, and a
    // table holding that score and a negative one.
    void SetUpGame()
    {
        m_game.playerName = "Probe Pilot";
        m_game.cubesDestroyed = 12;
        m_game.hoursUsed = 231;
        m_game.planetsAssimilated = 3;
        m_game.worldsStruck = 0;
        m_game.starbaseAttacks = 45;
        m_game.score = 1250;
        m_game.highScores = DefaultHighScores();
        m_game.highScores.front() = {1250, "Ann Probe"};
        m_game.highScores.back() = {-5, "Negative"};
        gGame = &m_game;
    }

    int RunDialog(const std::string& name)
    {
        cIQVPlatformWindow* window = GetWindow();
        cQVCommandInterpreter* screen = dynamic_cast<cQVCommandInterpreter*>(window->GetCommandInterpreter());
        if (name == "main")
            return cMainMenu(screen).DoModal();
        if (name == "escmenu")
            return cEscMenu(screen).DoModal();
        if (name == "newgame")
            return m_actions->RunNewGameDialog();
        if (name == "save")
            return m_actions->OpenSaveGameDialog();
        if (name == "load")
            return m_actions->OpenLoadGameDialog();
        if (name == "endgame")
            return cEndGameDialog(screen).DoModal();
        if (name == "hiscore")
            return cHighScoreDialog(screen).DoModal();
        if (name == "message")
            return m_dialogs->ShowMessage("Quit?  Are you sure?", 12);
        return -1;
    }

    void DrawDialog()
    {
        cIQVPlatformWindow* window = GetWindow();
        window->Blackout();
        window->DrawCommandInterpreter();
        if (++m_frames == GetCommandInt("snapshot", 0))
            Snapshot(*window);
        window->Refresh();
        if (m_frames == 1)
            WriteClientOrigin();
    }

    static void Snapshot(cIQVPlatformWindow& window)
    {
        cConformanceReadback readback;
        if (!readback.Capture(window))
            return;
        std::FILE* file = std::fopen("frame.ppm", "wb");
        if (!file)
            return;
        std::fprintf(file, "P6\n%d %d\n255\n", readback.GetWidth(), readback.GetHeight());
        readback.WriteRgb(file);
        std::fclose(file);
        if (std::FILE* marker = std::fopen("snapshot.txt", "w"))
            std::fclose(marker);
    }

    cGameState m_game;
    cGameDialogs* m_dialogs = nullptr;
    cProbeActions* m_actions = nullptr;
    bool m_ran = false;
    int m_frames = 0;
};

} // namespace

cQVApplication* CreateApplication()
{
    return new cProbeApplication;
}
