// Our software rasterizer's core against Mesa's llvmpipe on one thread,
// natively. Both draw the same triangle list into a 640 x 480 5-6-5 target:
// the transformed, lit triangles of a busy tactical frame, captured from
// the game's real scene code as it hands them to drawplex's 16-bit software
// rasterizer. The core draws them through its scan converter (what
// "-software" runs), llvmpipe through OpenGL set to do the same work (see
// LlvmpipeTarget.h). Prints each one's time per frame, the ratio, and how
// many pixels each picture covers, and both, so that the comparison can be
// seen to be between like pictures.
//
//   build/bench/tests/bench/bench_softcore_llvmpipe [--benchmark_repetitions=5]
//
// LP_NUM_THREADS is 1 unless the environment sets it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "drivers/ddraw/QVScanConverter.h"
#include "game/view/TacticalFrame.h"
#include "platform/core/QVDriverState.h"
#include "tests/bench/BusyFrame.h"
#include "tests/bench/LlvmpipeTarget.h"
#include "tests/bench/TriangleCapture.h"

namespace {

// Keeps the times per frame of each benchmark's runs (several with
// repetitions) while the console reports them: the time that passed, and
// the processor time of the whole process (llvmpipe rasterizes in a thread
// of its own), which a machine busy with other work changes less.
class cFrameTimes : public benchmark::ConsoleReporter
{
public:
    struct sTimes
    {
        double real = 0, cpu = 0;
    };

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                m_real[run.run_name.function_name].push_back(run.GetAdjustedRealTime());
                m_cpu[run.run_name.function_name].push_back(run.GetAdjustedCPUTime());
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // The medians, in microseconds.
    sTimes Median(const std::string& name) { return {MedianOf(m_real[name]), MedianOf(m_cpu[name])}; }

private:
    static double MedianOf(std::vector<double>& times)
    {
        if (times.empty())
            return 0;
        std::sort(times.begin(), times.end());
        return times[times.size() / 2];
    }

    std::map<std::string, std::vector<double>> m_real, m_cpu;
};

// The second frame's triangles: the first grows the scene's arrays and
// brings the sparks to life.
std::vector<sCapturedTriangle> CaptureBusyFrame()
{
    static cTriangleCapture capture;
    static sBusyGame busy(capture);
    gGame = &busy.game;
    DrawTacticalSteps(busy.view, &capture, nullptr);
    capture.m_triangles.clear();
    DrawTacticalSteps(busy.view, &capture, nullptr);
    return capture.m_triangles;
}

class cSoftcore
{
public:
    explicit cSoftcore(const std::vector<sCapturedTriangle>& triangles) : m_triangles(triangles)
    {
        sQVPixelBufferT<unsigned short> buffer;
        buffer.pixels = m_target.m_pixels.data();
        buffer.pitch = kBusyWidth * 2;
        buffer.width = kBusyWidth;
        buffer.height = kBusyHeight;
        m_scan.SetTarget(buffer);
    }

    void DrawFrame()
    {
        std::fill(m_target.m_pixels.begin(), m_target.m_pixels.end(), 0);
        const tSoftware16::SoftwareTexture* current = nullptr;
        for (const sCapturedTriangle& triangle : m_triangles) {
            if (triangle.texture != current) {
                current = triangle.texture;
                m_scan.SetTexture(current->GetRows());
            }
            m_scan.DrawTriangle(triangle.v, triangle.cullSign);
        }
    }

    cBusyTarget m_target;

private:
    const std::vector<sCapturedTriangle>& m_triangles;
    cQVScanConverterT<unsigned short> m_scan;
};

void PrintComparison(const std::vector<unsigned short>& ours, const std::vector<unsigned short>& theirs)
{
    long long oursCovered = 0, theirsCovered = 0, both = 0, same = 0;
    for (std::size_t i = 0; i < ours.size(); ++i) {
        oursCovered += ours[i] != 0;
        theirsCovered += theirs[i] != 0;
        both += ours[i] != 0 && theirs[i] != 0;
        same += ours[i] != 0 && ours[i] == theirs[i];
    }
    const double difference =
        oursCovered ? 100.0 * static_cast<double>(theirsCovered - oursCovered) / static_cast<double>(oursCovered) : 0;
    std::printf("pixels covered: software core %lld, llvmpipe %lld (%+.2f%%), both %lld, same colour %lld\n",
                oursCovered, theirsCovered, difference, both, same);
}

} // namespace

int main(int argc, char** argv)
{
    setenv("LP_NUM_THREADS", "1", 0);
    benchmark::Initialize(&argc, argv);
    UseBusyDisplay();
    gDriverFactory = &BusyFiles();

    const std::vector<sCapturedTriangle> triangles = CaptureBusyFrame();
    std::set<const void*> textures;
    for (const sCapturedTriangle& triangle : triangles)
        textures.insert(triangle.texture);
    cSoftcore softcore(triangles);
    cLlvmpipeTarget llvmpipe;
    if (!llvmpipe.Open(triangles)) {
        std::fprintf(stderr, "bench_softcore_llvmpipe: %s\n", llvmpipe.m_error.c_str());
        return 1;
    }
    std::printf("busy tactical frame: %zu triangles, %zu textures; renderer %s, LP_NUM_THREADS=%s, "
                "renderbuffer %d-%d-%d, %zu draw calls a frame\n",
                triangles.size(), textures.size(), llvmpipe.m_renderer.c_str(), std::getenv("LP_NUM_THREADS"),
                llvmpipe.m_redBits, llvmpipe.m_greenBits, llvmpipe.m_blueBits, llvmpipe.GetDrawCount());
    softcore.DrawFrame();
    llvmpipe.DrawFrame();
    PrintComparison(softcore.m_target.m_pixels, llvmpipe.ReadPixels());

    benchmark::RegisterBenchmark("software_core", [&](benchmark::State& state) {
        for (auto _ : state)
            softcore.DrawFrame();
        benchmark::DoNotOptimize(softcore.m_target.m_pixels.data());
    })->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("llvmpipe", [&](benchmark::State& state) {
        for (auto _ : state)
            llvmpipe.DrawFrame();
    })->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMicrosecond);
    cFrameTimes times;
    benchmark::RunSpecifiedBenchmarks(&times);
    benchmark::Shutdown();

    const cFrameTimes::sTimes ours = times.Median("software_core"), theirs = times.Median("llvmpipe");
    if (ours.real <= 0 || theirs.real <= 0 || ours.cpu <= 0 || theirs.cpu <= 0)
        return 1;
    std::printf("per frame (median), time passed: software core %.1f us (%.0f frames per second), llvmpipe %.1f us "
                "(%.0f); software core / llvmpipe = %.2f\n",
                ours.real, 1e6 / ours.real, theirs.real, 1e6 / theirs.real, ours.real / theirs.real);
    std::printf("per frame (median), processor time: software core %.1f us, llvmpipe %.1f us (all its threads); "
                "software core / llvmpipe = %.2f\n",
                ours.cpu, theirs.cpu, ours.cpu / theirs.cpu);
    return 0;
}
