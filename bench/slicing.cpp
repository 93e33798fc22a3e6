// Cutting meshes: one cut of a closed sphere with both caps and both hull colliders on one
// thread, for 500 to 32,000 triangles, its time split into the split, the caps and the hulls
// (each piece's outline of at most 42 corners and the Bullet collision shape built from it),
// next to a bare copy of the same vertex and index arrays (the floor no cut can beat). Goal:
// the 2,000-triangle cut, caps and hulls included, in at most 0.5 ms median on one core, the
// cost growing linearly with the triangles.
//
// The cap filler was chosen here: our ear clipper (EarClipTriangulator) against libGLU's
// tessellator (gluTess*, the odd winding rule), both run over the same robustness table as the
// tests (CapPolygonCases) and timed on the same outlines. The context lines "cap_robustness_*"
// give each one's score. The ear clipper passes every case; GLU loses a hole that touches its
// outline (an edge of the outline goes uncovered, so the piece would not be closed). Ours is
// faster up to about 128 outline points, where the cuts of game meshes lie; GLU is faster on
// bigger outlines. The library uses the ear clipper.
//
// Second: a frame in which five cuts of 2,000-triangle spheres come back from the workers,
// reporting the main-thread time of that frame (building the ten pieces: objects, meshes,
// bodies; their collision shapes arrive finished from the workers) and of the frame that
// started them (gathering the meshes). Goal: at most 2 ms each. Pinned to one core, the start
// also carries the workers' time slices where they preempt the main thread.

#include "CapPolygonCases.h"
#include "SliceMeshes.h"
#include "StaticTestSlicer.h"
#include "support/GluCapTriangulator.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PreparedHull.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/slicing/EarClipTriangulator.h"
#include "engine/slicing/MeshCut.h"
#include "engine/slicing/PieceHull.h"
#include "engine/slicing/SliceDataBuilder.h"
#include "engine/slicing/SliceableObject.h"
#include "engine/slicing/SlicingSystem.h"
#include "engine/time/VirtualClock.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Quillmont::Engine;
using Quillmont::Testing::CapPolygonCases;
using Quillmont::Testing::SliceMeshes;
using Clock = std::chrono::steady_clock;

const Plane& CutPlane()
{
    static const Plane plane(Vec3(0.3f, 1.0f, 0.2f), Vec3(0.0f, 0.05f, 0.0f));
    return plane;
}

void BM_SphereCut(benchmark::State& state)
{
    const MeshData sphere = SliceMeshes::SphereOf(static_cast<int>(state.range(0)));
    EarClipTriangulator triangulator;
    double split = 0.0;
    double caps = 0.0;
    double hulls = 0.0;
    for (auto _ : state) {
        MeshCutTimings timings;
        MeshCut cut = CutMesh(sphere, CutPlane(), triangulator, &timings);
        const Clock::time_point start = Clock::now();
        // The outlines, then the collision shapes made of them, as a cut's worker does.
        auto negative = PieceHull::Build(cut.negative.mesh.positions);
        auto positive = PieceHull::Build(cut.positive.mesh.positions);
        PreparedHull negativeShape = PreparedHull::Build(negative, Vec3(1.0f), "bench");
        PreparedHull positiveShape = PreparedHull::Build(positive, Vec3(1.0f), "bench");
        hulls += std::chrono::duration<double>(Clock::now() - start).count();
        split += timings.splitSeconds;
        caps += timings.capSeconds;
        benchmark::DoNotOptimize(cut);
        benchmark::DoNotOptimize(negative);
        benchmark::DoNotOptimize(positive);
        benchmark::DoNotOptimize(negativeShape);
        benchmark::DoNotOptimize(positiveShape);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["triangles"] = static_cast<double>(sphere.TriangleCount());
    state.counters["split_us"] = split / n * 1e6;
    state.counters["caps_us"] = caps / n * 1e6;
    state.counters["hulls_us"] = hulls / n * 1e6;
    state.SetComplexityN(static_cast<benchmark::IterationCount>(sphere.TriangleCount()));
}
BENCHMARK(BM_SphereCut)->Arg(500)->Arg(2000)->Arg(8000)->Arg(32000)->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oN);

void BM_CopyFloor(benchmark::State& state)
{
    const MeshData sphere = SliceMeshes::SphereOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::vector<Vec3> positions = sphere.positions;
        std::vector<std::uint32_t> indices = sphere.subMeshes[0];
        benchmark::DoNotOptimize(positions.data());
        benchmark::DoNotOptimize(indices.data());
    }
    state.counters["triangles"] = static_cast<double>(sphere.TriangleCount());
}
BENCHMARK(BM_CopyFloor)->Arg(500)->Arg(2000)->Arg(8000)->Arg(32000)->Unit(benchmark::kMicrosecond);

