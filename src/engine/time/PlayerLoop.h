#pragma once

#include "engine/time/IClock.h"
#include "engine/time/IPlayerLoopSystem.h"
#include "engine/time/Time.h"

#include <vector>

namespace Quillmont::Engine {

class World;
class Scheduler;

/// Owns the order of one frame. Reads like a table of contents; each module plugs in
/// through `IPlayerLoopSystem`. Main thread only.
class PlayerLoop {
public:
    PlayerLoop(World& world, Time& time, Scheduler& scheduler, IClock& clock);

    /// Systems run in the order they were added; not owned.
    void AddSystem(IPlayerLoopSystem& system);
    void RemoveSystem(IPlayerLoopSystem& system);

    /// Runs one whole frame.
    void RunFrame();

    /// Most physics steps one frame may run; the rest of the backlog is dropped so that a slow
    /// machine slows the game down instead of freezing.
    static constexpr int MaxStepsPerFrame = 8;
    /// Physics steps run in the last frame (for tests and benchmarks).
    [[nodiscard]] int LastStepCount() const { return _lastStepCount; }

private:
    template <class Hook>
    void ForEachSystem(Hook&& hook)
    {
        for (std::size_t i = 0; i < _systems.size(); ++i) {
            hook(*_systems[i]);
        }
    }
    void RunPhysicsSteps();

    World& _world;
    Time& _time;
    Scheduler& _scheduler;
    IClock& _clock;
    std::vector<IPlayerLoopSystem*> _systems;
    double _accumulator = 0.0;
    int _lastStepCount = 0;
};

} // namespace Quillmont::Engine
