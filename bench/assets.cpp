// Loading and instancing an object template of about 300 objects, synchronously and
// asynchronously. The asynchronous case reports the longest main-thread frame while the load
// is in flight: the part of the work that cannot move to a worker.

#include "support/BenchContent.h"

#include "engine/asset/Archive.h"
#include "engine/asset/AssetRef.h"
#include "engine/asset/Instantiate.h"
#include "engine/asset/Template.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Quillmont::Engine;
using Quillmont::Bench::BenchHealth;
using Quillmont::Bench::KeepResult;

class BenchConfig : public Asset {
public:
    float speed = 1.0f;
    std::string title;
    // The keys must match those Content writes into the "Configs/Mover" files, since this is where
    // the stored values meet the fields.
    void Visit(Archive& archive) override
    {
        archive.Field("speed", speed);
        archive.Field("title", title);
    }
};

// Mixes the kinds of field a template has to fill: an object reference, a component reference, an
// asset reference, plain values and a list of references. Removing one takes its cost out of all
// three benchmarks.
class BenchMover : public Component {
public:
    Ref<SceneObject> target;
    // Typed as the base Component, while the leaves name a concrete one with a path such as "Group
    // 3#BenchHealth".
    Ref<Component> body;
    AssetRef<BenchConfig> config;
    Vec3 direction{0.0f, 0.0f, 1.0f};
    float speed = 1.0f;
    std::vector<Ref<SceneObject>> points;
    void Visit(Archive& archive) override
    {
        archive.Field("target", target);
        archive.Field("body", body);
        archive.Field("config", config);
        archive.Field("direction", direction);
        archive.Field("speed", speed);
        archive.Field("points", points);
    }
};

/// A content folder holding "Big": 1 root, 20 groups of 1 + 14 objects (301 objects, two
/// components each, references across the tree) and the configurations it names.
class Content : public Quillmont::Bench::ScratchContent {
public:
    Content()
        : ScratchContent("pb_bench_assets")
    {
        // Writes four small configurations with speeds 0, 1.5, 3 and 4.5. Their names must stay in
        // step with the l % 4 used by the leaves below.
        for (int i = 0; i < 4; ++i) {
            Write("Configs/Mover " + std::to_string(i),
                {{"type", "BenchConfig"}, {"speed", 1.5 * i}, {"title", "Config " + std::to_string(i)}});
        }
        Json children = Json::array();
        for (int g = 0; g < 20; ++g) {
            const std::string group = "Group " + std::to_string(g);
            Json leaves = Json::array();
            for (int l = 0; l < 14; ++l) {
                // Wraps around, so the last leaf has a target too: leaf 13 gives (13 + 1) % 14 =
                // 0. Leaf names repeat in each group, which is why the references below put the
                // group name in front, as in "Group 2/Leaf 0".
                const std::string next = "Leaf " + std::to_string((l + 1) % 14);
                leaves.push_back({{"name", "Leaf " + std::to_string(l)}, {"position", {l, 0, g}}, {"rotation", {0, 10 * l, 0}},
                    {"components", Json::array({
                                       {{"type", "BenchMover"}, {"target", group + "/" + next}, {"body", group + "#BenchHealth"},
                                           {"config", "Configs/Mover " + std::to_string(l % 4)}, {"direction", {1, 0, 0}},
                                           {"speed", 2.5}, {"points", {group, ".", group + "/" + next}}},
                                       {{"type", "BenchHealth"}, {"health", l + 1}, {"tint", {1, 0.5, 0.25}}},
                                   })}});
            }
            // Each group aims at the same leaf of Group 0, so for the other 19 groups the
            // reference crosses into a different branch of the tree.
            children.push_back({{"name", group}, {"position", {0, g, 0}},
                {"components", Json::array({{{"type", "BenchHealth"}, {"health", 10}}, {{"type", "BenchMover"}, {"target", "Group 0/Leaf 0"}}})},
                {"children", leaves}});
        }
        // The root refers to the very last object in the tree, one listed long after the component
        // that names it.
        Write("Big", {{"type", "Template"}, {"name", "Big"},
                         {"components", Json::array({{{"type", "BenchMover"}, {"target", "Group 19/Leaf 13"}}, {{"type", "BenchHealth"}}})},
                         {"children", children}});
    }
};

