#pragma once

#include "core/singletons/AutoCreateSingleton.h"
#include "engine/routine/Routine.h"

#include <deque>
#include <functional>
#include <future>
#include <mutex>

namespace Quillmont::Tools {

/// The queue through which other threads hand work to the main thread. `Enqueue` may be
/// called from any thread; the queue is drained once per frame, actions queued during the
/// drain (by an action or another thread) included. The queue belongs to the class, not to
/// an instance, so a caller on another thread never needs `Instance()`, whose lookup reads
/// the main thread's object registry; whichever instance is registered drains it.
class MainThreadDispatcher : public AutoCreateSingleton<MainThreadDispatcher> {
public:
    using Action = std::function<void()>;

    static void Enqueue(Action action);
    /// Queues the start of a routine made by `makeRoutine` on the dispatcher.
    static void Enqueue(std::function<Engine::Routine()> makeRoutine);
    /// Like `Enqueue(Action)`, with a task that completes after the action ran, or fails with
    /// the action's exception.
    static std::future<void> EnqueueAsync(Action action);

    void Awake() override;
    void Update() override;

private:
    static Engine::Routine ActionWrapper(Action action);
    static std::deque<std::function<void(MainThreadDispatcher&)>>& Queue();
    static std::mutex& QueueLock();
};

} // namespace Quillmont::Tools
