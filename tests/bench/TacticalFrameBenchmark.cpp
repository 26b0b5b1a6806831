// Steps 2 to 10 of a tactical frame (sensors, quadrant, ship, torpedoes,
// nebula, camera, scene, phaser beams) for a busy quadrant of the data
// tool's real models and textures, into a counting null rasterizer and into
// drawplex's 16-bit software rasterizer on a 640 x 480 target in memory.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "drivers/ddraw/QVSoftwareRasterizer.h"
#include "game/view/TacticalFrame.h"
#include "platform/core/QVDriverState.h"
#include "tests/bench/BusyFrame.h"
#include "tests/framework/3d/AllocationCounter.h"
#include "tests/support/CountingRasterizer.h"

namespace {

// The counting rasterizer with textures of the files' sizes, so that the
// scene scales texture coordinates as it does for a driver.
class cSizedCountingRasterizer : public cCountingRasterizer
{
public:
    class cSizedTexture : public cIQVTexture
    {
    public:
        void* Lock() override { return nullptr; }
        void Unlock() override {}
        void SetColorKey(bool, u32) override {}
        int GetWidth() override { return 128; }
        int GetHeight() override { return 128; }
        int GetPitch() override { return 256; }
        int GetFormat() override { return kTextureColour; }
    };

    cIQVTexture* CreateTextureFromFile(const char*, int) override
    {
        m_textures.push_back(std::make_unique<cSizedTexture>());
        return m_textures.back().get();
    }

    long long m_lines = 0;
    void DrawLine(const cQVVertex*) override { ++m_lines; }

private:
    std::vector<std::unique_ptr<cSizedTexture>> m_textures;
};

void RunFrames(benchmark::State& state, cIQVRasterizer& rasterizer, sBusyGame& busy)
{
    gGame = &busy.game;
    DrawTacticalSteps(busy.view, &rasterizer, nullptr); // the first frame grows the working arrays
    long allocations = 0;
    for (auto _ : state) {
        StartCountingAllocations();
        DrawTacticalSteps(busy.view, &rasterizer, nullptr);
        allocations += StopCountingAllocations();
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    state.counters["allocs/frame"] = allocations / frames;
}

void BM_TacticalFrameCounting(benchmark::State& state)
{
    UseBusyDisplay();
    static cSizedCountingRasterizer rasterizer;
    static sBusyGame busy(rasterizer);
    RunFrames(state, rasterizer, busy);
    const long long polygons = rasterizer.m_polygons, lines = rasterizer.m_lines;
    DrawTacticalSteps(busy.view, &rasterizer, nullptr);
    state.counters["polygons/frame"] = static_cast<double>(rasterizer.m_polygons - polygons);
    state.counters["lines/frame"] = static_cast<double>(rasterizer.m_lines - lines);
    benchmark::DoNotOptimize(rasterizer.m_checksum);
}
BENCHMARK(BM_TacticalFrameCounting)->Unit(benchmark::kMicrosecond);

// The same frames drawn into pixels; the primitives are the counting run's.
void BM_TacticalFrameSoftware16(benchmark::State& state)
{
    UseBusyDisplay();
    gDriverFactory = &BusyFiles();
    static cBusyTarget target;
    static cQVSoftwareRasterizerT<unsigned short> rasterizer;
    rasterizer.SetRenderTarget(&target);
    rasterizer.SetRenderState(kRenderBilinear, true);
    static sBusyGame busy(rasterizer);
    RunFrames(state, rasterizer, busy);
    std::fill(target.m_pixels.begin(), target.m_pixels.end(), 0);
    DrawTacticalSteps(busy.view, &rasterizer, nullptr);
    state.counters["pixels/frame"] = static_cast<double>(target.CountCovered());
}
BENCHMARK(BM_TacticalFrameSoftware16)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