/// A cut-sized outline: a ring of `points` points around a hole of half as many.
template <class Triangulator>
void BM_CapFill(benchmark::State& state)
{
    Quillmont::Testing::CapPolygonCase ring{"ring", {}, {}};
    const int points = static_cast<int>(state.range(0));
    CapPolygonCases::Add(ring, CapPolygonCases::Circle(points, 1.0f, false));
    CapPolygonCases::Add(ring, CapPolygonCases::Circle(points / 2, 0.5f, true));
    Triangulator triangulator;
    std::vector<std::uint32_t> out;
    for (auto _ : state) {
        out.clear();
        benchmark::DoNotOptimize(triangulator.Triangulate(ring.points, ring.loops, out));
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_CapFill<EarClipTriangulator>)->Arg(32)->Arg(128)->Arg(512)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CapFill<Quillmont::Bench::GluCapTriangulator>)->Arg(32)->Arg(128)->Arg(512)->Unit(benchmark::kMicrosecond);

template <class Triangulator>
std::string Robustness()
{
    Triangulator triangulator;
    int passed = 0;
    std::string failed;
    const auto cases = CapPolygonCases::All();
    for (const auto& c : cases) {
        std::vector<std::uint32_t> out;
        const bool filled = triangulator.Triangulate(c.points, c.loops, out);
        const std::string problem = filled ? CapPolygonCases::CoverageProblem(c, out) : "refused";
        if (problem.empty()) {
            ++passed;
        } else {
            failed += (failed.empty() ? "; failed: " : ", ") + c.name + " (" + problem + ")";
        }
    }
    return std::to_string(passed) + "/" + std::to_string(cases.size()) + " cases" + failed;
}

using BenchSlicer = Quillmont::Testing::StaticTestSlicer;

void BM_FrameWithFiveCutsFinishing(benchmark::State& state)
{
    Runtime runtime(std::make_unique<VirtualClock>(), 2);
    runtime.SetDeterministic(true);
    PhysicsWorld physics;
    SlicingSystem slicing(runtime);
    Mesh mesh("sphere");
    SliceMeshes::SphereOf(2000).WriteTo(mesh);
    double longestApply = 0.0;
    double longestStart = 0.0;
    for (auto _ : state) {
        std::vector<SceneObject*> objects;
        for (int i = 0; i < 5; ++i) {
            SceneObject& object = runtime.GetWorld().CreateObject("Sphere");
            object.GetTransform().SetPosition(Vec3(static_cast<float>(i) * 2.0f, 0.0f, 0.0f));
            object.CreateChild("Look").AddComponent<MeshRenderer>().SetSharedMesh(&mesh);
            object.AddComponent<Rigidbody>();
            object.AddComponent<BenchSlicer>();
            objects.push_back(&object);
        }
        std::vector<Ref<SceneObject>> pieces;
        const Clock::time_point start = Clock::now();
        for (SceneObject* object : objects) {
            object->GetComponent<BenchSlicer>()->Slice(Plane(CutPlane().normal, object->GetTransform().Position()),
                [&pieces](SliceResult* result) {
                    if (result != nullptr && result->isCut) {
                        pieces.push_back(result->negativeObject);
                        pieces.push_back(result->positiveObject);
                    }
                });
        }
        const double starting = std::chrono::duration<double>(Clock::now() - start).count();
        runtime.GetWorkers().WaitIdle();
        const Clock::time_point apply = Clock::now();
        runtime.RunFrame();
        const double applying = std::chrono::duration<double>(Clock::now() - apply).count();
        state.SetIterationTime(applying);
        longestApply = std::max(longestApply, applying);
        longestStart = std::max(longestStart, starting);
        if (pieces.size() != 10) {
            state.SkipWithError("the five cuts did not all land in the frame after");
            break;
        }
        for (const Ref<SceneObject>& piece : pieces) {
            runtime.GetWorld().Destroy(*piece);
        }
        runtime.RunFrame();
    }
    state.counters["longest_apply_frame_ms"] = longestApply * 1e3;
    state.counters["longest_start_ms"] = longestStart * 1e3;
}
BENCHMARK(BM_FrameWithFiveCutsFinishing)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::AddCustomContext("cap_robustness_ear_clip", Robustness<EarClipTriangulator>());
    benchmark::AddCustomContext("cap_robustness_glu", Robustness<Quillmont::Bench::GluCapTriangulator>());
    benchmark::AddCustomContext("cap_triangulator_kept", "EarClipTriangulator");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
