// Loading and instancing a level-sized object template (about 300 objects, a few components
// each, enemy templates nested in it), synchronously and asynchronously. The asynchronous run
// reports the longest main-thread frame while the level is on its way: the goal is that no
// frame takes more than a quarter of the whole synchronous load (slice_to_sync <= 0.25), so a
// level can load behind the level screen while it animates. Both are measured in the main
// thread's CPU time.

#include "support/BenchContent.h"

#include "engine/asset/Archive.h"
#include "engine/asset/AssetRef.h"
#include "engine/asset/Instantiate.h"
#include "engine/asset/Template.h"

#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Quillmont::Engine;
using Quillmont::Bench::BenchHealth;
using Quillmont::Bench::KeepResult;

/// The main thread's own CPU time: on a busy machine, wall time would also count the moments
/// the thread waits for a core.
struct ThreadClock {
    using time_point = double;
    static double now()
    {
        timespec cpu{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
        return static_cast<double>(cpu.tv_sec) * 1000.0 + static_cast<double>(cpu.tv_nsec) / 1.0e6;
    }
};
using Clock = ThreadClock;

double MillisecondsSince(double start)
{
    return Clock::now() - start;
}

class BenchTuning : public Asset {
public:
    float speed = 1.0f;
    int damage = 1;
    void Visit(Archive& archive) override
    {
        archive.Field("speed", speed);
        archive.Field("damage", damage);
    }
};

class BenchMover : public Component {
public:
    Ref<SceneObject> target;
    AssetRef<BenchTuning> tuning;
    Vec3 direction{0.0f, 0.0f, 1.0f};
    float speed = 1.0f;
    std::vector<Ref<SceneObject>> points;
    void Visit(Archive& archive) override
    {
        archive.Field("target", target);
        archive.Field("tuning", tuning);
        archive.Field("direction", direction);
        archive.Field("speed", speed);
        archive.Field("points", points);
    }
};

class BenchBody : public Component {
public:
    float mass = 1.0f;
    Vec3 size{1.0f};
    bool kinematic = false;
    Ref<BenchHealth> health;
    void Visit(Archive& archive) override
    {
        archive.Field("mass", mass);
        archive.Field("size", size);
        archive.Field("kinematic", kinematic);
        archive.Field("health", health);
    }
};

/// A content folder with "Levels/Level": a root, 6 stages, each with 25 props of three
/// components and 4 copies of a 6-object enemy template (4 kinds): 301 objects, 3 tuning
/// configurations named from the components.
class LevelContent : public Quillmont::Bench::ScratchContent {
public:
    LevelContent()
        : ScratchContent("pb_bench_levels")
    {
        for (int i = 0; i < 3; ++i) {
            Write("Configs/Tuning " + std::to_string(i), {{"type", "BenchTuning"}, {"speed", 1.5 * i}, {"damage", i + 1}});
        }
        for (int kind = 0; kind < 4; ++kind) {
            Json parts = Json::array();
            for (int p = 0; p < 5; ++p) {
                parts.push_back({{"name", "Limb " + std::to_string(p)}, {"position", {0, 0.3 * p, 0}},
                    {"components", Json::array({{{"type", "BenchBody"}, {"mass", 0.5}, {"health", ".#BenchHealth"}}})}});
            }
            Write("Enemies/Enemy " + std::to_string(kind),
                {{"type", "Template"}, {"name", "Enemy"},
                    {"components", Json::array({{{"type", "BenchHealth"}, {"health", 3 + kind}},
                                       {{"type", "BenchMover"}, {"target", "Limb 0"}, {"tuning", "Configs/Tuning 1"}}})},
                    {"children", parts}});
        }
        Json stages = Json::array();
        for (int s = 0; s < 6; ++s) {
            const std::string stage = "Stage " + std::to_string(s);
            Json items = Json::array();
            for (int i = 0; i < 25; ++i) {
                const std::string next = stage + "/Prop " + std::to_string((i + 1) % 25);
                items.push_back({{"name", "Prop " + std::to_string(i)}, {"position", {i, 0, s * 10}}, {"rotation", {0, 15 * i, 0}},
                    {"components", Json::array({
                                       {{"type", "BenchMover"}, {"target", next}, {"tuning", "Configs/Tuning " + std::to_string(i % 3)},
                                           {"direction", {1, 0, 0}}, {"speed", 2.5}, {"points", {stage, "."}}},
                                       {{"type", "BenchHealth"}, {"health", i + 1}, {"tint", {1, 0.5, 0.25}}},
                                       {{"type", "BenchBody"}, {"mass", 2}, {"size", {1, 2, 1}}, {"kinematic", true},
                                           {"health", stage + "/Prop " + std::to_string(i) + "#BenchHealth"}},
                                   })}});
            }
            for (int e = 0; e < 4; ++e) {
                items.push_back({{"template", "Enemies/Enemy " + std::to_string((s + e) % 4)}, {"name", "Enemy " + std::to_string(e)},
                    {"position", {e * 2, 0, s * 10 + 5}}, {"overrides", {{"#BenchHealth", {{"health", 10 + e}}}}}});
            }
            stages.push_back({{"name", stage}, {"components", Json::array({{{"type", "BenchHealth"}, {"health", 1}}})}, {"children", items}});
        }
        Write("Levels/Level", {{"type", "Template"}, {"name", "Level"},
                                  {"components", Json::array({{{"type", "BenchMover"}, {"target", "Stage 0/Prop 0"}}})},
                                  {"children", stages}});
    }
};

/// A real-time headless engine (the async path is budgeted by time) with the bench kinds.
struct Engine : Quillmont::Bench::BenchEngine<LevelContent> {
    Engine()
    {
        components.Register<BenchMover>();
        components.Register<BenchHealth>();
        components.Register<BenchBody>();
        assetTypes.Register<BenchTuning>();
    }

