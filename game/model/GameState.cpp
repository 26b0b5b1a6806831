#include "game/model/GameState.h"

#include "game/model/GameSounds.h"
#include "game/model/HighScoreFile.h"

cGameState* gGame = nullptr;

void cGameState::EngageShip(int quadrants, int sectors)
{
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
