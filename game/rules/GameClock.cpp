// The game clock, a new game and the end of a game.
#include "framework/app/QVRandom.h"
#include "game/model/GameScreens.h"
#include "game/model/GameSounds.h"
#include "game/model/GameState.h"
#include "game/model/NewGameForces.h"
#include "game/rules/RuleSupport.h"

namespace {

// An hour passes on the first tick with idleTicks above 30, that is after 31 ticks without a path
// step, and only while no torpedo or beam is in flight.
const int kIdleTicksPerHour = 30;

} // namespace

void cGameState::GameTick()
{
    // The spin advances and wraps at 360 even with no game running; everything after the return
    // needs a game.
    spinAngle = (spinAngle + 1) % 360;
    if (GameState == kNoGame)
        return;
    UpdateTorpedoes();
    UpdateBeams();
    UpdateEffects();
    // Objects whose instance a hit has taken are gone from the quadrant.
    galaxy.Quadrant(shownQuadrantX, shownQuadrantY).objects.remove_if([](const sSectorObject& object) {
        return object.instance == nullptr;
    });

    if (GameState == kRunning) {
        // Only ticks in which the ship takes no path step count toward the hour, so a moving ship
        // holds the clock.
        if (!ship.StepPath()) {
            ++idleTicks;
            StopGameSound(kSoundEngine);
        }
        // While shots fly idleTicks keeps climbing past 31, and the hour lands on the first tick
        // they are all gone; the enemies act before the hour is charged.
        if (idleTicks > kIdleTicksPerHour && torpedoes.empty() && beams.empty()) {
            idleTicks = 0;
            MoveEnemies();
            --hoursLeft;
            ++hoursUsed;
            ship.RepairTick();
        }
        // The end is judged only once every torpedo, effect and beam is over, and loss comes
        // first: a ship destroyed in the exchange that also killed the last cube still loses.
        if (torpedoes.empty() && effects.empty() && beams.empty()) {
            if (shipLost || ship.IsDestroyed())
                EndGame("Your starship has been destroyed", false);
            else if (hoursLeft <= 0)
                EndGame("You have run out of time", false);
            else if (galaxy.CountType(Cube) == 0)
                EndGame("You have defeated the enemy", true);
        }
    }

    // Condition is set every tick, game or not: 2 while the shown quadrant holds a cube, else 4
    // when energy plus shields is under 100 (60 plus 30, say), else 1.
    if (galaxy.Quadrant(shownQuadrantX, shownQuadrantY).CountType(Cube) > 0)
        ship.condition = 2;
    else if (ship.energy + ship.shields < 100)
        ship.condition = 4;
    else
        ship.condition = 1;
}

void cGameState::StartNewGame()
{
    screenScene->ClearScene();
    ship.Resupply();
    ship.RepairAll();
    galaxy.Generate();
    const sNewGameForces forces = RollNewGameForces(difficulty);
    galaxy.PlaceCubes(forces.cubes);
    galaxy.PlaceStations(forces.stations);

    // The starting quadrant is random, and its scene is built before the ship's arrival cell is
    // chosen.
    const int qx = Random() % 8;
    const int qy = Random() % 8;
    screenScene->BuildQuadrantScene(qx, qy);
    const sGridCell start = ship.Arrival(qx, qy);
    ship.galaxyX = start.x;
    ship.galaxyY = start.y;
    ship.heading = 0.0f;
    // A path left from the last game would carry the new ship off.
    ship.ClearPath();
    ship.ClearLog();

    hoursLeft = forces.hours;
    LogMessage(ship, "You have %d hours to destroy %d Collective cubes", hoursLeft, galaxy.CountType(Cube));
    screenInspector->InspectObject(nullptr);
    idleTicks = 0;
    GameState = kRunning;
    cubesDestroyed = 0;
    planetsAssimilated = 0;
    worldsStruck = 0;
    starbaseAttacks = 0;
    hoursUsed = 0;
    score = 0;
    shipLost = false;
}

void cGameState::EndGame(const char* text, bool won)
{
    if (won) {
        const bool saved = EnterWonGame();
        screenDialogs->RunEndGame();
        if (!saved)
            ShowGameMessage("The high scores could not be saved to hiscore.dat", 1);
    } else {
        ShowGameMessage(text, 1);
    }
    // Either ending leaves no game running, so later GameTick calls stop after the spin.
    GameState = kNoGame;
    ViewState = kMainMenuDue;
}

int cGameState::RunNewGameDialog()
{
    const cIGameDialogs::sNewGameAnswer answer = screenDialogs->RunNewGame();
    if (answer.result == 1) {
        playerName = answer.name;
        difficulty = answer.difficulty;
    }
    return answer.result;
}
