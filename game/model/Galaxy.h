#pragma once
// The game's world: 8 x 8 quadrants, quadrant (qx, qy) at index qx x 8 + qy.
// A new game generates it and places the enemy and the stations; a saved game
// carries it as one GXDT record.
#include "game/model/Quadrant.h"

class cChunkFile;

class cGalaxy
{
public:
    cQuadrant& Quadrant(int qx, int qy) { return quadrants[qx * 8 + qy]; }
    const cQuadrant& Quadrant(int qx, int qy) const { return quadrants[qx * 8 + qy]; }

    int CountType(int type) const;
    void Generate();
    void PlaceCubes(int count);
    void PlaceStations(int count);

    // Writes the whole galaxy as one GXDT record; false when the write failed.
    bool Write(cChunkFile& file) const;
    // Reads the GXDT records at the file's current position; the first record
    // of another tag stays current. True when at least one was read and none
    // was refused; a refused record leaves the galaxy as it was before it.
    bool Read(cChunkFile& file);

    cQuadrant quadrants[64];

private:
    void Place(int count, int type, int perQuadrant, bool rollsStrength);
};
