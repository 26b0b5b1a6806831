#pragma once
// The busy tactical quadrant of the data tool's real models and textures, in
// one native process, for the benchmarks that draw it: a 640 x 480 16-bit
// display, the generated files in memory, and a game with the quadrant
// built, its scene resources made by one rasterizer.
//
// The program side and the driver side each keep a display record behind
// the same accessor; here both are set to the same display, so either
// serves.
#include <vector>

#include "game/model/GameState.h"
#include "game/view/TacticalScene.h"
#include "platform/IQVRenderTarget.h"
#include "tests/support/MemoryFactory.h"

enum
{
    kBusyWidth = 640,
    kBusyHeight = 480
};

// Sets the display records to 640 x 480 at 5-6-5.
void UseBusyDisplay();

// The data tool's files, made once.
cMemoryFactory& BusyFiles();

struct sBusyGame
{
    explicit sBusyGame(cIQVRasterizer& rasterizer);

    cGameState game;
    cTacticalScene view;
};

// A 640 x 480 16-bit target in memory.
class cBusyTarget : public cIQVRenderTarget
{
public:
    void* Lock() override { return m_pixels.data(); }
    void Unlock() override {}

    long long CountCovered() const;

    std::vector<unsigned short> m_pixels = std::vector<unsigned short>(kBusyWidth * kBusyHeight);
};
