// The per-frame hot path of the 3-D core: a seeded scene of generated models
// (40 instances, about 30 000 triangles, 6 point lights, a camera inside the
// field of objects so that the frustum cuts through many of them) rendered
// into a counting null rasterizer.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "framework/3d/QVPipeline.h"
#include "framework/3d/QVScene.h"
#include "framework/app/QVDisplayMirror.h"
#include "tests/framework/3d/AllocationCounter.h"
#include "tests/framework/3d/SixStageClipper.h"
#include "tests/support/CountingRasterizer.h"

namespace {

// 2π, for the angles around the torus.
const float kTwoPi = 6.2831853f;

// A texture with no pixels (Lock returns null) that reports 128 x 64 texels with a 512-byte pitch.
// One instance is shared by every textured material.
class cBenchTexture : public cIQVRasterizer::cIQVTexture
{
public:
    void* Lock() override { return nullptr; }
    void Unlock() override {}
    void SetColorKey(bool, u32) override {}
    int GetWidth() override { return 128; }
    int GetHeight() override { return 64; }
    int GetPitch() override { return 512; }
    int GetFormat() override { return kTextureColour; }
};

// Ambient and diffuse take six random channels from 40 to 255, while specular and emissive are
// fixed. Each call advances the shared generator, so the order of calls decides every value that
// follows. SplitColors runs only after all four colours are set.
cQVMaterial MakeMaterial(std::mt19937& random, cIQVRasterizer::cIQVTexture* texture, bool envMapped)
{
    std::uniform_int_distribution<int> channel(40, 255);
    cQVMaterial m;
    m.texture = texture;
    m.envMapped = envMapped;
    m.colors[cQVMaterial::kAmbient] = MakeColor(channel(random), channel(random), channel(random), 255);
    m.colors[cQVMaterial::kDiffuse] = MakeColor(channel(random), channel(random), channel(random), 255);
    m.colors[cQVMaterial::kSpecular] = MakeColor(90, 90, 90, 255);
    m.colors[cQVMaterial::kEmissive] = MakeColor(8, 8, 8, 255);
    m.blend[0] = kSourceTexture;
    m.blend[1] = kSourceVertex;
    m.blend[2] = kSourceVertex;
    m.blend[3] = kBlendModulate;
    m.SplitColors();
    return m;
}

// A torus of rings x sides quads, each two triangles facing outwards.
std::unique_ptr<cQVObject3d> MakeTorus(int rings, int sides, float radius, float tube, const cQVMaterial& material)
{
    auto mesh = std::make_unique<cQVObject3d>();
    for (int i = 0; i < rings; ++i) {
        const float a = kTwoPi * i / rings;
        for (int j = 0; j < sides; ++j) {
            const float b = kTwoPi * j / sides;
            const float r = radius + tube * std::cos(b);
            mesh->GetVertices().emplace_back(r * std::cos(a), tube * std::sin(b), r * std::sin(a), 1.0f,
                                             float(i) / rings, float(j) / sides, 0xFFFFFFFF);
        }
    }
    for (int i = 0; i < rings; ++i) {
        for (int j = 0; j < sides; ++j) {
            // The modulo wraps the last ring and side onto the first, so i = rings - 1 joins ring
            // 0 and the surface closes.
            const int p = i * sides + j, q = ((i + 1) % rings) * sides + j;
            const int p1 = i * sides + (j + 1) % sides, q1 = ((i + 1) % rings) * sides + (j + 1) % sides;
            for (const std::vector<int>& corners : {std::vector<int>{p, p1, q}, std::vector<int>{q, p1, q1}}) {
                cQVPolygon polygon;
                polygon.vertexIndices = corners;
                polygon.material = material;
                mesh->GetPolygons().push_back(polygon);
            }
        }
    }
    // Normals are built after all polygons are added, since they come from those polygons.
    mesh->BuildSmoothNormals();
    return mesh;
}

struct sBenchScene
{
    sBenchScene()
    {
        // The display format is unpacked first, before any material or model is made.
        const int layout[kDisplayFormatSize] = {3, 11, 2, 5, 3, 0, 0xF800, 0x07E0, 0x001F, 16, 24, 8, 0, 16, 480, 320, 240, 1280, 640, 16};
        UnpackDisplayFormat(layout);
        // The fixed seed makes the same scene on every run.
        std::mt19937 random(20240611);
        // Triangles per model: 768, 768, 800, 384 and 1 280, which totals 4 000. With 8 instances
        // of each, that is 32 000.
        const struct
        {
            int rings, sides;
            bool textured, envMapped;
        } kinds[] = {{24, 16, true, false}, {32, 12, false, false}, {20, 20, true, true}, {16, 12, false, true},
                     {40, 16, true, false}};
        for (const auto& kind : kinds) {
            const cQVMaterial material = MakeMaterial(random, kind.textured ? &texture : nullptr, kind.envMapped);
            meshes.push_back(MakeTorus(kind.rings, kind.sides, 1.0f, 0.35f, material));
        }
        const char* names[] = {"A", "B", "C", "D", "E"};
        // Models are registered under the names that CreateObject uses below.
        for (int i = 0; i < 5; ++i)
            scene.AddModel(names[i], meshes[i].get(), nullptr);

        std::uniform_real_distribution<float> unit(-1, 1);
        for (int i = 0; i < 40; ++i) {
            // i % 5 cycles through the five models, so each model gets 8 instances.
            cQVSceneObject* object = scene.CreateObject(names[i % 5]);
            // A field around the eye, from inside the near plane to far away.
            const float distance = 1.5f + 28.0f * (i / 40.0f);
            const float angle = 0.9f * unit(random);
            object->GetTransform().Translate(distance * std::sin(angle), 3 * unit(random), -distance * std::cos(angle));
            object->GetTransform().RotateY(3 * unit(random));
            object->GetTransform().RotateX(3 * unit(random));
            // Totals over all instances, used by the counters.
            triangles += static_cast<long>(meshes[i % 5]->GetPolygons().size());
            positions += static_cast<long>(meshes[i % 5]->GetVertices().size());
        }
        for (int i = 0; i < 6; ++i) {
            cQVLight light;
            light.SetType(cQVLight::kPoint);
            light.SetPosition(cQVVector(20 * unit(random), 10 * unit(random), -15 + 15 * unit(random)));
            light.SetAttenuation(1.0f, 0.02f, 0.001f);
            light.SetColors(MakeColor(255, 230, 200, 255), MakeColor(120, 120, 120, 255));
            scene.GetLights().push_back(light);
        }
        scene.SetAmbient(MakeColor(40, 40, 50, 255));
        scene.SetLighting(true);
        scene.SetRasterizer(&rasterizer);
        // The near plane is at 1 and the far plane at 60, with a 0.8 x 0.6 window at the near
        // plane.
        pipeline.SetFrustum(-0.4f, 0.4f, -0.3f, 0.3f, 1.0f, 60.0f);
        pipeline.SetViewport(0, 0, 640, 480);
    }