    /// One synchronous load (cold cache) and copy; milliseconds.
    double LoadSync()
    {
        auto store = NewStore();
        const auto start = Clock::now();
        auto level = store->Load<Template>("Levels/Level");
        SceneObject* root = Instantiate(*level);
        const double ms = MillisecondsSince(start);
        runtime.GetWorld().DestroyImmediate(*root);
        return ms;
    }
};

int CountObjects(const SceneObject& object)
{
    int count = 1;
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        count += CountObjects(object.GetChild(i));
    }
    return count;
}

void BM_LevelLoadSync(benchmark::State& state)
{
    Engine engine;
    World& world = engine.runtime.GetWorld();
    int objects = 0;
    for (auto _ : state) {
        auto store = engine.NewStore(); // a cold cache: every iteration reads the files
        auto level = store->Load<Template>("Levels/Level");
        SceneObject* root = Instantiate(*level);
        KeepResult(root);
        state.PauseTiming();
        objects = CountObjects(*root);
        world.DestroyImmediate(*root);
        level.reset();
        store.reset();
        state.ResumeTiming();
    }
    state.counters["objects"] = objects;
}
BENCHMARK(BM_LevelLoadSync)->Unit(benchmark::kMillisecond);

void BM_LevelLoadAsync(benchmark::State& state)
{
    Engine engine;
    World& world = engine.runtime.GetWorld();
    // The reference: the median of synchronous loads on this machine, now, once warm.
    for (int i = 0; i < 10; ++i) {
        engine.LoadSync();
    }
    std::vector<double> syncRuns;
    for (int i = 0; i < 21; ++i) {
        syncRuns.push_back(engine.LoadSync());
    }
    std::sort(syncRuns.begin(), syncRuns.end());
    const double syncMs = syncRuns[syncRuns.size() / 2];

    double longestSum = 0.0;
    double longestWorst = 0.0;
    double framesSum = 0.0;
    for (auto _ : state) {
        auto store = engine.NewStore();
        SceneObject* root = nullptr;
        std::shared_ptr<InstantiateOperation> copy;
        auto load = store->LoadAsync<Template>("Levels/Level", [&copy](std::shared_ptr<Template> level) {
            copy = InstantiateAsync(std::move(level), nullptr, {});
        });
        double longest = 0.0;
        int frames = 0;
        while (copy == nullptr || !copy->IsDone()) {
            const auto start = Clock::now();
            engine.runtime.RunFrame();
            longest = std::max(longest, MillisecondsSince(start));
            ++frames;
        }
        root = copy->GetRoot();
        KeepResult(root);
        state.PauseTiming();
        longestSum += longest;
        longestWorst = std::max(longestWorst, longest);
        framesSum += frames;
        if (root != nullptr) {
            world.DestroyImmediate(*root);
        }
        copy.reset();
        load.reset();
        store.reset();
        state.ResumeTiming();
    }
    state.counters["sync_ms"] = syncMs;
    state.counters["longest_main_slice_ms"] = benchmark::Counter(longestSum, benchmark::Counter::kAvgIterations);
    state.counters["worst_main_slice_ms"] = longestWorst;
    // The goal: at most 0.25.
    state.counters["slice_to_sync"] = benchmark::Counter(longestSum / syncMs, benchmark::Counter::kAvgIterations);
    state.counters["frames"] = benchmark::Counter(framesSum, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LevelLoadAsync)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
