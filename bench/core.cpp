// Costs of the engine core's hot paths: update dispatch against a plain virtual loop, event
// raise, routine resumption and handle lookup.
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/object/Subscriptions.h"
#include "engine/routine/Scheduler.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/VirtualClock.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace Quillmont::Engine;

namespace {

// Shared by the two dispatch benchmarks and the routine one, which all report iterations times
// this count as items, so their rates are per component or per routine and can be compared
// directly.
constexpr int ComponentCount = 10000;

// The work per call is a single increment, so the timings show the cost of reaching the component.
// It also stands in as an event owner and as the host of routines.
class Counter : public Component {
public:
    void Update() override { ++ticks; }
    int ticks = 0;
};

void BM_UpdateDispatch(benchmark::State& state)
{
    Runtime runtime(std::make_unique<VirtualClock>(), 1);
    for (int i = 0; i < ComponentCount; ++i) {
        runtime.GetWorld().CreateObject("C").AddComponent<Counter>();
    }
    // Done before the timed loop so that starting the 10000 new components is not charged to the
    // first phase.
    runtime.GetWorld().RunPendingStarts();
    for (auto _ : state) {
        runtime.GetWorld().RunPhase(EComponentPhase::UPDATE);
    }
    state.SetItemsProcessed(state.iterations() * ComponentCount);
}
BENCHMARK(BM_UpdateDispatch);

// The same components called through a plain vector of base pointers: the floor for dispatch.
void BM_PlainVirtualLoop(benchmark::State& state)
{
    Runtime runtime(std::make_unique<VirtualClock>(), 1);
    std::vector<Component*> items;
    for (int i = 0; i < ComponentCount; ++i) {
        // The world owns the components and the vector only borrows them, so nothing may be
        // destroyed while the loop runs.
        items.push_back(&runtime.GetWorld().CreateObject("C").AddComponent<Counter>());
    }
    for (auto _ : state) {
        for (Component* item : items) {
            item->Update();
        }
        // Makes the compiler treat the tick counts as observed after each pass, so it cannot merge
        // increments across iterations.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * ComponentCount);
}
BENCHMARK(BM_PlainVirtualLoop);

// Deriving from Lifetime lets it own a handler without a world or scene object, unlike the Counter
// owners further down.
struct Listener : Lifetime {
    void OnValue(int value) { sum += value; }
    long long sum = 0;
};

void BM_EventRaise100(benchmark::State& state)
{
    Event<int> event;
    std::vector<std::unique_ptr<Listener>> listeners;
    for (int i = 0; i < 100; ++i) {
        // Allocated one by one because the event is given raw pointers: growing the vector moves
        // the unique_ptrs, not the listeners.
        listeners.push_back(std::make_unique<Listener>());
        event.Add(listeners.back().get(), &Listener::OnValue);
    }
    for (auto _ : state) {
        event.Invoke(1);
    }
    // One raise makes 100 handler calls, so the rate is per call and not per raise.
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_EventRaise100);

// The same raise with scene objects as owners: each call checks its owner in the registry.
void BM_EventRaise100ObjectOwners(benchmark::State& state)
{
    Runtime runtime(std::make_unique<VirtualClock>(), 1);
    Event<> event;
    for (int i = 0; i < 100; ++i) {
        event.Add(&runtime.GetWorld().CreateObject("C").AddComponent<Counter>(), &Counter::Update);
    }
    for (auto _ : state) {
        event.Invoke();
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_EventRaise100ObjectOwners);

// One subscriber of a 20-handler event subscribing again, as the game does on every level:
// through its subscription set, and by hand with remove-then-add.
struct Resubscriber : Lifetime {
    void OnValue(int value) { sum += value; }
    long long sum = 0;
    // Declared last, so it is destroyed before the other members and the Lifetime base.
    Subscriptions subscriptions;
};

void BM_EventResubscribe(benchmark::State& state)
{
    Event<int> event;
    std::vector<std::unique_ptr<Resubscriber>> others;
    for (int i = 0; i < 19; ++i) {
        others.push_back(std::make_unique<Resubscriber>());
        others.back()->subscriptions.Subscribe(event, others.back().get(), &Resubscriber::OnValue);
    }
    Resubscriber subscriber;
    for (auto _ : state) {
        // Only the first iteration adds the twentieth handler; each later one repeats a
        // subscription that already exists.
        subscriber.subscriptions.Subscribe(event, &subscriber, &Resubscriber::OnValue);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EventResubscribe);

void BM_EventRemoveThenAdd(benchmark::State& state)
{
    Event<int> event;
    std::vector<std::unique_ptr<Listener>> others;
    for (int i = 0; i < 19; ++i) {
        others.push_back(std::make_unique<Listener>());
        event.Add(others.back().get(), &Listener::OnValue);
    }
    Listener subscriber;
    for (auto _ : state) {
        // The first iteration removes a handler that was never added. Each later one takes out the
        // handler added by the iteration before, so the event goes from 20 to 19 and back.
        event.Remove(&subscriber, &Listener::OnValue);
        event.Add(&subscriber, &Listener::OnValue);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EventRemoveThenAdd);

// Never finishes, so the number of live routines stays at ComponentCount and each resume runs one
// turn of the loop.
Routine Forever()
{
    for (;;) {
        co_await NextFrame();
    }
}

void BM_ResumeRoutines(benchmark::State& state)
{
    auto clock = std::make_unique<VirtualClock>();
    Runtime runtime(std::move(clock), 1);
    auto& host = runtime.GetWorld().CreateObject("Host").AddComponent<Counter>();
    for (int i = 0; i < ComponentCount; ++i) {
        runtime.GetScheduler().Start(host, Forever());
    }
    Time& time = runtime.GetTime();
    double now = 0.0;
    for (auto _ : state) {
        now += 1.0 / 60.0;
        // The frame begins before the resume, with time 1/60 s further on, so each iteration is a
        // new frame for the waiting routines.
        time.BeginFrame(now);
        runtime.GetScheduler().ResumeAfterUpdate();
    }
    state.SetItemsProcessed(state.iterations() * ComponentCount);
}
BENCHMARK(BM_ResumeRoutines);

void BM_HandleLookup(benchmark::State& state)
{
    Runtime runtime(std::make_unique<VirtualClock>(), 1);
    std::vector<Ref<Counter>> refs;
    for (int i = 0; i < 1000; ++i) {
        refs.emplace_back(&runtime.GetWorld().CreateObject("C").AddComponent<Counter>());
    }
    for (auto _ : state) {
        for (const Ref<Counter>& ref : refs) {
            // Uses the result, since a lookup whose value is ignored could be optimized away. No
            // object is destroyed here, so only lookups of live components are measured.
            benchmark::DoNotOptimize(ref.Get());
        }
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_HandleLookup);

} // namespace

BENCHMARK_MAIN();