    cBenchTexture texture;
    std::vector<std::unique_ptr<cQVObject3d>> meshes;
    cQVScene scene;
    cCountingRasterizer rasterizer;
    cQVPipeline pipeline;
    long triangles = 0;
    long positions = 0;
};

sBenchScene& Scene()
{
    // Built once on first use and shared by every benchmark in the process, so the scene and its
    // generator draws are the same whichever benchmark runs.
    static sBenchScene scene;
    return scene;
}

void BM_RenderFrame(benchmark::State& state)
{
    sBenchScene& s = Scene();
    // Render runs once before timing, so growth of the working arrays is not counted in
    // allocs/frame.
    s.scene.Render(&s.pipeline); // the first frame grows the working arrays
    // The starting count, so drawn/frame covers only the timed frames.
    const long long polygonsBefore = s.rasterizer.m_polygons;
    long allocations = 0;
    for (auto _ : state) {
        StartCountingAllocations();
        s.scene.Render(&s.pipeline);
        allocations += StopCountingAllocations();
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    state.counters["allocs/frame"] = allocations / frames;
    state.counters["triangles"] = static_cast<double>(s.triangles);
    state.counters["drawn/frame"] = (s.rasterizer.m_polygons - polygonsBefore) / frames;
    // Keeps the rasterizer's work from being optimised away.
    benchmark::DoNotOptimize(s.rasterizer.m_checksum);
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond);

// Every vertex of every instance lit once, as Render does it.
void BM_LightVertex(benchmark::State& state)
{
    sBenchScene& s = Scene();
    // A fixed normal of length about 1 (0.267² + 0.535² + 0.802² ≈ 1.0007) used for every vertex.
    const cQVVertex normal(0.267f, 0.535f, 0.802f, 1, 0, 0);
    long long vertices = 0;
    u32 sum = 0;
    for (auto _ : state) {
        for (const cQVSceneObject& object : s.scene.GetObjects()) {
            const int n = static_cast<int>(object.GetMesh()->GetVertices().size());
            for (int k = 0; k < n; ++k)
                sum += s.scene.ComputeLighting(object, k, normal);
            vertices += n;
        }
    }
    benchmark::DoNotOptimize(sum);
    // kIsRate with kInvert turns vertices per second into seconds per vertex.
    state.counters["per vertex"] =
        benchmark::Counter(static_cast<double>(vertices), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LightVertex)->Unit(benchmark::kMillisecond);

// Every triangle of the scene in eye space, as the clipper meets them.
struct sEyeTriangles
{
    // Each object's vertices go into eye space under its own transform. Push and Pop restore the
    // shared pipeline's model-view matrix, so the later clipping benchmarks see it unchanged.
    sEyeTriangles()
    {
        sBenchScene& s = Scene();
        for (cQVSceneObject& object : s.scene.GetObjects()) {
            const std::vector<cQVVertex>& positions = object.GetMesh()->GetVertices();
            std::vector<cQVVertex> eye(positions.size());
            s.pipeline.Push(cQVPipeline::kModelView);
            s.pipeline.MultModelView(object.GetTransform());
            s.pipeline.TransformVertices(positions.data(), eye.data(), static_cast<int>(eye.size()));
            s.pipeline.Pop(cQVPipeline::kModelView);
            // Corners are stored in polygon order, three to a triangle, since every torus polygon
            // has three indices.
            for (const cQVPolygon& polygon : object.GetMesh()->GetPolygons())
                for (int k : polygon.vertexIndices)
                    corners.push_back(eye[k]);
        }
    }
    std::vector<cQVVertex> corners;
};

template <class tClip>
void ClipAll(benchmark::State& state, tClip clip)
{
    // Each distinct tClip instantiates its own static, so the eye-space triangles are built once
    // per clipping benchmark, outside its timing.
    static sEyeTriangles triangles;
    const int count = static_cast<int>(triangles.corners.size() / 3);
    cQVVertex out[cQVPipeline::kClipBufferSize];
    long long polygons = 0, kept = 0;
    for (auto _ : state) {
        for (int t = 0; t < count; ++t)
            kept += clip(&triangles.corners[3 * t], out) >= 3;
        polygons += count;
    }
    benchmark::DoNotOptimize(out);
    state.counters["per polygon"] =
        benchmark::Counter(static_cast<double>(polygons), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // The fraction of triangles that survive clipping.
    state.counters["kept"] = static_cast<double>(kept) / static_cast<double>(polygons);
}

void BM_ClipPolygon(benchmark::State& state)
{
    cQVPipeline& pipeline = Scene().pipeline;
    ClipAll(state, [&](const cQVVertex* in, cQVVertex* out) {
        // The output buffer holds kClipBufferSize vertices, the capacity passed as the limit.
        return pipeline.ClipPolygon(in, out, 3, cQVPipeline::kClipBufferSize);
    });
}
BENCHMARK(BM_ClipPolygon)->Unit(benchmark::kMillisecond);

// The same polygons through the six plain stages, for comparison.
void BM_ClipSixStages(benchmark::State& state)
{
    cQVPipeline& pipeline = Scene().pipeline;
    // The same input triangles and output buffer as BM_ClipPolygon, so the two timings compare
    // directly.
    ClipAll(state, [&](const cQVVertex* in, cQVVertex* out) { return ClipBySixStages(pipeline, in, out, 3); });
}
BENCHMARK(BM_ClipSixStages)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
