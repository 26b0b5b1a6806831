// Landing on a friendly world and docking at a friendly starbase next to the
// ship.
#include <string>

#include "framework/app/QVRandom.h"
#include "game/model/GameSounds.h"
#include "game/model/GameState.h"
#include "game/rules/RuleSupport.h"

namespace {

const int kLandingHours = 4;
const int kYes = 4;
const int kYesNo = 12;

// The first object of the shown quadrant on one of the eight sectors around
// the ship that the test accepts. Until the view has followed the ship into
// a new quadrant, the shown quadrant's objects are not around the ship.
template <class tTest>
sSectorObject* FindNextToShip(cGameState& game, tTest test)
{
    if (!IsShipInShownQuadrant(game))
        return nullptr;
    const int sx = game.ship.galaxyX % 8;
    const int sy = game.ship.galaxyY % 8;
    for (sSectorObject& object : game.galaxy.Quadrant(game.shownQuadrantX, game.shownQuadrantY).objects) {
        const int dx = sx - object.x;
        const int dy = sy - object.y;
        if (dx * dx + dy * dy < 3 && test(object))
            return &object;
    }
    return nullptr;
}

std::string RepairQuestion(int hours)
{
    if (hours == 1)
        return "Repair time is 1 hour, proceed?";
    return "Repair time is " + std::to_string(hours) + " hours, proceed?";
}

} // namespace

void cGameState::Land()
{
    const sSectorObject* planet = FindNextToShip(*this, [](const sSectorObject& object) {
        return object.type == Planet && object.subtype == Inhabited && object.value == Friendly;
    });
    if (!planet) {
        ship.AddMessage("No friendly inhabited world nearby");
        PlayGameSound(kSoundBuzz);
        return;
    }
    ship.energy = cPlayerShip::kFullEnergy;
    ship.torpedoes += Random() % 3 + 1;
    if (ship.torpedoes > cPlayerShip::kFullTorpedoes)
        ship.torpedoes = cPlayerShip::kFullTorpedoes;
    PlayGameSound(kSoundLand);
    ship.AddMessage("Landed on friendly planet");
    hoursLeft -= kLandingHours;
}

void cGameState::Dock()
{
    const sSectorObject* station = FindNextToShip(*this, [](const sSectorObject& object) {
        return object.type == Station && object.value == 1;
    });
    if (!station) {
        ship.AddMessage("No friendly starbase nearby");
        PlayGameSound(kSoundBuzz);
        return;
    }
    // Docking charges no hours, with or without the repair.
    const int hours = ship.RepairHours();
    if (hours > 0) {
        if (ShowGameMessage(RepairQuestion(hours).c_str(), kYesNo) == kYes)
            ship.RepairAll();
    } else {
        ship.RepairAll();
    }
    ship.Resupply();
    PlayGameSound(kSoundDock);
    ship.AddMessage("Docked at friendly base");
}
