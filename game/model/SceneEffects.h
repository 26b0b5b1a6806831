#pragma once
// What the tactical view draws besides the quadrant's objects: torpedoes and
// phaser beams in flight, explosions and supernovas with their debris. The
// rules create and advance them each clock tick; the view draws them.
#include <list>

#include "framework/3d/QVLight.h"
#include "framework/3d/QVVertex.h"

class cQVSceneObject;

// An element of the scene's light list, kept so its owner can change or
// remove exactly that light later.
using tSceneLight = std::list<cQVLight>::iterator;

struct sTorpedo
{
    float x = 0.0f; // galaxy sectors; a sector's centre is its number + 0.5
    float y = 0.0f;
    float heading = 0.0f; // radians; one sector of travel is (sin, -cos)
    float originX = 0.0f; // launch position / 8: the integer part is the quadrant
    float originY = 0.0f;
    tSceneLight light{};
    // Null once the torpedo has struck or left the quadrant.
    cQVSceneObject* instance = nullptr;
};

// One spark flying off the struck end of a beam, in window pixels.
struct sPhaserSpark
{
    float xOffset = 0.0f; // from the beam's end 1 as projected this frame
    float yOffset = 0.0f;
    float life = 0.0f; // frames left
    float alive = 0.0f; // 1.0 alive, 0.0 dead
    float xVelocity = 0.0f;
    float yVelocity = 0.0f; // y grows downward
    u32 colour = 0;
};

struct sPhaserBeam
{
    enum { kSparkCount = 60 };

    // 0 at the shooter, 1 at the hit sector (world positions); 2 and 3 are
    // scratch for the view's projection.
    cQVVertex ends[4];
    int targetX = 0;
    int targetY = 0;
    int sourceX = 0;
    int sourceY = 0;
    int countdown = 0; // ticks until the hit lands; drawn while above 0
    int damage = 0; // 0 once the hit has landed
    bool fromEnemy = false;
    sPhaserSpark sparks[kSparkCount];
};

// A phaser target found for the ship: from its sector to the sector the beam
// strikes.
struct sBeamTarget
{
    int fromX = 0;
    int fromY = 0;
    int hitX = 0;
    int hitY = 0;
    unsigned char fromShip = 1;
};

struct sDebrisPiece
{
    float velocity[3] = {0.0f, 0.0f, 0.0f}; // world units per tick
    float spin[3] = {0.0f, 0.0f, 0.0f}; // radians per tick
    float angle[3] = {0.0f, 0.0f, 0.0f};
    float position[3] = {0.0f, 0.0f, 0.0f};
    cQVSceneObject* instance = nullptr;
};

// An explosion (fan user value 0) or a supernova (user value 1).
struct sSceneEffect
{
    cQVSceneObject* instance = nullptr;
    std::list<sDebrisPiece> debris;
    tSceneLight light{};
    float scale = 1.0f;
    float angle = 0.0f; // radians about the vertical axis
    float x = 0.0f;
    float z = 0.0f;
    unsigned char active = 1;
};
