#pragma once

#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/WorkerPool.h"
#include "engine/routine/Scheduler.h"
#include "engine/scene/World.h"
#include "engine/time/IClock.h"
#include "engine/time/PlayerLoop.h"
#include "engine/time/Time.h"

#include <memory>

namespace Quillmont::Engine {

/// The engine core of one run: world, time, routines, frame loop, the main-thread queue and
/// the worker pool. Constructing it makes it current; other modules (physics, rendering,
/// assets) attach to it as player-loop systems. Main thread only.
class Runtime : private IPlayerLoopSystem {
public:
    explicit Runtime(std::unique_ptr<IClock> clock, unsigned workerThreads = 0);
    ~Runtime() override;
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static bool HasCurrent() { return _current != nullptr; }
    /// The current one, or nullptr when there is none.
    static Runtime* TryCurrent() { return _current; }

    [[nodiscard]] World& GetWorld() { return _world; }
    [[nodiscard]] Time& GetTime() { return _time; }
    [[nodiscard]] Scheduler& GetScheduler() { return _scheduler; }
    [[nodiscard]] PlayerLoop& GetLoop() { return _loop; }
    [[nodiscard]] IClock& GetClock() { return *_clock; }
    [[nodiscard]] MainThreadQueue& GetMainThreadQueue() { return _mainThreadQueue; }
    [[nodiscard]] WorkerPool& GetWorkers() { return *_workers; }

    /// Headless runs are repeatable: work handed to the workers in one frame has finished
    /// and handed its results back by the start of the next, however slow the workers are.
    void SetDeterministic(bool value) { _deterministic = value; }
    [[nodiscard]] bool IsDeterministic() const { return _deterministic; }

    /// Runs one frame of the player loop.
    void RunFrame() { _loop.RunFrame(); }

private:
    void AfterStarts() override;

    static Runtime* _current;

    std::unique_ptr<IClock> _clock;
    Time _time;
    World _world;
    Scheduler _scheduler{_time};
    PlayerLoop _loop{_world, _time, _scheduler, *_clock};
    MainThreadQueue _mainThreadQueue;
    std::unique_ptr<WorkerPool> _workers;
    bool _deterministic = false;
};

} // namespace Quillmont::Engine