/// A headless runtime with the bench kinds registered.
struct Engine : Quillmont::Bench::BenchEngine<Content> {
    // Registers the types that Content's files name in their "type" entries. The benchmarks load
    // only after this constructor has finished.
    Engine()
    {
        components.Register<BenchMover>();
        components.Register<BenchHealth>();
        assetTypes.Register<BenchConfig>();
    }
};

void BM_LoadAndInstantiateSync(benchmark::State& state)
{
    Engine engine;
    World& world = engine.runtime.GetWorld();
    for (auto _ : state) {
        auto store = engine.NewStore(); // a cold cache: every iteration reads the files
        auto big = store->Load<Template>("Big");
        SceneObject* root = Instantiate(*big);
        KeepResult(root);
        // Teardown is kept out of the timing. The copy, the template and the store all go before
        // the next iteration, so neither objects nor cached assets pile up.
        state.PauseTiming();
        world.DestroyImmediate(*root);
        big.reset();
        store.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadAndInstantiateSync)->Unit(benchmark::kMillisecond);

// Loads once, before the loop, and times only the copying. The gap between this and
// BM_LoadAndInstantiateSync is roughly the cost of reading and building the template.
void BM_InstantiateLoaded(benchmark::State& state)
{
    Engine engine;
    World& world = engine.runtime.GetWorld();
    auto store = engine.NewStore();
    auto big = store->Load<Template>("Big");
    for (auto _ : state) {
        SceneObject* root = Instantiate(*big);
        KeepResult(root);
        state.PauseTiming();
        // Removes each copy at once; otherwise the world would grow by 301 objects per iteration
        // and later ones would run in a larger world.
        world.DestroyImmediate(*root);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InstantiateLoaded)->Unit(benchmark::kMillisecond);

void BM_LoadAsyncThenInstantiate(benchmark::State& state)
{
    Engine engine;
    World& world = engine.runtime.GetWorld();
    double longestSliceSum = 0.0;
    double framesSum = 0.0;
    double instantiateSum = 0.0;
    for (auto _ : state) {
        auto store = engine.NewStore();
        auto operation = store->LoadAsync<Template>("Big");
        double longest = 0.0;
        int frames = 0;
        // Frames are run back to back until the load reports that it is done. An operation already
        // done on the first check would record 0 frames and a longest slice of 0.
        while (!operation->IsDone()) {
            const auto start = std::chrono::steady_clock::now();
            engine.runtime.RunFrame();
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            // Keeps the worst frame of this load: frames of 2, 7 and 3 ms leave 7.
            longest = std::max(longest, ms);
            ++frames;
        }
        const auto start = std::chrono::steady_clock::now();
        // The copy is made synchronously after the last frame, so it is timed on its own and does
        // not count towards the longest slice.
        SceneObject* root = Instantiate(*operation->GetAsset());
        instantiateSum += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        longestSliceSum += longest;
        framesSum += frames;
        state.PauseTiming();
        world.DestroyImmediate(*root);
        operation.reset();
        store.reset();
        state.ResumeTiming();
    }
    // kAvgIterations divides the sum by the iteration count, so this is the mean of the per-load
    // maxima, not the single worst frame: maxima of 4 and 8 ms report 6.
    state.counters["longest_main_slice_ms"] = benchmark::Counter(longestSliceSum, benchmark::Counter::kAvgIterations);
    state.counters["frames_in_flight"] = benchmark::Counter(framesSum, benchmark::Counter::kAvgIterations);
    state.counters["instantiate_ms"] = benchmark::Counter(instantiateSum, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LoadAsyncThenInstantiate)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
