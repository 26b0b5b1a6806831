/*
 * Reaches the one running game through gGame and carries out the state's short orders: a move, a
 * won game's score and a message box. Every accessor here dereferences gGame, so gGame must be set
 * first.
 */
#include "game/model/GameState.h"

#include "game/model/GameScreens.h"
#include "game/model/GameSounds.h"
#include "game/model/HighScoreFile.h"
#include "game/model/RunningGame.h"

cGameState* gGame = nullptr;

cGalaxy& RunningGalaxy()
{
    return gGame->galaxy;
}

cPlayerShip& RunningShip()
{
    return gGame->ship;
}

int& RunningHoursLeft()
{
    return gGame->hoursLeft;
}

cITorpedoLauncher* RunningTorpedoLauncher()
{
    return gGame->torpedoLauncher;
}

void cGameState::EngageShip(int quadrants, int sectors)
{
    // No move while a beam is drawn, and the engine sound is not started either.
    if (beamDrawn)
        return;
    ship.Move(quadrants, sectors);
    PlayGameSoundLooping(kSoundEngine);
}

bool cGameState::EnterWonGame()
{
    score = WonGameScore(difficulty, hoursUsed, planetsAssimilated, worldsStruck, starbaseAttacks);
    highScores = EnterHighScore(highScores, sHighScore{score, playerName});
    return SaveHighScores(highScores);
}

int cGameState::ShowGameMessage(const char* text, int buttons)
{
    return screenDialogs->ShowMessage(text, buttons);
}
