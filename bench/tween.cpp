// Cost of running tweens per frame against a bare loop doing the same arithmetic (an eased
// lerp per value per frame). The ratio of the two times is what to watch.

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/VirtualClock.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/Tweens.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using namespace Quillmont::Engine;

constexpr float Frame = 1.0f / 60.0f;

std::unique_ptr<Runtime> MakeRuntime()
{
    return std::make_unique<Runtime>(std::make_unique<VirtualClock>(), 0);
}

void BM_ValueTweens(benchmark::State& state)
{
    auto runtime = MakeRuntime();
    TweenRunner runner(runtime->GetLoop());
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<float> values(count, 0.0f);
    for (std::size_t i = 0; i < count; ++i) {
        float* value = &values[i];
        Tweens::To<float>([value] { return *value; }, [value](float v) { *value = v; }, 1.0f, 1.0f + 0.001f * static_cast<float>(i))
            .SetLoops(-1, ELoopType::YOYO);
    }
    for (auto _ : state) {
        runner.Step(ETimeDomain::SCALED, Frame);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_ValueTweens)->Arg(5000)->Arg(10000);

// The same work written by hand: advance, fold into a yoyo cycle, ease, lerp, store.
void BM_BareLoop(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<float> values(count, 0.0f);
    std::vector<double> elapsed(count, 0.0);
    std::vector<float> durations(count);
    for (std::size_t i = 0; i < count; ++i) {
        durations[i] = 1.0f + 0.001f * static_cast<float>(i);
    }
    for (auto _ : state) {
        for (std::size_t i = 0; i < count; ++i) {
            elapsed[i] += Frame;
            const double d = durations[i];
            const auto cycle = static_cast<long long>(std::floor(elapsed[i] / d));
            double t = (elapsed[i] - static_cast<double>(cycle) * d) / d;
            if (cycle % 2 == 1) {
                t = 1.0 - t;
            }
            const float e = EvaluateEase(EEase::OUT_QUAD, static_cast<float>(t));
            values[i] = 0.0f * (1.0f - e) + 1.0f * e;
        }
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_BareLoop)->Arg(5000)->Arg(10000);

// Node tweens write transforms through the scene graph and check their target each frame.
void BM_MoveTweens(benchmark::State& state)
{
    auto runtime = MakeRuntime();
    TweenRunner runner(runtime->GetLoop());
    const auto count = static_cast<std::size_t>(state.range(0));
    for (std::size_t i = 0; i < count; ++i) {
        SceneObject& node = runtime->GetWorld().CreateObject("Node");
        Tweens::Move(node.GetTransform(), Vec3(1.0f, 2.0f, 3.0f), 1.0f).SetLoops(-1, ELoopType::YOYO);
    }
    for (auto _ : state) {
        runner.Step(ETimeDomain::SCALED, Frame);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_MoveTweens)->Arg(10000);

} // namespace

BENCHMARK_MAIN();
