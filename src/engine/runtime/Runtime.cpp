#include "engine/runtime/Runtime.h"

#include <cassert>

namespace Quillmont::Engine {

Runtime* Runtime::_current = nullptr;

Runtime::Runtime(std::unique_ptr<IClock> clock, unsigned workerThreads)
    : _clock(std::move(clock))
    , _workers(std::make_unique<WorkerPool>(workerThreads))
{
    assert(_current == nullptr && "Only one runtime at a time");
    _current = this;
    World::SetCurrent(&_world);
    Time::SetCurrent(&_time);
    Scheduler::SetCurrent(&_scheduler);
    _world.stopRoutinesOf = [this](Component& host) { _scheduler.StopAll(host); };
    _loop.AddSystem(*this);
}

Runtime::~Runtime()
{
    // Workers may still post results; stop them before the queue and the world go away.
    _workers.reset();
    // Objects first: their OnDestroy may stop routines, so the scheduler must still exist.
    while (_world.SceneCount() > 0) {
        _world.UnloadScene(_world.GetScene(_world.SceneCount() - 1));
    }
    World::SetCurrent(nullptr);
    Time::SetCurrent(nullptr);
    Scheduler::SetCurrent(nullptr);
    _current = nullptr;
}

Runtime& Runtime::Current()
{
    assert(_current != nullptr && "No runtime is running");
    return *_current;
}

void Runtime::AfterStarts()
{
    if (_deterministic) {
        _workers->WaitIdle();
    }
    _mainThreadQueue.Drain();
}

} // namespace Quillmont::Engine
