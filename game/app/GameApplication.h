#pragma once
// The game's application: the framework's application holding the whole game
// state, with the game clock as a timed event, the game's start-up loading
// (cursor, loading picture, sounds, scene and inspector resources, high
// scores) and shutdown, and the frame of each view state. It connects the
// screens: the bridge screen is its command interpreter, the tactical view
// its scene, the dialogs run over the window, and the menus' and the
// bridge's seams lead back to the rules.
#include <memory>

#include "framework/app/QVApplication.h"
#include "game/bridge/InGameMenu.h"
#include "game/menus/MenuActions.h"
#include "game/model/GameState.h"
#include "game/view/SceneModels.h"
#include "game/view/TacticalPointer.h"
#include "game/view/TacticalScene.h"

class cBridgeScreen;
class cGameDialogs;

class cGameApplication : public cQVApplication
{
public:
    cGameApplication();
    ~cGameApplication() override;

    bool Init() override;
    int Shutdown() override;
    // The bridge screen, kept in the game and registered as a timed event
    // (its inspector's turning); the window owns it.
    cIQVCommandInterpreter* CreateCommandInterpreter() override;
    // By view state: a blank frame under a dialog, the tactical view, or the
    // main menu when it is due.
    void Frame() override;

    cGameState& Game() { return m_game; }
    cTacticalScene& View() { return m_view; }
    cBridgeScreen* Bridge() const { return m_bridge; }

private:
    // Every firing is one tick of the game clock.
    class cGameClock : public cIQVApplicationEvent
    {
    public:
        explicit cGameClock(cGameState& game) : m_game(game) {}
        void Execute() override { m_game.GameTick(); }

    private:
        cGameState& m_game;
    };

    // The bridge as the tactical view sees it: where the pointer is, and
    // which sector it hovers over.
    class cBridgePointer : public cITacticalPointer
    {
    public:
        explicit cBridgePointer(cBridgeScreen*& bridge) : m_bridge(bridge) {}
        void GetPointer(int& x, int& y) override;
        void SetHoveredCell(int column, int row) override;

    private:
        cBridgeScreen*& m_bridge;
    };

    // What the menus ask of the rules.
    class cMenuRules : public cIMenuActions
    {
    public:
        explicit cMenuRules(cGameState& game) : m_game(game) {}
        int RunNewGameDialog() override { return m_game.RunNewGameDialog(); }
        int OpenSaveGameDialog() override { return m_game.OpenSaveGameDialog(); }
        int OpenLoadGameDialog() override { return m_game.OpenLoadGameDialog(); }
        bool SaveGame(const char* fileName, const char* label) override { return m_game.SaveGame(fileName, label); }

    private:
        cGameState& m_game;
    };

    // Escape's menu over the bridge, run modally.
    class cInGameMenuRunner : public cIInGameMenu
    {
    public:
        int Run(cQVCommandInterpreter* parent) override;
    };

    void LoadResources();
    void RunMainMenu();

    cGameState m_game;
    cGameClock m_clock;
    cTacticalScene m_view;
    cBridgeScreen* m_bridge = nullptr;
    cBridgePointer m_pointer;
    cMenuRules m_menuRules;
    cInGameMenuRunner m_inGameMenu;
    std::unique_ptr<cGameDialogs> m_dialogs;
    // The inspector's models, which its scene in the bridge only points at.
    cSceneModels m_inspectorModels;
    cIQVGraphicSurface* m_cursor = nullptr;
};
