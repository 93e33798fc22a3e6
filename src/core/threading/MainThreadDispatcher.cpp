/*
 * Moves work from any thread onto the thread that runs this component's Update. Plain actions and
 * routine factories are stored as one callable type that takes the dispatcher, so an entry can be
 * queued without an instance and is given one only when drained. One mutex guards the shared
 * queue, and entries start in the order they were pushed.
 */
#include "core/threading/MainThreadDispatcher.h"

#include "engine/routine/Scheduler.h"

#include <exception>

namespace Quillmont::Tools {

std::deque<std::function<void(MainThreadDispatcher&)>>& MainThreadDispatcher::Queue()
{
    static std::deque<std::function<void(MainThreadDispatcher&)>> queue;
    return queue;
}

std::mutex& MainThreadDispatcher::QueueLock()
{
    static std::mutex lock;
    return lock;
}

void MainThreadDispatcher::Awake()
{
    AutoCreateSingleton::Awake();
    if (IsRegistered()) {
        SetAsDontDestroy();
    }
}

// The by-value parameter lives in the coroutine frame, so the action outlasts the queue entry it
// came from.
Engine::Routine MainThreadDispatcher::ActionWrapper(Action action)
{
    action();
    co_await Engine::NextFrame();
}

void MainThreadDispatcher::Enqueue(Action action)
{
    std::lock_guard lock(QueueLock());
    Queue().push_back([action = std::move(action)](MainThreadDispatcher& dispatcher) mutable {
        Engine::StartRoutine(dispatcher, ActionWrapper(std::move(action)));
    });
}

void MainThreadDispatcher::Enqueue(std::function<Engine::Routine()> makeRoutine)
{
    std::lock_guard lock(QueueLock());
    Queue().push_back([makeRoutine = std::move(makeRoutine)](MainThreadDispatcher& dispatcher) {
        Engine::StartRoutine(dispatcher, makeRoutine());
    });
}

std::future<void> MainThreadDispatcher::EnqueueAsync(Action action)
{
    // std::function needs a copyable callable and a promise can only be moved, so the promise is
    // shared. Waiting on the future in the draining thread would block the Update that completes
    // it.
    auto completion = std::make_shared<std::promise<void>>();
    std::future<void> task = completion->get_future();
    Enqueue([action = std::move(action), completion]() {
        try {
            action();
            completion->set_value();
        } catch (...) {
            completion->set_exception(std::current_exception());
        }
    });
    return task;
}

void MainThreadDispatcher::Update()
{
    for (;;) {
        std::function<void(MainThreadDispatcher&)> action;
        {
            std::lock_guard lock(QueueLock());
            auto& queue = Queue();
            if (queue.empty()) {
                return;
            }
            action = std::move(queue.front());
            queue.pop_front();
        }
        // Run outside the lock: an action may enqueue more, or wait for a thread that does.
        action(*this);
    }
}

} // namespace Quillmont::Tools
