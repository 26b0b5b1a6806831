#pragma once
// The game's application: the framework's application holding the whole game
// state, with the game clock as a timed event, and the game's start-up
// loading (cursor, loading picture, sounds, high scores) and shutdown.
#include "framework/app/QVApplication.h"
#include "game/model/GameState.h"

class cGameApplication : public cQVApplication
{
public:
    cGameApplication();
    ~cGameApplication() override;

    bool Init() override;
    int Shutdown() override;

    cGameState& Game() { return m_game; }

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

    void LoadResources();

    cGameState m_game;
    cGameClock m_clock;
    cIQVGraphicSurface* m_cursor = nullptr;
};
