#pragma once
// Builds the tactical scene's models that come from code rather than from
// files: the starfield, the sector grid and the cursor box (points only,
// drawn by their renderers), the radial fans of explosions and supernovas,
// and the flat debris triangles. One builder is aimed at each new model in
// turn; every operation appends to its target.
#include "framework/3d/QVObject3dBuilder.h"
#include "platform/QVTypes.h"

class cIQVRasterizer;

class cProceduralObjectBuilder : public cQVObject3dBuilder
{
public:
    enum { kStarCount = 400, kGridPoints = 36, kCursorPoints = 8 };

    cProceduralObjectBuilder() : cQVObject3dBuilder(nullptr) {}

    // Nothing is read: the models come from code.
    bool Build(cIQVDataStream*) override { return true; }
    void SetTarget(cQVObject3d* target) { m_target = target; }

    // 400 points at whole coordinates, x and z from -120 to 119, y from -30
    // to 29, drawn from the program's random numbers.
    void BuildStarfield();
    // The ends of the 18 lines of the 8 x 8 sector grid on y = 0: points i
    // and 9 + i end the line x = -40 + 10i, 18 + i and 27 + i the line
    // z = -40 + 10i.
    void BuildGrid();
    // A box 10 across and 10 high on y = 0: the bottom square, then the top.
    void BuildCursorBox();
    // A keyed, textured square of half-size `halfSize` on y = 0 as four
    // triangles about its centre; its own texture comes from the bitmap.
    void BuildRadialFan(cIQVRasterizer* rasterizer, const char* bitmap, float halfSize);
    // One flat triangle in the colour, blended by its alpha.
    void BuildDebrisTriangle(u32 colour);

private:
    void AddPoint(float x, float y, float z, u32 colour = 0);

    cQVObject3d* m_target = nullptr;
};

// Replaces a spherical model's normals by radial ones, pointing from each
// position towards the model's origin (the zero normal at the origin).
class cNormalBuilder : public cQVObject3dBuilder
{
public:
    explicit cNormalBuilder(cQVObject3d* target) : cQVObject3dBuilder(target) {}
    void BuildNormals();
};

// Draws the scene's starfield positions afresh, as BuildStarfield does.
void ScatterStars(cQVObject3d& starfield);
